// The stage being played: what load_stage publishes and what placement
// records besides the object tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/capacities.h"
#include "stage/stage_table.h"

namespace petrica {

struct Marker {
  int marker_kind = 0;
  int marker_x = 0;
  int marker_y = 0;
};

inline constexpr int kWarpCount = 8;

struct Stage {
  const char* stage_label = "";
  const char* stage_title = "";
  int stage_world = 0;
  int background = 0;
  int zone_background = 0;
  int stage_effect = 0;

  int goal_present = 0;
  int goal_x = 0;
  int goal_y = 0;

  std::array<Marker, kMarkerCapacity> markers{};
  int marker_count = 0;
  std::array<int, kWarpCount> warp_exit_x{};
  std::array<int, kWarpCount> warp_exit_y{};
};

// A stage of a pack, played in place of the table's rows 1..20: its texts,
// its settings and its map's bytes. Off, the table's rows play.
struct PackStagePlay {
  int on = 0;
  std::string label;
  std::string title;
  int world = 0;
  int background = 1;
  StageEffect effect = StageEffect::none;
  std::vector<std::uint8_t> map;
};

}  // namespace petrica
