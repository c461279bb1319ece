// Lifts that wait for the player, then travel along the markers.
#pragma once

#include <array>

namespace petrica {

struct Game;

struct Lift {
  int active = 0;
  int x = 0;
  int y = 0;
  int home_x = 0;
  int home_y = 0;
  int kind = 0;       // 1 small (lift.png), 2 large (lift2.png)
  int direction = 0;  // 0 right, 1 left, 2 down, 3 up
  int state = 0;      // 0 waiting, 1 moving, 2 pausing at a marker
  int started = -1;   // -1 never ridden, 1 ridden
  int pause_timer = 0;
  int vx = 0;
  int vy = 0;
};

inline constexpr int kLiftCapacity = 64;

struct Lifts {
  std::array<Lift, kLiftCapacity> lifts{};
  int count = 0;
};

// Carries the player, moves along the markers and draws every lift.
void update_lifts(Game& game);

}  // namespace petrica
