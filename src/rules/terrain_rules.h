// How the player's body meets one cell of the tile grid: the box tests of
// the cell's tile class in their order, each seeing the corrections made
// before it, then the rules of the cell's marker. The pass that walks the
// cells around the body is the caller's; so is what a cell does to the
// stage around the body (switches, item blocks, hurting the player), which
// the rules ask of and tell to a World: the game's own stage, or the level
// checker's model of one.
#pragma once

#include <cstdint>
#include <type_traits>

#include "rules/contact_boxes.h"
#include "rules/map_codes.h"
#include "rules/movement.h"
#include "rules/pipes.h"
#include "rules/player_body.h"
#include "rules/tile_catalogue.h"

namespace petrica::terrain {

class World {
 public:
  virtual ~World() = default;

  virtual std::uint8_t tile(int c, int r) const = 0;    // layer 0
  virtual std::uint8_t marker(int c, int r) const = 0;  // layer 2
  virtual int toggle_state() const = 0;
  // Whether a fading platform of class fading_a or fading_b is there.
  virtual bool fading_platform_shown(TileClass cls) const = 0;
  virtual bool count_group_running(int group) const = 0;  // 0..2
  virtual bool star_switch_on() const = 0;

  // A toggle switch bumped from below.
  virtual void flip_toggle() = 0;
  // A count switch (of group 0..2) or the star switch stood on.
  virtual void start_count_group(int group) = 0;
  virtual void start_star_switch() = 0;
  // An item block (code 92..95) bumped from below; the cell's tile becomes
  // a used block.
  virtual void release_power_item(int c, int r, std::uint8_t code) = 0;
  // A damaging tile touched: once for each of its contacts that holds.
  virtual void touch_damaging_tile() = 0;
  // Poison or splash met (class poison or splash), after the body was
  // stopped; once for each test that fired.
  virtual void hit_hazard(TileClass cls) = 0;

  // Markers: a zone's background (0..9), a warp entry (0..7) touched, the
  // countdowns' length in frames, the zone's wind (0/1).
  virtual void enter_background_zone(int background) = 0;
  virtual void touch_warp_entry(int entry) = 0;
  virtual void set_countdown_length(int frames) = 0;
  virtual void set_zone_wind(int wind) = 0;
};

// Whether a fading platform is there at the blocks' pulse (0..255).
inline bool fading_platform_shown(TileClass cls, int pulse) {
  return cls == TileClass::fading_a ? pulse >= 96 : pulse < 160;
}

// Whether the tiles of a class have any rule for the body: most cells of a
// map are air or scenery, which a walk over the cells may pass over.
inline bool meets_body(TileClass cls) {
  return cls != TileClass::empty && cls != TileClass::translucent_deco && cls != TileClass::decoration &&
         cls != TileClass::star_block && cls != TileClass::scenery;
}

// The tile of cell (c, r) meets the body; true when the body landed on it.
// The stage is passed as its own type (a World) so that its calls are made
// directly: the rules run for every cell near the player, every frame.
template <typename W>
bool meet_tile(body::Body& b, W& world, int c, int r);

// The marker of cell (c, r) meets the body.
template <typename W>
void meet_marker(body::Body& b, W& world, int c, int r);

// How they do it.
namespace detail {

// The box tests of one cell (corner X, Y) against the body as corrected so
// far.
struct Cell {
  body::Body& b;
  float X;
  float Y;

  boxes::Body box() { return {b.x, b.y, b.speed_x, b.speed_y, b.airborne, b.drift_x}; }
  bool land(float n) { return boxes::land_on(box(), X, Y, n); }
  void safe() {
    b.safe_x = X;
    b.safe_y = b.y;
  }
  bool head(float bounce = boxes::kHeadBounce) { return boxes::stop_head(box(), X, Y, bounce); }
  bool wall_l() { return boxes::stop_at_left_side(box(), X, Y); }
  bool wall_r() { return boxes::stop_at_right_side(box(), X, Y); }
  void low_ceiling() {
    if (boxes::low_ceiling(X, Y, b.x, b.y)) b.jump_held = 2;
  }
  void sides() {
    wall_l();
    wall_r();
  }
};

// A spike or lava cell: every contact that holds counts, and none stops the
// body.
template <typename W>
void damaging_contacts(Cell& k, W& world, float top_low, float top_high) {
  const body::Body& b = k.b;
  const bool contacts[] = {
      boxes::damaging_top(k.X, k.Y, top_low, top_high, b.x, b.y, b.speed_y),
      boxes::head_hit(k.X, k.Y, b.x, b.y, b.speed_y),
      boxes::wall_left(k.X, k.Y, b.x, b.y),
      boxes::wall_right(k.X, k.Y, b.x, b.y),
  };
  for (bool hit : contacts) {
    if (hit) world.touch_damaging_tile();
  }
}

// Poison and splash: stopped like a block (a head stops dead, a side also
// stops the fall), each stop a hit.
template <typename W>
bool hazard(Cell& k, W& world, TileClass cls) {
  const bool landed = k.land(28);
  if (landed) world.hit_hazard(cls);
  if (k.head(0)) world.hit_hazard(cls);
  if (k.wall_l()) {
    k.b.speed_y = 0;
    world.hit_hazard(cls);
  }
  if (k.wall_r()) {
    k.b.speed_y = 0;
    world.hit_hazard(cls);
  }
  return landed;
}

}  // namespace detail

template <typename W>
bool meet_tile(body::Body& b, W& world, int c, int r) {
  static_assert(std::is_base_of_v<World, W>);
  using namespace detail;
  const std::uint8_t t = world.tile(c, r);
  Cell k{b, static_cast<float>(32 * c), static_cast<float>(32 * r)};
  const TileClass cls = tile_info(t).cls;
  bool landed = false;
  switch (cls) {
    case TileClass::plain_solid:
    case TileClass::breakable:
      if (world.marker(c, r) == marker::kPassable) return false;
      landed = k.land(26);
      if (landed) {
        k.safe();
        b.landed_on_solid = 1;
      }
      k.head();
      k.sides();
      return landed;
    case TileClass::pipe:
    case TileClass::solid:
      landed = k.land(28);
      if (landed) k.safe();
      k.head();
      k.sides();
      k.low_ceiling();
      if (cls == TileClass::pipe) b.pipe_mask += pipes::mouth_bit(t, k.X, k.Y, b.x, b.y);
      return landed;
    case TileClass::toggle_block_a:
    case TileClass::toggle_block_b:
      if ((cls == TileClass::toggle_block_a) != (world.toggle_state() == 0)) return false;
      landed = k.land(28);
      if (landed) k.safe();
      k.head();
      k.sides();
      return landed;
    case TileClass::toggle_switch:
      landed = k.land(28);
      if (k.head()) world.flip_toggle();
      k.sides();
      return landed;
    case TileClass::conveyor:
      landed = k.land(28);
      if (landed) b.x += conveyor_push(t, world.toggle_state());
      k.head();
      k.sides();
      k.low_ceiling();
      return landed;
    case TileClass::used_block:
      landed = k.land(28);
      k.head();
      k.sides();
      k.low_ceiling();
      return landed;
    case TileClass::landing_only:
      landed = k.land(28);
      if (landed && t == tile::kLandingBlock) k.safe();
      return landed;
    case TileClass::fading_a:
    case TileClass::fading_b:
      return world.fading_platform_shown(cls) && k.land(28);
    case TileClass::power_block:
      landed = k.land(28);
      if (k.head()) world.release_power_item(c, r, t);
      k.sides();
      return landed;
    case TileClass::count_switch: {
      const int group = t - tile::kCountSwitchFirst;
      if (world.count_group_running(group)) return false;
      landed = k.land(28);
      if (landed) world.start_count_group(group);
      k.head();
      k.sides();
      return landed;
    }
    case TileClass::star_switch:
      if (world.star_switch_on()) return false;
      landed = k.land(28);
      if (landed) world.start_star_switch();
      k.head();
      k.sides();
      return landed;
    case TileClass::timed_block:
      if (!world.count_group_running(t - tile::kTimedBlockFirst)) return false;
      landed = k.land(28);
      k.head();
      k.sides();
      return landed;
    case TileClass::damaging:
      // The spikes (4..7) are met a little lower than the lava.
      if (t <= 7) {
        damaging_contacts(k, world, 60, 52);
      } else {
        damaging_contacts(k, world, 68, 56);
      }
      return false;
    case TileClass::poison:
    case TileClass::splash:
      return hazard(k, world, cls);
    case TileClass::water:
      if (boxes::in_water(k.X, k.Y, b.x, b.y)) b.in_water = 1;
      return false;
    case TileClass::empty:
    case TileClass::translucent_deco:
    case TileClass::decoration:
    case TileClass::star_block:
    case TileClass::scenery:
      return false;
  }
  return false;
}

template <typename W>
void meet_marker(body::Body& b, W& world, int c, int r) {
  static_assert(std::is_base_of_v<World, W>);
  const std::uint8_t m = world.marker(c, r);
  const float X = static_cast<float>(32 * c);
  const float Y = static_cast<float>(32 * r);
  const bool across = X - 32 < b.x && b.x < X + 32;
  const bool overlaps = across && Y - 56 < b.y && b.y < Y + 28;
  if (m >= marker::kZoneBackgroundFirst && m <= marker::kZoneBackgroundLast) {
    if (overlaps) world.enter_background_zone(m - marker::kZoneBackgroundFirst);
  } else if (m >= marker::kWarpEntryFirst && m <= marker::kWarpEntryLast) {
    if (boxes::at_warp_entry(X, Y, b.x, b.y)) world.touch_warp_entry(m - marker::kWarpEntryFirst);
  } else if (m >= marker::kCountdownFirst && m <= marker::kCountdownLast) {
    if (overlaps) world.set_countdown_length((m - 32) * 60);
  } else if (m == marker::kWindOff || m == marker::kWindOn) {
    if (across && Y - 60 < b.y && b.y < Y + 28) world.set_zone_wind(m == marker::kWindOn ? 1 : 0);
  } else if (m == marker::kSpring) {
    if (boxes::on_spring(X, Y, b.x, b.y, b.landed_on_solid == 1, b.speed_y)) {
      b.airborne = 1;
      b.speed_y = movement::kSpringSpeed;
      b.jump_held = 1;
    }
  }
}

}  // namespace petrica::terrain
