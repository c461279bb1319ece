// Stars, switch stars and hearts placed by the map; burst stars from star
// blocks, blue stars from broken enemies and power items from item blocks.
#pragma once

#include <array>

#include "rules/capacities.h"

namespace petrica {

struct Game;

struct PickupPoint {
  int active = 0;
  int x = 0;
  int y = 0;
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
};


// A star dropped by a broken enemy: a 24x24 picture.
struct BlueStar {
  int active = 0;
  float x = 0;
  float y = 0;
  float speed_y = 0;
  int life = 0;  // frames
};


// A power item released from an item block.
struct PowerItem {
  int active = 0;
  int x = 0;
  int y = 0;
  int kind = 0;  // 1 fire, 2 jump, 3 suit, 4 barrier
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

// Star blocks, every pickup, the star switch's countdown and the fireballs.
void update_pickups(Game& game);
// Adds n stars of the current difficulty; a hundred give a hit point.
void gain_stars(Game& game, int n);
// A blue star where an enemy broke up; ignored once the stage has 64.
void spawn_blue_star(Game& game, float x, float y);

}  // namespace petrica
