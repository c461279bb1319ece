#include "game/terrain_collision.h"

#include <algorithm>

#include "app/game.h"
#include "assets/asset_catalogue.h"
#include "game/player.h"
#include "stage/tile_catalogue.h"

namespace petrica {
namespace {

constexpr int kWindowColumns = 21;
constexpr int kWindowRows = 16;
constexpr int kHazardFrames = 120;
constexpr float kSpringSpeed = -9;
constexpr int kAirFull = 256;

// The box tests of one cell against the player as corrected so far.
struct Cell {
  Game& game;
  Player& p;
  float X;
  float Y;

  bool within(float n) const { return X - n < p.x && p.x < X + n; }

  bool land(float n) {
    if (within(n) && Y - 68 < p.y && p.y < Y - 56 && p.speed_y > 0) {
      p.speed_y = 0;
      p.airborne = 0;
      p.y = Y - 64;
      return true;
    }
    return false;
  }
  void safe() {
    p.safe_x = X;
    p.safe_y = p.y;
  }
  bool head(float bounce = 0.3f) {
    if (within(26) && Y + 16 < p.y && p.y < Y + 28 && p.speed_y < 0) {
      p.speed_y = bounce;
      p.airborne = 1;
      p.y = Y + 28;
      return true;
    }
    return false;
  }
  bool wall_rows() const { return Y - 56 < p.y && p.y < Y + 16; }
  bool wall_l() {
    if (X - 32 < p.x && p.x < X + 8 && wall_rows()) {
      p.speed_x = 0;
      p.drift_x = 0;
      p.x = X - 32;
      return true;
    }
    return false;
  }
  bool wall_r() {
    if (X - 8 < p.x && p.x < X + 32 && wall_rows()) {
      p.speed_x = 0;
      p.drift_x = 0;
      p.x = X + 32;
      return true;
    }
    return false;
  }
  void low_ceiling() {
    if (within(30) && Y + 28 < p.y && p.y < Y + 36) p.jump_held = 2;
  }
  void sides() {
    wall_l();
    wall_r();
  }
};

bool live(const Game& g) {
  return g.flow.game_over_state == 0 && g.flow.paused == 0 && g.flow.stage_cleared == 0 && g.flow.play_state == 1;
}

// A spike or lava contact: hurts unless immune, never stops the player.
void damaging_contacts(Cell& k, float top_low, float top_high) {
  Game& g = k.game;
  Player& p = k.p;
  const bool contacts[] = {
      k.within(28) && k.Y - top_low < p.y && p.y < k.Y - top_high && p.speed_y > 0,
      k.within(26) && k.Y + 16 < p.y && p.y < k.Y + 28 && p.speed_y < 0,
      k.X - 32 < p.x && p.x < k.X + 8 && k.wall_rows(),
      k.X - 8 < p.x && p.x < k.X + 32 && k.wall_rows(),
  };
  for (bool hit : contacts) {
    if (hit && p.invincible == 0 && g.flow.paused == 0 && g.flow.game_over_state == 0 && p.returning == 0 &&
        g.flow.stage_cleared == 0) {
      p.invincible = 1;
      p.invincible_timer = kHazardFrames;
      g.progress.hp[g.difficulty] -= 1;
      play_se(g, Sound::statusdown);
    }
  }
}

// Poison and splash: stopped like a block, then carried back to safety.
void hazard(Cell& k, Sound second_sound) {
  Player& p = k.p;
  auto hit = [&] {
    if (p.returning == 0) {
      k.game.progress.hp[k.game.difficulty] -= 1;
      play_se(k.game, Sound::statusdown);
      play_se(k.game, second_sound);
    }
    p.invincible = 1;
    p.invincible_timer = kHazardFrames;
    p.returning = 1;
  };
  if (k.land(28)) hit();
  if (k.head(0)) hit();
  if (k.wall_l()) {
    p.speed_y = 0;
    hit();
  }
  if (k.wall_r()) {
    p.speed_y = 0;
    hit();
  }
}

void release_power_item(Cell& k, int c, int r, uint8_t code) {
  Game& g = k.game;
  play_se(g, Sound::itemblock);
  Pickups& pk = g.pickups;
  if (pk.power_item_count < kPowerItemCapacity) {
    pk.power_items[pk.power_item_count] = {1, static_cast<int>(k.X), static_cast<int>(k.Y) - 32, code - 91};
    pk.power_item_count += 1;
  }
  g.map.set_tile(c, r, tile::kUsedBlock);
}

void conveyor_push(Cell& k, uint8_t code) {
  static constexpr float kPush[] = {1.8f, 3.6f, 7.2f};
  const float push = kPush[(code - 96) / 2];
  const bool leftward = (code % 2 == 0) == (k.game.switches.toggle_state == 0);
  k.p.x += leftward ? -push : push;
}

void pipe_bits(Cell& k, uint8_t code) {
  Player& p = k.p;
  const float X = k.X;
  const float Y = k.Y;
  if (k.within(24) && Y - 68 < p.y && p.y < Y - 56) {
    if (code == 72) p.pipe_mask += 1;
    if (code == 73) p.pipe_mask += 2;
  }
  if (k.within(24) && Y + 24 < p.y && p.y < Y + 36) {
    if (code == 74) p.pipe_mask += 4;
    if (code == 75) p.pipe_mask += 8;
  }
  const bool beside_rows = Y - 56 < p.y && p.y < Y + 32;
  if (X - 36 < p.x && p.x < X - 24 && beside_rows) {
    if (code == 76) p.pipe_mask += 16;
    if (code == 77) p.pipe_mask += 32;
  }
  if (X + 24 < p.x && p.x < X + 36 && beside_rows) {
    if (code == 78) p.pipe_mask += 64;
    if (code == 79) p.pipe_mask += 128;
  }
}

void collide_cell(Game& game, int c, int r) {
  const uint8_t t = game.map.tile_at(c, r);
  Cell k{game, game.player, static_cast<float>(32 * c), static_cast<float>(32 * r)};
  SwitchBlocks& sw = game.switches;
  switch (tile_info(t).cls) {
    case TileClass::plain_solid:
    case TileClass::breakable:
      if (game.map.marker_at(c, r) == marker::kPassable) return;
      if (k.land(26)) {
        k.safe();
        k.p.landed_on_solid = 1;
      }
      k.head();
      k.sides();
      return;
    case TileClass::pipe:
    case TileClass::solid:
      if (k.land(28)) k.safe();
      k.head();
      k.sides();
      k.low_ceiling();
      if (tile_info(t).cls == TileClass::pipe) pipe_bits(k, t);
      return;
    case TileClass::toggle_block_a:
    case TileClass::toggle_block_b:
      if ((tile_info(t).cls == TileClass::toggle_block_a) != (sw.toggle_state == 0)) return;
      if (k.land(28)) k.safe();
      k.head();
      k.sides();
      return;
    case TileClass::toggle_switch:
      k.land(28);
      if (k.head()) {
        sw.toggle_state = sw.toggle_state == 0 ? 1 : 0;
        play_se(game, Sound::switch_);
      }
      k.sides();
      return;
    case TileClass::conveyor:
      if (k.land(28)) conveyor_push(k, t);
      k.head();
      k.sides();
      k.low_ceiling();
      return;
    case TileClass::used_block:
      k.land(28);
      k.head();
      k.sides();
      k.low_ceiling();
      return;
    case TileClass::landing_only:
      if (k.land(28) && t == tile::kLandingBlock) k.safe();
      return;
    case TileClass::fading_a:
      if (game.pulse.pulse >= 96) k.land(28);
      return;
    case TileClass::fading_b:
      if (game.pulse.pulse < 160) k.land(28);
      return;
    case TileClass::power_block:
      k.land(28);
      if (k.head()) release_power_item(k, c, r, t);
      k.sides();
      return;
    case TileClass::count_switch: {
      CountdownGroup& g = sw.groups[t - tile::kCountSwitchFirst];
      if (g.running != 0) return;
      if (k.land(28)) {
        g.running = 1;
        g.timer = sw.countdown_length;
        play_se(game, Sound::switch_);
      }
      k.head();
      k.sides();
      return;
    }
    case TileClass::star_switch:
      if (sw.star_switch_on != 0) return;
      if (k.land(28)) {
        sw.star_switch_on = 1;
        sw.star_switch_timer = sw.star_switch_length;
        play_se(game, Sound::switch_);
      }
      k.head();
      k.sides();
      return;
    case TileClass::timed_block:
      if (sw.groups[t - tile::kTimedBlockFirst].running == 0) return;
      k.land(28);
      k.head();
      k.sides();
      return;
    case TileClass::damaging:
      if (t <= 7) {
        damaging_contacts(k, 60, 52);
      } else {
        damaging_contacts(k, 68, 56);
      }
      return;
    case TileClass::poison:
      hazard(k, Sound::poison);
      return;
    case TileClass::splash:
      hazard(k, Sound::water);
      return;
    case TileClass::water:
      if (k.X - 32 < k.p.x && k.p.x < k.X + 32 && k.Y - 32 < k.p.y && k.p.y < k.Y + 32) k.p.in_water = 1;
      return;
    case TileClass::empty:
    case TileClass::translucent_deco:
    case TileClass::decoration:
    case TileClass::star_block:
    case TileClass::scenery:
      return;
  }
}

void apply_marker(Game& game, int c, int r) {
  const uint8_t m = game.map.marker_at(c, r);
  Player& p = game.player;
  const float X = static_cast<float>(32 * c);
  const float Y = static_cast<float>(32 * r);
  const bool across = X - 32 < p.x && p.x < X + 32;
  const bool overlaps = across && Y - 56 < p.y && p.y < Y + 28;
  if (m >= marker::kZoneBackgroundFirst && m <= marker::kZoneBackgroundLast) {
    if (overlaps) game.stage.zone_background = m - marker::kZoneBackgroundFirst;
  } else if (m >= marker::kWarpEntryFirst && m <= marker::kWarpEntryLast) {
    if (across && Y - 64 < p.y && p.y < Y + 32) {
      p.warp_x = static_cast<float>(game.stage.warp_exit_x[m - marker::kWarpEntryFirst]);
      p.warp_y = static_cast<float>(game.stage.warp_exit_y[m - marker::kWarpEntryFirst]);
    }
  } else if (m >= marker::kCountdownFirst && m <= marker::kCountdownLast) {
    if (overlaps) game.switches.countdown_length = game.switches.star_switch_length = (m - 32) * 60;
  } else if (m == marker::kWindOff || m == marker::kWindOn) {
    if (across && Y - 60 < p.y && p.y < Y + 28) p.zone_wind = m == marker::kWindOn ? 1 : 0;
  } else if (m == marker::kSpring) {
    if (X - 24 < p.x && p.x < X + 24 && Y - 36 < p.y && p.y < Y - 30 && p.landed_on_solid == 1 &&
        p.speed_y <= 0.0005f) {
      p.airborne = 1;
      p.speed_y = kSpringSpeed;
      p.jump_held = 1;
    }
  }
}

void lose_air_hit(Game& game, int refill) {
  Player& p = game.player;
  p.invincible = 1;
  p.invincible_timer = kHazardFrames;
  p.air = refill;
  game.progress.hp[game.difficulty] -= 1;
  play_se(game, Sound::statusdown);
}

void air_step(Game& game) {
  Player& p = game.player;
  const bool is_live = live(game);
  switch (static_cast<StageEffect>(game.stage.stage_effect)) {
    case StageEffect::none:
      if (p.in_water == 1 && is_live) {
        p.speed_x *= 0.95f;
        game.air_counter += 1;
        p.airborne = 0;
        p.slowed = 0;
        if (p.air == kAirFull) play_se(game, Sound::water);
        if (game.air_counter > 5) {
          p.air -= 1;
          game.air_counter = 0;
        }
      } else if (p.in_water == 0 && is_live) {
        p.air += 5;
        if (p.air > kAirFull) {
          p.air = kAirFull;
          return;
        }
      }
      if (p.air <= 0 && is_live) lose_air_hit(game, 96);
      return;
    case StageEffect::low_gravity:
      if (p.suit_power == 0) {
        if (is_live) {
          game.air_counter += 1;
          if (game.air_counter > 2) {
            p.air -= 1;
            game.air_counter = 0;
          }
        }
        if (p.air <= 0 && is_live) lose_air_hit(game, 32);
      } else if (is_live) {
        p.air = std::min(p.air + 5, kAirFull);
      }
      return;
    case StageEffect::strong_wind:
      return;
  }
}

}  // namespace

void collide_player_with_terrain(Game& game) {
  Player& p = game.player;
  p.pipe_mask = 0;
  p.in_water = 0;
  p.landed_on_solid = 0;
  const int c0 = static_cast<int>(p.x / 32);
  const int r0 = static_cast<int>(p.y / 32);
  const TileMap& map = game.map;
  // A player above the map's top or left of its edge has part of the window
  // outside the grid, where there are no cells to meet.
  const int r_first = std::max(r0, 0);
  const int c_first = std::max(c0, 0);
  for (int r = r_first; r < r0 + kWindowRows && r < map.height; ++r) {
    for (int c = c_first; c < c0 + kWindowColumns && c < map.width; ++c) collide_cell(game, c, r);
  }
  for (int r = r_first; r < r0 + kWindowRows && r < map.height; ++r) {
    for (int c = c_first; c < c0 + kWindowColumns && c < map.width; ++c) apply_marker(game, c, r);
  }
  air_step(game);
}

}  // namespace petrica
