// The curse floater (kind 6): sweeps right and back on a sine path, bobbing
// four times as fast, and curses whoever touches it, immune or not.
#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"
#include "rules/exact_math.h"

namespace petrica {
namespace {

constexpr double kSweep = 6.0;      // px per frame at the sweep's fastest
constexpr double kBob = 3.5;        // px per frame at the bob's fastest
constexpr double kBobRate = 4.0;    // bobs per sweep
constexpr float kPhaseStep = 0.05f; // radians per running frame
constexpr int kSize = 64;           // px

void update_one(Game& game, CurseFloater& e) {
  if (world_runs(game)) {
    e.vx = static_cast<float>(kSweep * exact_sin(static_cast<double>(e.phase)));
    e.x += e.vx;
    e.vy = static_cast<float>(kBob * exact_sin(kBobRate * static_cast<double>(e.phase)));
    e.y += e.vy;
    e.phase += kPhaseStep;
  }
  if (box_hit(game, e.x - 24, e.x + 56, e.y - 56, e.y + 48)) enemy_touch(game, TouchEffect::curse);
  draw_enemy(game, Texture::enemy6, e.x, e.y, 0, 0, kSize, kSize, e.vx >= 0, Pixels::by_quality);
}

}  // namespace

void update_curse_floaters(Game& game) {
  auto& t = game.enemies.curse_floaters;
  for (int i = 0; i < t.count; ++i) {
    if (t.records[i].alive == 1) update_one(game, t.records[i]);
  }
}

}  // namespace petrica
