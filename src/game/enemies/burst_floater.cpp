// The burst floater (kind 8): drifts on a sine path and, 240 running frames
// after its last burst, fires five bolts along one line aimed at the player.
// Bolts fly until they meet terrain. It cannot be defeated.
#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"
#include "rules/exact_math.h"

namespace petrica {
namespace {

constexpr double kSweep = 6.0;       // px per frame at the sweep's fastest
constexpr double kBob = 3.0;         // px per frame at the bob's fastest
constexpr double kBobRate = 2.0;     // bobs per sweep
constexpr float kPhaseStep = 0.05f;  // radians per running frame
constexpr int kBurstAt = 240;        // running frames after the last burst
constexpr float kMuzzle = 32;        // px from the body's corner to the bolts' start
constexpr std::array<float, kBoltSlots> kBoltSpeeds = {3.0f, 3.2f, 3.4f, 3.6f, 3.8f};  // px per frame
constexpr float kBoltReach = 28;     // px
constexpr int kBoltSize = 32;        // px
constexpr int kBoltCallsPerFrame = 3;
constexpr int kBoltFrames = 5;
constexpr int kBoltSheetX = 864;     // px: the bolt frames follow the nine body frames
constexpr int kBodyW = 96;           // px
constexpr int kBodyH = 64;           // px
constexpr int kBodyCallsPerFrame = 5;
constexpr int kBodyFrames = 9;

void fire_burst(Game& game, BurstFloater& e, BoltSlots& bolts) {
  for (const Bolt& b : bolts) {
    if (b.active != 0) return;  // Quirk: the moment passes, and the count runs on past it
  }
  const float ox = e.x + kMuzzle;
  const float oy = e.y + kMuzzle;
  const float a = exact_atan2(game.player.y - oy, game.player.x - ox);
  for (int i = 0; i < kBoltSlots; ++i) {
    bolts[i] = {1, ox, oy, exact_cos(a) * kBoltSpeeds[i], exact_sin(a) * kBoltSpeeds[i], 0, 0};
  }
  e.shot_timer = 0;
}

bool bolt_meets_terrain(const Game& game, const Bolt& b) {
  bool hit = false;
  const int col = static_cast<int>(b.x / kBoltSize);
  const int row = static_cast<int>(b.y / kBoltSize);
  for_each_solid_cell(game, col, row, [&](int c, int r) {
    const float cx = static_cast<float>(kBoltSize * c);
    const float cy = static_cast<float>(kBoltSize * r);
    if (cx - kBoltSize < b.x && b.x < cx + kBoltSize && cy - kBoltSize < b.y && b.y < cy + kBoltSize) hit = true;
  });
  return hit;
}

void fly_bolts(Game& game, BurstFloater& e, BoltSlots& bolts) {
  for (Bolt& b : bolts) {
    if (b.active != 1) continue;
    if (world_runs(game)) {
      b.x += b.vx;
      b.y += b.vy;
    }
    if (game.player.invincible == 0 &&
        box_hit_strict(game, b.x - kBoltReach, b.x + kBoltReach, b.y - kBoltReach, b.y + kBoltReach)) {
      enemy_touch(game, TouchEffect::standard);
    }
    if (bolt_meets_terrain(game, b)) {
      b.active = 0;  // drawn this once more
      e.shot_timer = 0;
    }
    if (++b.frame_timer > kBoltCallsPerFrame - 1) {
      b.frame_timer = 0;
      if (++b.frame > kBoltFrames - 1) b.frame = 0;
    }
    game.platform.set_blend(BlendMode::add, 255);
    draw_enemy(game, Texture::enemy8, b.x, b.y, kBoltSheetX + kBoltSize * b.frame, 0, kBoltSize, kBoltSize, false,
               Pixels::whole);
  }
}

void update_one(Game& game, BurstFloater& e, BoltSlots& bolts) {
  const bool running = world_runs(game);
  if (running) {
    e.vx = static_cast<float>(kSweep * exact_sin(static_cast<double>(e.phase)));
    e.x += e.vx;
    e.vy = static_cast<float>(kBob * exact_sin(kBobRate * static_cast<double>(e.phase)));
    e.y += e.vy;
  }
  if (game.player.invincible == 0 && box_hit_strict(game, e.x - 26, e.x + 90, e.y - 28, e.y + 58)) {
    enemy_touch(game, TouchEffect::standard);
  }
  if (running) {
    e.phase += kPhaseStep;
    ++e.shot_timer;
  }
  if (e.shot_timer == kBurstAt) fire_burst(game, e, bolts);
  fly_bolts(game, e, bolts);
  if (++e.frame_timer > kBodyCallsPerFrame - 1) {
    e.frame_timer = 0;
    if (++e.frame > kBodyFrames - 1) e.frame = 0;
  }
  game.platform.set_blend(BlendMode::none, 0);
  draw_enemy(game, Texture::enemy8, e.x, e.y, kBodyW * e.frame, 0, kBodyW, kBodyH, false, Pixels::whole);
}

}  // namespace

void update_burst_floaters(Game& game) {
  BurstFloaters& t = game.enemies.burst_floaters;
  for (int i = 0; i < t.count; ++i) {
    if (t.records[i].alive == 1) update_one(game, t.records[i], t.bolts[i]);
  }
}

}  // namespace petrica
