// The four bosses as placement leaves them.
#pragma once

#include <array>

namespace petrica {

inline constexpr int kBossCount = 4;

struct Boss {
  int state = 0;  // 0 absent, 1 fighting, -1 beaten
  float x = 0;
  float y = 0;
  int hp = 0;
  int hp_max = 0;
  int hp_shown = 0;
  float bar = 0;  // shown fraction of the health bar
};

struct Bosses {
  std::array<Boss, kBossCount> boss{};
  int boss_stage = 0;
};

// Hit points by boss (0..3) and difficulty.
inline constexpr int kBossHp[kBossCount][3] = {
    {150, 300, 450}, {300, 600, 900}, {900, 1800, 2700}, {2000, 5000, 8750}};

inline constexpr const char* kBossNames[kBossCount] = {"巨大モグラ", "巨大ウニ", "巨大イノシシ", "超巨人魔女"};

}  // namespace petrica
