// What a run carries from stage to stage for each difficulty; the save file
// stores all of it but the stage being played.
#pragma once

#include <array>

namespace petrica {

struct Progress {
  std::array<int, 3> play_stage{};     // the stage the next stage start loads
  std::array<int, 3> reached_stage{};  // the furthest stage reached, 1..21
  std::array<int, 3> hp{};             // hit points, a signed byte in the save
  std::array<int, 3> stars{};          // 0..99
};

}  // namespace petrica
