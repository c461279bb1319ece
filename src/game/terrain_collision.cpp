#include "game/terrain_collision.h"

#include <algorithm>

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/player.h"
#include "rules/contact_boxes.h"
#include "rules/map_codes.h"
#include "rules/movement.h"
#include "rules/pipes.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

constexpr int kWindowColumns = 21;
constexpr int kWindowRows = 16;
constexpr int kHazardFrames = 120;
constexpr int kAirFull = 256;

// The box tests of one cell against the player as corrected so far.
struct Cell {
  Game& game;
  Player& p;
  float X;
  float Y;

  boxes::Body body() { return {p.x, p.y, p.speed_x, p.speed_y, p.airborne, p.drift_x}; }
  bool land(float n) { return boxes::land_on(body(), X, Y, n); }
  void safe() {
    p.safe_x = X;
    p.safe_y = p.y;
  }
  bool head(float bounce = boxes::kHeadBounce) { return boxes::stop_head(body(), X, Y, bounce); }
  bool wall_l() { return boxes::stop_at_left_side(body(), X, Y); }
  bool wall_r() { return boxes::stop_at_right_side(body(), X, Y); }
  void low_ceiling() {
    if (boxes::low_ceiling(X, Y, p.x, p.y)) p.jump_held = 2;
  }
  void sides() {
    wall_l();
    wall_r();
  }
};

// A spike or lava contact: hurts unless immune, never stops the player.
void damaging_contacts(Cell& k, float top_low, float top_high) {
  Game& g = k.game;
  Player& p = k.p;
  const bool contacts[] = {
      boxes::damaging_top(k.X, k.Y, top_low, top_high, p.x, p.y, p.speed_y),
      boxes::head_hit(k.X, k.Y, p.x, p.y, p.speed_y),
      boxes::wall_left(k.X, k.Y, p.x, p.y),
      boxes::wall_right(k.X, k.Y, p.x, p.y),
  };
  for (bool hit : contacts) {
    if (hit && player_touchable(g) && p.returning == 0 && g.flow.stage_cleared == 0) {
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
    if (p.returning == 0 && hearts_can_be_lost(k.game)) {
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
      if (tile_info(t).cls == TileClass::pipe) k.p.pipe_mask += pipes::mouth_bit(t, k.X, k.Y, k.p.x, k.p.y);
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
      if (k.land(28)) k.p.x += conveyor_push(t, sw.toggle_state);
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
      if (boxes::in_water(k.X, k.Y, k.p.x, k.p.y)) k.p.in_water = 1;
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
    if (boxes::at_warp_entry(X, Y, p.x, p.y)) {
      p.warp_x = static_cast<float>(game.stage.warp_exit_x[m - marker::kWarpEntryFirst]);
      p.warp_y = static_cast<float>(game.stage.warp_exit_y[m - marker::kWarpEntryFirst]);
    }
  } else if (m >= marker::kCountdownFirst && m <= marker::kCountdownLast) {
    if (overlaps) game.switches.countdown_length = game.switches.star_switch_length = (m - 32) * 60;
  } else if (m == marker::kWindOff || m == marker::kWindOn) {
    if (across && Y - 60 < p.y && p.y < Y + 28) p.zone_wind = m == marker::kWindOn ? 1 : 0;
  } else if (m == marker::kSpring) {
    if (boxes::on_spring(X, Y, p.x, p.y, p.landed_on_solid == 1, p.speed_y)) {
      p.airborne = 1;
      p.speed_y = movement::kSpringSpeed;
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
  const bool is_live = world_runs(game);
  switch (static_cast<StageEffect>(game.stage.stage_effect)) {
    case StageEffect::none:
      if (p.in_water == 1 && is_live) {
        p.speed_x *= movement::kWaterDrag;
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
