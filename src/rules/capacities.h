// How many records of each kind a stage holds; objects beyond a table's
// capacity are ignored by the game and refused by the level compiler.
#pragma once

namespace petrica {

inline constexpr int kItemBlockCapacity = 64;    // star blocks 106..111
inline constexpr int kPickupCapacity = 32768;    // stars, switch stars, hearts (each)
inline constexpr int kBurstStarCapacity = 1024;  // stars released by all star blocks of a stage
inline constexpr int kBlueStarCapacity = 64;
inline constexpr int kPowerItemCapacity = 64;    // power items out of their blocks at once
inline constexpr int kEnemyCapacity = 4096;      // records per enemy kind
inline constexpr int kLiftCapacity = 64;
inline constexpr int kMarkerCapacity = 1024;     // direction, speed and stop markers

}  // namespace petrica
