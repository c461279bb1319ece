// The fireballs: thrown with X or button 2 while the fire power lasts, they
// hop along the ground, rebound from walls, break breakable blocks and live
// two seconds.
#include "game/fireballs.h"

#include <algorithm>

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/player_input.h"
#include "game/screen_position.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

constexpr int kThrowButton = pad::button(2);
constexpr float kThrowSpeed = 4.0f;    // px per frame added to the player's run
constexpr float kThrowDrop = 12.0f;    // px below the player's top
constexpr int kLife = 120;             // frames
constexpr float kGravity = 0.2f;       // px per frame per frame
constexpr float kFallCap = 4.0f;       // px per frame, up or down
constexpr float kRunCap = 6.0f;        // px per frame, either way
constexpr float kEdgeBounceX = 6.0f;   // px per frame, away from a map side
constexpr float kEdgeBounceY = 3.6f;   // px per frame, away from the map top or bottom
constexpr float kFloorBounce = -4.0f;  // px per frame
constexpr float kCeilingBounce = 2.5f; // px per frame
constexpr float kWallBounce = 4.0f;    // px per frame
constexpr int kSize = 32;              // px

bool can_throw(const Game& game) {
  const Player& p = game.player;
  return game.fireballs.fireball_key_held == 0 && p.fire_power == 1 && world_runs(game) && p.pipe_state == 0 &&
         p.invincible == 0;
}

void throw_fireball(Game& game) {
  const Player& p = game.player;
  for (Fireball& f : game.fireballs.slots) {
    if (f.fireball_active != 0) continue;
    f.fireball_x = p.x;
    f.fireball_y = p.y + kThrowDrop;
    f.fireball_speed_x = p.facing == 0 ? p.speed_x + kThrowSpeed : p.speed_x - kThrowSpeed;
    f.fireball_speed_y = 0;
    f.fireball_active = 1;
    f.fireball_life = kLife;
    play_se(game, Sound::hammer);
    return;
  }
}

void read_throw(Game& game) {
  int held = 0;
  if (keyboard_mode(game)) {
    held = game.platform.key_down(key::kX) ? 1 : 0;
  } else {
    game.pad_bits = game.platform.joypad_bits();
    held = game.pad_bits & kThrowButton;
  }
  if (held != 0 && can_throw(game)) throw_fireball(game);
  game.fireballs.fireball_key_held = held;
}

bool flying(const Game& game) { return world_runs(game); }

// The four boxes around a cell's corner (X, Y); each fires once its test
// holds on the values the previous ones left. True when any held.
bool bounce_off_cell(Fireball& f, float X, float Y, bool rebound) {
  bool hit = false;
  if (X - 28 < f.fireball_x && f.fireball_x < X + 28 && Y - 32 < f.fireball_y && f.fireball_y < Y - 24) {
    hit = true;
    if (rebound) {
      f.fireball_speed_y = kFloorBounce;
      f.fireball_y = Y - 32;
    }
  }
  if (X - 28 < f.fireball_x && f.fireball_x < X + 28 && Y + 24 < f.fireball_y && f.fireball_y < Y + 32) {
    hit = true;
    if (rebound) {
      f.fireball_speed_y = kCeilingBounce;
      f.fireball_y = Y + 32;
    }
  }
  if (X - 32 < f.fireball_x && f.fireball_x < X - 24 && Y - 28 < f.fireball_y && f.fireball_y < Y + 28) {
    hit = true;
    if (rebound) {
      f.fireball_speed_x = -kWallBounce;
      f.fireball_x = X - 32;
    }
  }
  if (X + 24 < f.fireball_x && f.fireball_x < X + 32 && Y - 28 < f.fireball_y && f.fireball_y < Y + 28) {
    hit = true;
    if (rebound) {
      f.fireball_speed_x = kWallBounce;
      f.fireball_x = X + 32;
    }
  }
  return hit;
}

void meet_terrain(Game& game, Fireball& f) {
  TileMap& map = game.map;
  const int c0 = static_cast<int>(f.fireball_x / kTileSize);
  const int r0 = static_cast<int>(f.fireball_y / kTileSize);
  for (int r = r0; r <= r0 + 1; ++r) {
    for (int c = c0; c <= c0 + 1; ++c) {
      if (c < 0 || r < 0 || c >= map.width || r >= map.height) continue;
      const uint8_t code = map.tile_at(c, r);
      const float X = static_cast<float>(kTileSize * c);
      const float Y = static_cast<float>(kTileSize * r);
      if (is_fireball_wall(code)) {
        bounce_off_cell(f, X, Y, true);
      } else if (code == tile::kBreakable && bounce_off_cell(f, X, Y, false)) {
        f.fireball_active = 0;
        map.set_tile(c, r, 0);
        return;
      }
    }
  }
}

void fly(Game& game, Fireball& f) {
  if (flying(game)) {
    f.fireball_life -= 1;
    f.fireball_x += f.fireball_speed_x;
    f.fireball_y += f.fireball_speed_y;
    f.fireball_speed_y += kGravity;
  }
  f.fireball_speed_y = std::clamp(f.fireball_speed_y, -kFallCap, kFallCap);
  f.fireball_speed_x = std::clamp(f.fireball_speed_x, -kRunCap, kRunCap);
  const TileMap& map = game.map;
  if (f.fireball_x < 0) f.fireball_speed_x = kEdgeBounceX;
  if (f.fireball_x > map.width * kTileSize - kSize) f.fireball_speed_x = -kEdgeBounceX;
  if (f.fireball_y < 0) f.fireball_speed_y = kEdgeBounceY;
  if (f.fireball_y > map.height * kTileSize - kSize) f.fireball_speed_y = -kEdgeBounceY;
  meet_terrain(game, f);
  if (f.fireball_active == 0) return;
  if (f.fireball_life == 0) {
    f.fireball_active = 0;
    return;
  }
  const ScreenPoint s = screen_position(game, f.fireball_x, f.fireball_y);
  game.platform.draw_image_part(s.x, s.y, 32, 0, kSize, kSize, game.assets.tex(Texture::item), true, false);
}

}  // namespace

void update_fireballs(Game& game) {
  read_throw(game);
  // Without the fire power, fireballs in flight stand still unseen until it
  // comes back.
  if (game.player.fire_power != 1) return;
  for (Fireball& f : game.fireballs.slots) {
    if (f.fireball_active == 1) fly(game, f);
  }
}

}  // namespace petrica
