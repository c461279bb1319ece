// Stars, switch stars and hearts placed by the map; burst stars from star
// blocks, blue stars from broken enemies and power items from item blocks.
#pragma once

#include <array>

#include "rules/capacities.h"
#include "rules/map_codes.h"

namespace petrica {

struct Game;

// Each record lists its fields; the trace writes all but `active` (it lists
// only the active records), and a test checks the lists.

// A star, switch star or heart placed by the map.
struct PickupPoint {
  int active = 0;
  int x = 0;
  int y = 0;

  template <typename F>
  static void for_each_field(F&& f) {
    f("active", &PickupPoint::active);
    f("x", &PickupPoint::x);
    f("y", &PickupPoint::y);
  }
};


struct PickupTable {
  std::array<PickupPoint, kPickupCapacity> items{};
  int count = 0;
};

// A star released from a star block: a 16x16 picture whose top-left is (x, y).
struct BurstStar {
  int active = 0;
  float x = 0;
  float y = 0;
  float speed_x = 0;
  float speed_y = 0;
  int life = 0;  // frames

  template <typename F>
  static void for_each_field(F&& f) {
    f("active", &BurstStar::active);
    f("x", &BurstStar::x);
    f("y", &BurstStar::y);
    f("speed_x", &BurstStar::speed_x);
    f("speed_y", &BurstStar::speed_y);
    f("life", &BurstStar::life);
  }
};

// A star dropped by a broken enemy: a 24x24 picture.
struct BlueStar {
  int active = 0;
  float x = 0;
  float y = 0;
  float speed_y = 0;
  int life = 0;  // frames

  template <typename F>
  static void for_each_field(F&& f) {
    f("active", &BlueStar::active);
    f("x", &BlueStar::x);
    f("y", &BlueStar::y);
    f("speed_y", &BlueStar::speed_y);
    f("life", &BlueStar::life);
  }
};

// A power item released from an item block.
struct PowerItem {
  int active = 0;
  int x = 0;
  int y = 0;
  int kind = 0;  // 1 fire, 2 jump, 3 suit, 4 barrier

  template <typename F>
  static void for_each_field(F&& f) {
    f("active", &PowerItem::active);
    f("x", &PowerItem::x);
    f("y", &PowerItem::y);
    f("kind", &PowerItem::kind);
  }
};

struct Pickups {
  std::array<PowerItem, kPowerItemCapacity> power_items{};
  std::array<BurstStar, kBurstStarCapacity> burst_stars{};
  std::array<BlueStar, kBlueStarCapacity> blue_stars{};
  PickupTable star;
  PickupTable switch_star;
  PickupTable heart;
  int power_item_count = 0;
  int burst_star_count = 0;
  int blue_star_count = 0;
};

// Where the map places a pickup in its cell: the star is a 16x16 picture
// centred in the cell, the heart fills it.
inline constexpr int kStarInset = 8;  // px
inline constexpr int kNoInset = 0;

// One pickup table as the list below gives it: its records and their count,
// and the object code that places a record (0 for those play releases).
struct PickupTableRow {
  const char* name;  // the trace's
  std::uint8_t code;
  int inset;  // px from the cell's top-left corner to the record's
};

// Every pickup table of `pickups` (a Pickups or a const Pickups), in the
// order the trace writes them, as f(row, records, count). Clearing, placing,
// the trace and the automatic player's snapshot are made from this list, and
// a test checks that it names every member of Pickups.
template <typename P, typename F>
void for_each_pickup_table(P& pk, F&& f) {
  f(PickupTableRow{"burst_stars", 0, kNoInset}, pk.burst_stars, pk.burst_star_count);
  f(PickupTableRow{"star", object::kStar, kStarInset}, pk.star.items, pk.star.count);
  f(PickupTableRow{"switch_star", object::kSwitchStar, kStarInset}, pk.switch_star.items, pk.switch_star.count);
  f(PickupTableRow{"blue_stars", 0, kNoInset}, pk.blue_stars, pk.blue_star_count);
  f(PickupTableRow{"heart", object::kHeart, kNoInset}, pk.heart.items, pk.heart.count);
  f(PickupTableRow{"power_items", 0, kNoInset}, pk.power_items, pk.power_item_count);
}

// Star blocks, every pickup, the star switch's countdown and the fireballs.
void update_pickups(Game& game);
// Adds n stars of the current difficulty; a hundred give a hit point.
void gain_stars(Game& game, int n);
// A blue star where an enemy broke up; ignored once the stage has 64.
void spawn_blue_star(Game& game, float x, float y);

}  // namespace petrica
