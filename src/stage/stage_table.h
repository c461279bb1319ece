// The stages of the three difficulties: 4 worlds of 5 stages each, plus the
// test stage (index 0) and the title demo (index -1).
#pragma once

#include <array>
#include <string>

namespace petrica {

enum class Difficulty : int { easy = 0, normal = 1, hard = 2 };
inline constexpr int kDifficultyCount = 3;
inline constexpr int kStageCount = 20;
inline constexpr int kStagesPerWorld = 5;
inline constexpr int kDemoStage = -1;
inline constexpr int kTestStage = 0;

enum class StageEffect : int { none = 0, strong_wind = 1, low_gravity = 2 };

struct StageEntry {
  const char* label;
  const char* title;
  int world;       // 0..3, chooses the music
  int background;  // 0 none, 1..8 bg_00..bg_07, 9 bg_08 scrolling
  StageEffect effect;
};

// Row of a stage index -1..20 (the world of rows -1 and 0 is not used).
const StageEntry& stage_entry(int stage_index);
// "Data\map\mapDWS.fmf" for stages 1..20, the special maps for -1 and 0.
std::string stage_map_path(int difficulty, int stage_index);
// The stage select's 20 texts: label and title joined by one space.
const std::array<const char*, kStageCount>& stage_names();

}  // namespace petrica
