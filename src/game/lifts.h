// Lifts that wait for the player, then travel along the markers.
#pragma once

#include <array>

#include "rules/capacities.h"

namespace petrica {

struct Game;

enum class LiftDirection : int { right = 0, left = 1, down = 2, up = 3 };
enum class LiftState : int { waiting = 0, moving = 1, pausing = 2 };

struct Lift {
  int active = 0;
  int x = 0;  // px, top-left
  int y = 0;
  int home_x = 0;  // px, where the lift was placed
  int home_y = 0;
  int kind = 0;       // 1 small (lift.png), 2 large (lift2.png)
  LiftDirection direction = LiftDirection::right;
  LiftState state = LiftState::waiting;
  int started = -1;   // -1 not ridden yet (or sent home), 1 ridden
  int pause_timer = 0;  // frames
  int vx = 0;  // px per frame
  int vy = 0;  // px per frame

  // Every field, in the trace's order.
  template <typename F>
  static void for_each_field(F&& f) {
    f("active", &Lift::active);
    f("x", &Lift::x);
    f("y", &Lift::y);
    f("home_x", &Lift::home_x);
    f("home_y", &Lift::home_y);
    f("kind", &Lift::kind);
    f("direction", &Lift::direction);
    f("state", &Lift::state);
    f("started", &Lift::started);
    f("pause_timer", &Lift::pause_timer);
    f("vx", &Lift::vx);
    f("vy", &Lift::vy);
  }
};

inline constexpr int kSmallLift = 1;
inline constexpr int kLargeLift = 2;

struct Lifts {
  std::array<Lift, kLiftCapacity> lifts{};
  int count = 0;
};

// Carries the player, moves along the markers and draws every lift.
void update_lifts(Game& game);

}  // namespace petrica
