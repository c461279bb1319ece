// Boss 4, the super-giant witch: stands still, and once the player has
// stepped away from her casts orbs at the player; only fireballs hurt her.
#include <cmath>

#include "game/game.h"
#include "game/gates.h"
#include "rules/contact_boxes.h"
#include "rules/exact_math.h"
#include "game/bosses/boss_common.h"
#include "game/bosses/bosses.h"
#include "game/enemies/enemies.h"

namespace petrica {
namespace {

enum WitchMode : int { kWaiting = 0, kFirstAttack = 1, kSecondAttack = 2, kDying = 3 };

constexpr boxes::WakeRange kWake = boxes::kBossWake[3];
constexpr float kKeepAway = 224;    // px: nearer than this she only waits
constexpr float kBodyHeight = 384;  // px from her top to her y
constexpr float kSinkSpeed = 2;     // px per frame
constexpr float kGoneBelow = 960;   // world y
constexpr float kCastHeight = 128;  // px above her y, where the orbs leave
constexpr float kOrbOffScreen = 64; // px beyond a screen edge
constexpr double kOrbScale = 0.666666;
constexpr float kOrbAngle = 50;     // px of travel per radian of spin
constexpr int kFireballDamage = 25;

struct Attack {
  int casts[3];
  int cast_count;
  float speed;  // px per frame
  int cycle;    // frames counted before attack_timer starts again
};
constexpr Attack kFirst{{60, 90, 0}, 2, 3, 130};
constexpr Attack kSecond{{40, 60, 90}, 3, 4.5f, 120};

void cast_orb(Game& game, WitchBoss& w, float speed) {
  play_boss_throw_sound(game);
  for (WitchOrb& o : w.orbs) {
    if (o.active != 0) continue;
    const Player& p = game.player;
    const float from_y = w.y - kCastHeight;
    const float a = exact_atan2(p.y - from_y, p.x - w.x);
    o = {1, w.x, from_y, speed * exact_cos(a), speed * exact_sin(a)};
    return;
  }
}

void fly_orbs(Game& game, WitchBoss& w) {
  const Camera& cam = game.camera;
  for (WitchOrb& o : w.orbs) {
    if (o.active != 1) continue;
    o.x += o.vx;
    o.y += o.vy;
    if (box_hit_strict(game, o.x - 52, o.x + 20, o.y - 84, o.y + 20) && game.player.invincible == 0) {
      enemy_touch(game, TouchEffect::standard);
    }
    if (o.x < -cam.offset_x - kOrbOffScreen || o.y < -cam.offset_y - kOrbOffScreen ||
        o.x > 640 - cam.offset_x + kOrbOffScreen || o.y > 480 - cam.offset_y + kOrbOffScreen) {
      o.active = 0;
      continue;
    }
    draw_boss_spinning(game, o.x, o.y, kOrbScale, o.x / kOrbAngle, game.assets.boss4_cutout);
  }
}

void attack(Game& game, WitchBoss& w) {
  const Attack& a = w.mode == kSecondAttack ? kSecond : kFirst;
  if (box_hit_strict(game, w.x - 24, w.x + 184, w.y - kBodyHeight, w.y + 32) && game.player.invincible == 0) {
    enemy_touch(game, TouchEffect::standard);
  }
  for (int i = 0; i < a.cast_count; ++i) {
    if (w.attack_timer == a.casts[i]) cast_orb(game, w, a.speed);
  }
  fly_orbs(game, w);
  if (++w.attack_timer > a.cycle) w.attack_timer = 0;
}

}  // namespace

void update_super_giant_witch(Game& game) {
  WitchBoss& w = game.bosses.witch;
  const bool running = time_runs(game);
  if (w.mode == kBossDormant && boss_wakes(game, w.x, w.y, kWake.across, kWake.up_down)) {
    start_boss_music(game);
    w.mode = kWaiting;
    w.attack_timer = 0;
    game.camera.camera_follow = 0;
  }
  if (w.mode == kWaiting && running && std::fabs(game.player.x - w.x - 48) > kKeepAway) {
    w.attack_timer = 0;
    w.mode = kFirstAttack;
  }
  const int picture = w.mode >= kSecondAttack ? 192 : 0;
  draw_boss_part(game, w.x, w.y - kBodyHeight, picture, 0, 192, 416, Texture::boss4);
  if (w.mode == kDying && running) {
    w.y += kSinkSpeed;
    if (w.y > kGoneBelow) {
      game.bosses.boss4_state = kBossBeaten;
      return;
    }
  }
  if ((w.mode == kFirstAttack || w.mode == kSecondAttack) && running) attack(game, w);

  const int hits = take_fireballs(game, w.x, w.x + 156, w.y - kBodyHeight, w.y + 32);
  if (w.mode == kFirstAttack || w.mode == kSecondAttack) w.boss_hp -= hits * kFireballDamage;
  if (w.boss_bar_fraction <= 0.5f && w.mode == kFirstAttack) w.mode = kSecondAttack;
  if (w.boss_bar_fraction <= 0 && w.mode == kSecondAttack) w.mode = kDying;
}

}  // namespace petrica
