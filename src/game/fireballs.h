// The player's six fireball slots.
#pragma once

#include <array>

namespace petrica {

struct Fireball {
  int active = 0;
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
};

inline constexpr int kFireballSlots = 6;

struct Fireballs {
  std::array<Fireball, kFireballSlots> slots{};
};

}  // namespace petrica
