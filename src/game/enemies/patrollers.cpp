// The marker-guided kinds: the patroller (kind 1), the burnable patroller
// (kind 4) that a fireball knocks away, and the binder (kind 5) that traps.
// They pass through walls; only markers turn, speed up or stop them.
#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"

namespace petrica {
namespace {

constexpr int kSize = 32;           // px, sprite and frame width
constexpr int kCallsPerFrame = 6;   // calls each animation frame is shown
constexpr int kFrameCount = 4;
constexpr float kBurnReach = 28;    // px between a fireball's and the enemy's corners
constexpr int kKnockSpeedX = 9;     // px per frame
constexpr int kKnockSpeedY = -6;    // px per frame, upwards
constexpr int kKnockGravity = 1;    // px per frame per frame

// The player's corner range that touches a 32x32 marker-guided enemy.
bool touches(const Game& game, int x, int y) {
  return box_hit(game, static_cast<float>(x - 24), static_cast<float>(x + 24), static_cast<float>(y - 56),
                 static_cast<float>(y + 24));
}

template <typename Record>
void read_markers(const Game& game, Record& e) {
  if (const MarkerEffect* m = marker_effect_at(game.enemies.marker_index, e.x, e.y)) {
    if (m->direction >= 0) e.direction = m->direction;
    if (m->speed >= 0) e.speed = m->speed;
  }
}

template <typename Record>
void velocity_from_direction(Record& e) {
  switch (e.direction) {
    case dir_right:
      e.vx = e.speed, e.vy = 0;
      break;
    case dir_left:
      e.vx = -e.speed, e.vy = 0;
      break;
    case dir_down:
      e.vx = 0, e.vy = e.speed;
      break;
    case dir_up:
      e.vx = 0, e.vy = -e.speed;
      break;
  }
}

template <typename Record>
void move(const Game& game, Record& e) {
  if (!world_runs(game)) return;
  e.x += e.vx;
  e.y += e.vy;
}

template <typename Record>
void animate(Record& e) {
  if (++e.frame_timer == kCallsPerFrame) {
    e.frame_timer = 0;
    if (++e.frame == kFrameCount) e.frame = 0;
  }
}

template <typename Record>
void draw(Game& game, const Record& e, Texture sheet, bool mirrored) {
  draw_enemy(game, sheet, static_cast<float>(e.x), static_cast<float>(e.y), kSize * e.frame, 0, kSize, kSize,
             mirrored, Pixels::by_quality);
}

// Marker scan, velocity, movement, contact, animation and drawing of the
// kinds that cannot be beaten.
void update_guided(Game& game, EnemyTable<Patroller>& table, Texture sheet, bool (*gate)(const Game&),
                   TouchEffect effect) {
  for (int i = 0; i < table.count; ++i) {
    Patroller& e = table.records[i];
    if (e.alive != 1) continue;
    read_markers(game, e);
    velocity_from_direction(e);
    move(game, e);
    if (gate(game) && touches(game, e.x, e.y)) enemy_touch(game, effect);
    animate(e);
    draw(game, e, sheet, false);
  }
}

bool binder_gate(const Game& game) {
  const Player& p = game.player;
  return p.invincible == 0 && p.trapped == 0 && p.trap_presses == 0;
}

// Faces where it flies; hovering, it faces the player.
bool fish_mirrored(const Game& game, const BurnablePatroller& e) {
  if (e.vx != 0) return e.vx > 0;
  return game.player.x > static_cast<float>(e.x);
}

void burn_by_fireballs(Game& game, BurnablePatroller& e) {
  const float x = static_cast<float>(e.x);
  const float y = static_cast<float>(e.y);
  for (Fireball& f : game.fireballs.slots) {
    if (fireball_within(f, x, y, kBurnReach)) {
      f.fireball_active = 0;
      const bool right = f.fireball_speed_x > 0;
      e.state = right ? knocked_right : knocked_left;
      e.vx = right ? kKnockSpeedX : -kKnockSpeedX;
      e.vy = kKnockSpeedY;
    }
  }
}

bool outside_map(const Game& game, const BurnablePatroller& e) {
  return e.x > kSize * game.map.width || e.x < -kSize || e.y > kSize * game.map.height || e.y < -kSize;
}

void update_burnable(Game& game, BurnablePatroller& e) {
  if (e.state == burnable_active) {
    read_markers(game, e);
    burn_by_fireballs(game, e);
    if (e.state == burnable_active) velocity_from_direction(e);
    move(game, e);
    // Just knocked away, it still hurts in this frame.
    if (player_touchable(game) && touches(game, e.x, e.y)) enemy_touch(game, TouchEffect::standard);
    animate(e);
    game.platform.set_draw_bright(255, 255, 255);
    draw(game, e, Texture::enemy4, fish_mirrored(game, e));
  }
  if (e.state == knocked_right || e.state == knocked_left) {
    // Quirk: in the frame it is hit it moves twice and is drawn twice.
    if (world_runs(game)) {
      e.x += e.vx;
      e.y += e.vy;
      if (outside_map(game, e)) e.state = burnable_gone;
      e.vy += kKnockGravity;
    }
    game.platform.set_draw_bright(255, 63, 63);
    draw(game, e, Texture::enemy4, fish_mirrored(game, e));
    game.platform.set_draw_bright(255, 255, 255);
  }
}

}  // namespace

void update_patrollers(Game& game) {
  update_guided(game, game.enemies.patrollers, Texture::enemy1, player_touchable, TouchEffect::standard);
}

void update_binders(Game& game) {
  update_guided(game, game.enemies.binders, Texture::enemy5, binder_gate, TouchEffect::trap);
}

void update_burnable_patrollers(Game& game) {
  auto& t = game.enemies.burnable_patrollers;
  for (int i = 0; i < t.count; ++i) update_burnable(game, t.records[i]);
}

}  // namespace petrica
