// The boxes in which the player (its top-left corner at px, py; 32x64 px)
// meets a 32-px cell, the goal and a boss, as small pure tests. The
// collision, the pickups, the bosses and the level checker all ask these.
#pragma once

#include <cmath>

#include "rules/sizes.h"

namespace petrica::boxes {

inline constexpr float kHeadBounce = 0.3f;  // px per frame downwards after a head hit

// Feet coming down on the cell's top (half_width 26 for plain ground, 28 for
// the rest); a landing sets y to top - kPlayerHeight.
inline bool landing(float X, float Y, float half_width, float px, float py, float speed_y) {
  return X - half_width < px && px < X + half_width && Y - 68 < py && py < Y - 56 && speed_y > 0;
}
inline float landed_y(float Y) { return Y - kPlayerHeight; }

// Head going up into the cell's bottom; a hit sets y to head_stop_y.
inline bool head_hit(float X, float Y, float px, float py, float speed_y) {
  return X - 26 < px && px < X + 26 && Y + 16 < py && py < Y + 28 && speed_y < 0;
}
inline float head_stop_y(float Y) { return Y + 28; }

// The rows in which the cell is a wall.
inline bool wall_rows(float Y, float py) { return Y - 56 < py && py < Y + 16; }
// Walking into the cell from its left; the player is put at wall_left_x.
inline bool wall_left(float X, float Y, float px, float py) { return X - 32 < px && px < X + 8 && wall_rows(Y, py); }
inline float wall_left_x(float X) { return X - 32; }
// ... from its right; put at wall_right_x.
inline bool wall_right(float X, float Y, float px, float py) { return X - 8 < px && px < X + 32 && wall_rows(Y, py); }
inline float wall_right_x(float X) { return X + 32; }

// Just below a solid cell: the jump may not be renewed there.
inline bool low_ceiling(float X, float Y, float px, float py) {
  return X - 30 < px && px < X + 30 && Y + 28 < py && py < Y + 36;
}

// A damaging tile's top contact (spikes 4..7 sit lower: 60/52, the others 68/56).
inline bool damaging_top(float X, float Y, float top_low, float top_high, float px, float py, float speed_y) {
  return X - 28 < px && px < X + 28 && Y - top_low < py && py < Y - top_high && speed_y > 0;
}

// The corrections the boxes make, on any body moved by the player's rules:
// the game's player and the level checker's model of it.
struct Body {
  float& x;
  float& y;
  float& speed_x;
  float& speed_y;
  int& airborne;
  float& drift_x;
};

// Lands the body on the cell's top; true when it did.
inline bool land_on(Body b, float X, float Y, float half_width) {
  if (!landing(X, Y, half_width, b.x, b.y, b.speed_y)) return false;
  b.speed_y = 0;
  b.airborne = 0;
  b.y = landed_y(Y);
  return true;
}

// Stops a head hitting the cell's bottom and sends the body down at `bounce`.
inline bool stop_head(Body b, float X, float Y, float bounce = kHeadBounce) {
  if (!head_hit(X, Y, b.x, b.y, b.speed_y)) return false;
  b.speed_y = bounce;
  b.airborne = 1;
  b.y = head_stop_y(Y);
  return true;
}

// Stops the body at the cell's left or right side; terrain also stops the
// wind's drift, a star block does not.
inline bool stop_at_left_side(Body b, float X, float Y, bool stops_drift = true) {
  if (!wall_left(X, Y, b.x, b.y)) return false;
  b.speed_x = 0;
  if (stops_drift) b.drift_x = 0;
  b.x = wall_left_x(X);
  return true;
}
inline bool stop_at_right_side(Body b, float X, float Y, bool stops_drift = true) {
  if (!wall_right(X, Y, b.x, b.y)) return false;
  b.speed_x = 0;
  if (stops_drift) b.drift_x = 0;
  b.x = wall_right_x(X);
  return true;
}

// Marker and water cells: inside the water, at a warp entry, on a spring.
inline bool in_water(float X, float Y, float px, float py) {
  return X - 32 < px && px < X + 32 && Y - 32 < py && py < Y + 32;
}
inline bool at_warp_entry(float X, float Y, float px, float py) {
  return X - 32 < px && px < X + 32 && Y - 64 < py && py < Y + 32;
}
// A spring throws only a player standing on solid ground and not rising.
inline bool on_spring(float X, float Y, float px, float py, bool landed_on_solid, float speed_y) {
  return X - 24 < px && px < X + 24 && Y - 36 < py && py < Y - 30 && landed_on_solid && speed_y <= 0.0005f;
}

// A star block (cell at X, Y): stood on, bumped from below, and its sides.
inline constexpr float kStarBlockHalfWidth = 28;  // px of the landing box
inline bool star_block_bump(float X, float Y, float px, float py, float speed_y) {
  return X - 28 < px && px < X + 28 && Y + 16 < py && py < Y + 28 && speed_y < 0;
}

// The goal: the flag picture's top-left at (goal_x, goal_y).
inline bool in_goal(float goal_x, float goal_y, float px, float py) {
  return goal_x - 32 < px && px < goal_x + 160 && goal_y - 64 < py && py < goal_y + 320;
}
inline constexpr int kGoalAboveCell = 288;  // px from the flag picture's top to its cell's top

// A boss wakes when the player comes within (across, up_down) of the point
// 48 px right of and below the boss's x, y.
inline constexpr float kWakeCentre = 48;
struct WakeRange {
  float across;
  float up_down;
};
// By boss: mole, urchin, boar, witch.
inline constexpr WakeRange kBossWake[4] = {{200, 200}, {160, 160}, {160, 480}, {128, 480}};
inline bool boss_wakes(float bx, float by, float across, float up_down, float px, float py) {
  return std::fabs(px - bx - kWakeCentre) < across && std::fabs(py - by - kWakeCentre) < up_down;
}

}  // namespace petrica::boxes
