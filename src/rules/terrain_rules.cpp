/*
 * Meets the player's body with one grid cell at a time. The tile's class picks the box tests,
 * which correct the body in place, each working on what the one before left; what the cell does to
 * the stage goes through World. Marker rules are a separate step on the same body. pipe_mask,
 * landed_on_solid and in_water are gathered across cells and not cleared here, so the caller
 * decides when a fresh count starts. The spring marker reads landed_on_solid, so the tiles need to
 * be met before the markers.
 */
#include "rules/terrain_rules.h"

#include "rules/contact_boxes.h"
#include "rules/map_codes.h"
#include "rules/movement.h"
#include "rules/pipes.h"

namespace petrica::terrain {
namespace {

// The box tests of one cell (corner X, Y) against the body as corrected so
// far.
struct Cell {
  body::Body& b;
  float X;
  float Y;

  boxes::Body box() { return {b.x, b.y, b.speed_x, b.speed_y, b.airborne, b.drift_x}; }
  bool land(float n) { return boxes::land_on(box(), X, Y, n); }
  // Called after a landing, so y is the corrected one; x is the cell's corner, not the body's own.
  void safe() {
    b.safe_x = X;
    b.safe_y = b.y;
  }
  bool head(float bounce = boxes::kHeadBounce) { return boxes::stop_head(box(), X, Y, bounce); }
  bool wall_l() { return boxes::stop_at_left_side(box(), X, Y); }
  bool wall_r() { return boxes::stop_at_right_side(box(), X, Y); }
  void low_ceiling() {
    // Any value but 0 makes jump in player_body.cpp refuse; that step then overwrites the 2 with
    // the current input.
    if (boxes::low_ceiling(X, Y, b.x, b.y)) b.jump_held = 2;
  }
  void sides() {
    wall_l();
    wall_r();
  }
};

// A spike or lava cell: every contact that holds counts, and none stops the
// body.
void damaging_contacts(Cell& k, World& world, float top_low, float top_high) {
  const body::Body& b = k.b;
  // All four are worked out before the first is reported, so the world's answer to one cannot
  // change the others.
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
bool hazard(Cell& k, World& world, TileClass cls) {
  const bool landed = k.land(28);
  if (landed) world.hit_hazard(cls);
  if (k.head(0)) world.hit_hazard(cls);
  if (k.wall_l()) {
    // Zeroed before the report, so the world is told about a body already stopped.
    k.b.speed_y = 0;
    world.hit_hazard(cls);
  }
  if (k.wall_r()) {
    k.b.speed_y = 0;
    world.hit_hazard(cls);
  }
  return landed;
}

}  // namespace

// The two classes overlap: at pulse 100 both are there, at 200 only fading_a, at 50 only fading_b.
bool fading_platform_shown(TileClass cls, int pulse) { return cls == TileClass::fading_a ? pulse >= 96 : pulse < 160; }

bool meet_tile(body::Body& b, World& world, int c, int r) {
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
      // Tested on the corrected position. With code 72 at X 320 and 73 at X 352, a standing body
      // adds both 1 and 2 while its x is between 328 and 344, giving 3, the mask for DOWN. The
      // bits are summed, so each cell may be met only once per count.
      if (cls == TileClass::pipe) b.pipe_mask += pipes::mouth_bit(t, k.X, k.Y, b.x, b.y);
      return landed;
    case TileClass::toggle_block_a:
    case TileClass::toggle_block_b:
      // Class a is there while the toggle is 0, class b while it is not.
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
      // Pushed before the side tests, so they see the body where the belt has moved it.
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
      // No head or side test follows, so the body can rise through it from below.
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
      // The switch is gone while its group runs, the reverse of timed_block below, which is there
      // only then.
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

void meet_marker(body::Body& b, World& world, int c, int r) {
  const std::uint8_t m = world.marker(c, r);
  const float X = static_cast<float>(32 * c);
  const float Y = static_cast<float>(32 * r);
  const bool across = X - 32 < b.x && b.x < X + 32;
  // For the 64 px body this asks for more than 8 px of the feet or 4 px of the head inside the
  // cell.
  const bool overlaps = across && Y - 56 < b.y && b.y < Y + 28;
  if (m >= marker::kZoneBackgroundFirst && m <= marker::kZoneBackgroundLast) {
    if (overlaps) world.enter_background_zone(m - marker::kZoneBackgroundFirst);
  } else if (m >= marker::kWarpEntryFirst && m <= marker::kWarpEntryLast) {
    if (boxes::at_warp_entry(X, Y, b.x, b.y)) world.touch_warp_entry(m - marker::kWarpEntryFirst);
  } else if (m >= marker::kCountdownFirst && m <= marker::kCountdownLast) {
    // A marker 10 above 32 gives 600 frames.
    if (overlaps) world.set_countdown_length((m - 32) * 60);
  } else if (m == marker::kWindOff || m == marker::kWindOn) {
    if (across && Y - 60 < b.y && b.y < Y + 28) world.set_zone_wind(m == marker::kWindOn ? 1 : 0);
  } else if (m == marker::kSpring) {
    if (boxes::on_spring(X, Y, b.x, b.y, b.landed_on_solid == 1, b.speed_y)) {
      // airborne and jump_held would each make jump refuse, so a jump does not replace the
      // spring's speed.
      b.airborne = 1;
      b.speed_y = movement::kSpringSpeed;
      b.jump_held = 1;
    }
  }
}

}  // namespace petrica::terrain
