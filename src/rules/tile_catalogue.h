// What every terrain code of a map cell is: its class, the pass that draws it,
// how it is drawn, and which movers treat it as a wall. One table of data
// read by the drawing, the collision and the movers alike.
#pragma once

#include <cstdint>

namespace petrica {

enum class TileClass : uint8_t {
  empty,
  toggle_block_a,    // 2: solid while toggle_state is 0
  toggle_block_b,    // 3: solid while toggle_state is 1
  damaging,          // 4..7, 20..23
  translucent_deco,  // 8
  water,             // 9..11
  decoration,        // 12, 16
  poison,            // 13..15
  splash,            // 17..19
  plain_solid,       // 24..71, 119..121, 132..163: passable where the marker is 5
  pipe,              // 72..79
  solid,             // 80..91
  power_block,       // 92..95
  conveyor,          // 96..101
  toggle_switch,     // 102, 103
  used_block,        // 104
  landing_only,      // 105, 122..124
  star_block,        // 106..111: met through their item-block records
  count_switch,      // 112..114
  timed_block,       // 115..117
  star_switch,       // 118
  fading_a,          // 125..127: landable while pulse >= 96
  fading_b,          // 128..130: landable while pulse < 160
  breakable,         // 131
  scenery,           // 177..204, 208..213, 224..229
};

enum class TilePass : uint8_t { none, back, front };

// How a cell's picture is chosen.
enum class TilePicture : uint8_t {
  none,
  sheet,          // tile.png by the sheet rule
  toggle_a,       // sheet rule, only while toggle_state is 0
  toggle_b,       // sheet rule, only while toggle_state is 1
  swap_pair,      // sheet rule; the pair swaps pictures while toggle_state is 1
  count_switch,   // countblock.png idle or running frame of its group
  timed_block,    // countblock.png idle outline (back pass); the digits belong to the countdown
  star_switch,    // starswitch.png idle or running, nothing once used up
};

// How a cell is blended in the front pass.
enum class TileBlend : uint8_t { opaque, alpha_127, pulse, inverse_pulse, alpha_128 };

struct TileInfo {
  TileClass cls;
  TilePass pass;
  TilePicture picture;
  TileBlend blend;
};

inline constexpr int kTileSize = 32;  // px
inline constexpr int kTileSheetColumns = 16;

// Codes the rules name directly.
namespace tile {
inline constexpr uint8_t kPowerFire = 92;
inline constexpr uint8_t kPowerBarrier = 95;
inline constexpr uint8_t kUsedBlock = 104;
inline constexpr uint8_t kLandingBlock = 105;
inline constexpr uint8_t kStarBlockFirst = 106;
inline constexpr uint8_t kStarBlockLast = 111;
inline constexpr uint8_t kCountSwitchFirst = 112;
inline constexpr uint8_t kTimedBlockFirst = 115;
inline constexpr uint8_t kStarSwitch = 118;
inline constexpr uint8_t kBreakable = 131;
}  // namespace tile

const TileInfo& tile_info(uint8_t code);

// Source rectangle of a code on tile.png by the sheet rule.
inline int tile_sheet_x(int code) { return (code % kTileSheetColumns) * kTileSize; }
inline int tile_sheet_y(int code) { return (code / kTileSheetColumns) * kTileSize; }

// How far a conveyor (96..101) carries a player standing on it this frame:
// even codes run left while toggle_state is 0, odd ones right; the pairs
// run at 1.8, 3.6 and 7.2 px per frame.
inline float conveyor_push(uint8_t code, int toggle_state) {
  static constexpr float kPush[] = {1.8f, 3.6f, 7.2f};
  const float push = kPush[(code - 96) / 2];
  const bool leftward = (code % 2 == 0) == (toggle_state == 0);
  return leftward ? -push : push;
}

// Walls for movers other than the player; markers and toggle states aside.
bool is_enemy_wall(uint8_t code);
bool is_pickup_wall(uint8_t code);
bool is_fireball_wall(uint8_t code);

}  // namespace petrica
