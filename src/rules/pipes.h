// Travelling through a warp pipe: which mouth the player stands at, how
// long the way in and out takes, and where the warp puts the player.
#pragma once

#include <cstdint>

namespace petrica::pipes {

// The player's pipe_mask when both mouth halves of one side are met in a
// frame (each mouth code adds one bit: 72/73 below the feet, 74/75 above the
// head, 76/77 on the right, 78/79 on the left).
inline constexpr int kMaskDown = 3;     // standing on a mouth: DOWN enters
inline constexpr int kMaskUp = 12;      // under a mouth: UP enters
inline constexpr int kMaskRight = 48;   // against a mouth on the right: RIGHT enters
inline constexpr int kMaskLeft = 192;   // against a mouth on the left: LEFT enters

inline constexpr std::uint8_t kFirstMouth = 72;
inline constexpr std::uint8_t kLastMouth = 79;

// pipe_state: 1..4 going in (down, up, right, left), 5..8 coming out.
enum PipeState : int { none = 0, enter_down, enter_up, enter_right, enter_left, leave_down, leave_up,
                       leave_right, leave_left };
inline constexpr int kLeaveOffset = leave_down - enter_down;

inline constexpr int kWarpFrame = 39;  // frames: the warp comes when the timer passes this
inline constexpr int kExitFrame = 31;  // frames: control returns when the timer passes this
inline constexpr float kSpeed = 2;     // px per frame inside the pipe

// The state a held direction enters from the mask, or none. The side ways in
// need the player standing still vertically on the ground.
inline int entered_state(int mask, bool down, bool up, bool right, bool left, bool grounded_still) {
  int state = none;
  if (down && mask == kMaskDown) state = enter_down;
  if (up && mask == kMaskUp) state = enter_up;
  if (right && grounded_still && mask == kMaskRight) state = enter_right;
  if (left && grounded_still && mask == kMaskLeft) state = enter_left;
  return state;
}

// Whether the player stands at any mouth.
inline bool at_mouth(int mask) {
  return mask == kMaskDown || mask == kMaskUp || mask == kMaskRight || mask == kMaskLeft;
}

// The bit a mouth code adds to the mask when the player at (px, py) meets
// the cell at (X, Y), or 0.
inline int mouth_bit(std::uint8_t code, float X, float Y, float px, float py) {
  const bool across = X - 24 < px && px < X + 24;
  if (code == 72 || code == 73) return across && Y - 68 < py && py < Y - 56 ? (code == 72 ? 1 : 2) : 0;
  if (code == 74 || code == 75) return across && Y + 24 < py && py < Y + 36 ? (code == 74 ? 4 : 8) : 0;
  const bool beside_rows = Y - 56 < py && py < Y + 32;
  if (code == 76 || code == 77) return X - 36 < px && px < X - 24 && beside_rows ? (code == 76 ? 16 : 32) : 0;
  if (code == 78 || code == 79) return X + 24 < px && px < X + 36 && beside_rows ? (code == 78 ? 64 : 128) : 0;
  return 0;
}

struct Point {
  float x;
  float y;
};

// Where the warp puts the player, from the warp exit's cell corner and the
// way in (1..4).
inline Point warp_arrival(int state, float exit_x, float exit_y) {
  switch (state) {
    case enter_down: return {exit_x + 16, exit_y - 64};
    case enter_up: return {exit_x + 16, exit_y + 32};
    case enter_right: return {exit_x - 64, exit_y - 32};
    default: return {exit_x + 64, exit_y - 32};
  }
}

// Whether the pipe timer has run out for the current way in or out.
inline bool warp_due(int state, int timer) { return timer > kWarpFrame && state >= enter_down && state <= enter_left; }
inline bool exit_due(int state, int timer) { return timer > kExitFrame && state >= leave_down && state <= leave_left; }

}  // namespace petrica::pipes
