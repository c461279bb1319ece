// The hammer thrower (kind 2): stands still facing the player and, while the
// player is near, lobs a hammer every 76 running frames in an arc aimed at
// where the player stands. A stomp or a fireball defeats it.
#include <cmath>

#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"
#include "game/screen_position.h"
#include "rules/hammers.h"

namespace petrica {
namespace {

constexpr float kRange = 250;          // px in either axis
constexpr int kThrowAfter = 75;        // running frames counted before a throw
constexpr float kFlightFrames = 30;    // frames for a hammer to pass over the player
constexpr float kGravity = hammers::kGravity;
constexpr float kBurnReach = 28;       // px
constexpr float kStompSpeed = 0.5f;    // px per frame downwards that squashes it
constexpr float kHurtBelowSpeed = 0.4f;  // px per frame downwards under which it hurts
constexpr float kBounce = -3.5f;       // px per frame
constexpr int kDefeatFrames = 90;      // running frames the squashed or burnt picture shows
constexpr float kSpinRate = 20;        // px of sideways travel per radian of spin
constexpr int kSize = 32;              // px

enum Picture : int { picture_active = 0, picture_stomped = 32, picture_burnt = 64 };

bool faces_right(const Game& game, const HammerThrower& e) { return !(static_cast<float>(e.x) > game.player.x); }

void throw_hammer(Game& game, HammerThrower& e, HammerSlots& hammers) {
  for (Hammer& h : hammers) {
    if (h.active != 0) continue;
    if (e.throw_timer > kThrowAfter) {
      const Player& p = game.player;
      const float x = static_cast<float>(e.x);
      const float y = static_cast<float>(e.y);
      h = {1, x, y, (p.x - x) / kFlightFrames, hammers::throw_speed_y(p.y, y)};
      e.throw_timer = 0;
    }
    return;
  }
}

void fly_hammers(Game& game, HammerSlots& hammers) {
  const float bottom = static_cast<float>(kSize * game.map.height);
  for (Hammer& h : hammers) {
    if (h.active != 1) continue;
    if (world_runs(game)) {
      h.vy += kGravity;
      h.x += h.vx;
      h.y += h.vy;
    }
    if (player_touchable(game) && box_hit(game, h.x - 24, h.x + 24, h.y - 56, h.y + 24)) {
      enemy_touch(game, TouchEffect::standard);
    }
    if (h.y > bottom) {
      h.active = 0;
      // Quirk: the thrower's later hammers stand still for this frame.
      return;
    }
  }
}

void burn_by_fireballs(Game& game, HammerThrower& e) {
  const float x = static_cast<float>(e.x);
  const float y = static_cast<float>(e.y);
  for (Fireball& f : game.fireballs.slots) {
    if (fireball_within(f, x, y, kBurnReach)) {
      e.state = thrower_burnt;
      e.state_timer = kDefeatFrames;
      f.fireball_active = 0;
    }
  }
}

void meet_player(Game& game, HammerThrower& e) {
  const float x = static_cast<float>(e.x);
  const float y = static_cast<float>(e.y);
  if (!box_hit(game, x - 24, x + 24, y - 56, y + 24)) return;
  Player& p = game.player;
  if (p.speed_y > kStompSpeed) {
    e.state_timer = kDefeatFrames;
    e.state = thrower_stomped;
    p.speed_y = kBounce;
  }
  // A player coming down at 0.4 to 0.5 px per frame neither stomps nor is hurt.
  if (p.speed_y < kHurtBelowSpeed && p.invincible == 0 && e.state == thrower_active) {
    enemy_touch(game, TouchEffect::standard);
  }
}

void draw_hammers(Game& game, const HammerSlots& hammers) {
  const int picture = game.assets.tex(Texture::hammer);
  for (const Hammer& h : hammers) {
    if (h.active != 1) continue;
    const ScreenPoint s = screen_position(game, h.x, h.y);
    game.platform.draw_image_rotated(s.x, s.y, 1.0, h.x / kSpinRate, picture, true, false);
  }
}

void update_active(Game& game, HammerThrower& e, HammerSlots& hammers) {
  if (world_runs(game)) ++e.throw_timer;
  if (std::fabs(game.player.x - static_cast<float>(e.x)) > kRange ||
      std::fabs(game.player.y - static_cast<float>(e.y)) > kRange) {
    e.throw_timer = 0;
  }
  throw_hammer(game, e, hammers);
  fly_hammers(game, hammers);
  burn_by_fireballs(game, e);
  meet_player(game, e);
  draw_enemy(game, Texture::enemy2, static_cast<float>(e.x), static_cast<float>(e.y), picture_active, 0, kSize, kSize,
             faces_right(game, e), Pixels::whole);
  draw_hammers(game, hammers);
}

void update_defeated(Game& game, HammerThrower& e) {
  const int picture = e.state == thrower_burnt ? picture_burnt : picture_stomped;
  if (world_runs(game) && --e.state_timer < 0) {
    e.state_timer = 0;
    e.state = thrower_gone;
  }
  draw_enemy(game, Texture::enemy2, static_cast<float>(e.x), static_cast<float>(e.y), picture, 0, kSize, kSize,
             faces_right(game, e), Pixels::by_quality);
}

}  // namespace

void update_hammer_throwers(Game& game) {
  HammerThrowers& t = game.enemies.hammer_throwers;
  for (int i = 0; i < t.count; ++i) {
    HammerThrower& e = t.records[i];
    if (e.state == thrower_active) update_active(game, e, t.hammers[i]);
    // Just defeated, it shows both pictures in this frame.
    if (e.state == thrower_stomped || e.state == thrower_burnt) update_defeated(game, e);
  }
}

}  // namespace petrica
