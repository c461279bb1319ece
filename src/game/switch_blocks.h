// Toggle blocks, count switches with their timed blocks, the star switch.
#pragma once

#include <array>

namespace petrica {

struct Game;

struct CountdownGroup {
  int running = 0;
  int timer = 0;  // frames left
};

inline constexpr int kCountdownGroups = 3;

struct SwitchBlocks {
  int toggle_state = 0;
  std::array<CountdownGroup, kCountdownGroups> groups{};
  int star_switch_on = 0;  // 0 idle, 1 running, 2 used up
  int star_switch_timer = 0;
  int countdown_length = 0;
  int star_switch_length = 0;
};

// The digits on the timed blocks of running count groups, their ticks and
// their timers.
void update_countdown_blocks(Game& game);

}  // namespace petrica
