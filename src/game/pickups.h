// Stars, switch stars and hearts placed by the map.
#pragma once

#include <array>

namespace petrica {

struct PickupPoint {
  int active = 0;
  int x = 0;
  int y = 0;
};

inline constexpr int kPickupCapacity = 32768;

struct PickupTable {
  std::array<PickupPoint, kPickupCapacity> items{};
  int count = 0;
};

// A power item released from an item block.
struct PowerItem {
  int active = 0;
  int x = 0;
  int y = 0;
  int kind = 0;  // 1 fire, 2 jump, 3 suit, 4 barrier
};

inline constexpr int kPowerItemCapacity = 64;

struct Pickups {
  std::array<PowerItem, kPowerItemCapacity> power_items{};
  PickupTable star;
  PickupTable switch_star;
  PickupTable heart;
  int power_item_count = 0;
  int burst_star_count = 0;
  int blue_star_count = 0;
};

}  // namespace petrica
