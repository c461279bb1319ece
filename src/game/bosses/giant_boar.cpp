// Boss 3, the giant boar: three hops across the fixed arena, then charges
// from edge to edge; five hops and double speed in its second pattern.
#include <cmath>

#include "game/game.h"
#include "game/gates.h"
#include "rules/contact_boxes.h"
#include "game/bosses/boss_common.h"
#include "game/bosses/bosses.h"
#include "game/enemies/enemies.h"

namespace petrica {
namespace {

// Modes: hops 1, 3, 5 then charges 6 (left) and 7 (right); the second
// pattern hops 9 .. 17 from 8 and charges 18 and 19; 20 dying.
constexpr int kFirstHop = 1;
constexpr int kLastHop = 5;
constexpr int kChargeLeft = 6;
constexpr int kChargeRight = 7;
constexpr int kSecondStart = 8;
constexpr int kSecondLastHop = 17;
constexpr int kSecondChargeLeft = 18;
constexpr int kSecondChargeRight = 19;
constexpr int kDying = 20;

constexpr boxes::WakeRange kWake = boxes::kBossWake[2];
constexpr float kHopSpeed = -12;    // px per frame
constexpr float kHopGravity = 0.75f;  // px per frame per frame, in a hop
constexpr float kGravity = 0.05f;     // px per frame per frame, always
constexpr float kChargeSpeed[2] = {8, 16};  // px per frame
constexpr float kDyingFall = 4;             // px per frame
constexpr float kFloor = 384;        // screen y of the arena floor
constexpr float kRightEdge = 448;    // screen x where a charge to the right turns (640 - 192)
constexpr float kGoneBelow = 600;    // screen y

constexpr int kStompDamage = 150;
constexpr float kStompBounce = -4;  // px per frame
constexpr int kFireballDamage = 25;

float screen_x(const Game& game, const BoarBoss& b) { return b.x + game.camera.offset_x; }
float screen_y(const Game& game, const BoarBoss& b) { return b.y + game.camera.offset_y; }

// Puts the boar on the arena floor. The floor is a line on the screen, so
// a map scrolled down keeps the boar on it; rounding never leaves it below.
void land(const Game& game, BoarBoss& b) {
  b.y = kFloor - game.camera.offset_y;
  while (screen_y(game, b) > kFloor) b.y = std::nextafter(b.y, -1e9f);
}

// The mode steps; a landing and the turn at the left edge run the next
// mode's step at once.
void step_mode(Game& game, BoarBoss& b) {
  for (;;) {
    const int m = b.mode;
    if (m == kBossDormant) {
      if (!boss_wakes(game, b.x, b.y, kWake.across, kWake.up_down)) return;
      start_boss_music(game);
      b.vy = kHopSpeed;
      game.camera.camera_follow = 0;
      b.mode = kFirstHop;
      continue;
    }
    if (m == kDying) {
      b.vy = kDyingFall;
      b.vx = 0;
      if (screen_y(game, b) > kGoneBelow) game.bosses.boss3_state = kBossBeaten;
      return;
    }
    const bool second = m >= kSecondStart;
    if (m == kChargeLeft || m == kSecondChargeLeft) {
      b.vx = -kChargeSpeed[second];
      if (screen_x(game, b) > 0) return;
      b.mode = m + 1;
      continue;
    }
    if (m == kChargeRight || m == kSecondChargeRight) {
      b.vx = kChargeSpeed[second];
      if (screen_x(game, b) >= kRightEdge) b.mode = m - 1;
      return;
    }
    if (m % 2 == 0) {  // the start of a hop
      b.vy = kHopSpeed;
      if (m == kSecondStart) b.vx = 0;
      b.mode = m + 1;
      continue;
    }
    // In a hop: on landing the next hop starts, after the last one the charge.
    b.vy += kHopGravity;
    if (screen_y(game, b) <= kFloor) return;
    land(game, b);
    if (m == kLastHop || m == kSecondLastHop) {
      b.vy = 0;
      b.mode = m + 1;
      continue;
    }
    // The next hop's step, which cannot land again on the floor it left.
    b.vy = kHopSpeed + kHopGravity;
    b.mode = m + 2;
    return;
  }
}

}  // namespace

void update_giant_boar(Game& game) {
  BoarBoss& b = game.bosses.boar;
  Player& p = game.player;
  step_mode(game, b);
  if (game.bosses.boss3_state == kBossBeaten) return;

  // Quirk: the floor catches the boar only a frame after it sank below, so
  // a charging boar sits 0.05 px low on every other frame; a hop that starts
  // on such a frame lands at once.
  b.vy += kGravity;
  if (b.mode < kDying && screen_y(game, b) > kFloor) {
    land(game, b);
    b.vy = 0;
  }
  if (box_hit(game, b.x - 24, b.x + 184, b.y - 120, b.y - 101) && p.speed_y > 0 && b.flash == 0 &&
      b.flash_timer == 0) {
    b.boss_hp -= kStompDamage;
    b.flash = 1;
    b.flash_timer = kFlashFrames;
    p.speed_y = kStompBounce;
  }
  if (box_hit(game, b.x - 24, b.x + 184, b.y - 100, b.y + 40) && p.invincible == 0 && b.flash == 0 &&
      time_runs(game)) {
    enemy_touch(game, TouchEffect::standard);
  }
  count_down_flash(game, b.flash, b.flash_timer);
  const int hits = take_fireballs(game, b.x - 28, b.x + 188, b.y - 76, b.y + 120);
  if (b.mode >= 0 && b.mode < kDying) b.boss_hp -= hits * kFireballDamage;
  if (b.boss_bar_fraction <= 0.5f && b.mode < kSecondStart) b.mode = kSecondStart;
  if (b.boss_bar_fraction <= 0 && b.mode < kDying) b.mode = kDying;

  set_flash_blend(game, b.flash, b.flash_timer);
  const int src_x = b.vx < 0 ? 0 : 192;
  const int src_y = b.mode >= kSecondStart ? 128 : 0;
  draw_boss_part(game, b.x, b.y - 64, src_x, src_y, 192, 128, Texture::boss3);
  if (b.flash == 0 && time_runs(game)) {
    b.x += b.vx;
    b.y += b.vy;
  }
}

}  // namespace petrica
