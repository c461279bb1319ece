// How the player moves: the per-frame steps, limits and gravity. Speeds are
// in px per frame, accelerations in px per frame per frame.
#pragma once

namespace petrica::movement {

inline constexpr float kWalkStep = 0.275f;   // px/frame² while a direction is held
inline constexpr float kFriction = 0.15f;    // px/frame² when no direction (or both) is held
inline constexpr float kReliefMax = 0.025f;  // px/frame²: running lightens gravity by up to this
inline constexpr float kJumpSpeed = -6;      // px/frame, the jump's first speed
inline constexpr float kClearFall = 0.275f;  // px/frame² added while the result picture slides in
inline constexpr float kRunCap = 5.5f;       // px/frame
inline constexpr float kSlowedRunCap = 1.375f;
inline constexpr float kSwimRiseCap = -4.5f;  // px/frame upwards in water
inline constexpr float kWaterDrag = 0.95f;    // horizontal speed kept per frame in water
inline constexpr float kSpringSpeed = -9;     // px/frame, thrown up by a spring marker

// The title demo's player runs right by itself and never jumps.
inline constexpr float kDemoRunStep = 0.22f;  // px/frame²
inline constexpr float kDemoGravity = 0.4f;   // px/frame²
inline constexpr float kDemoRunCap = 2.9729729f;
inline constexpr float kDemoSlowedRunCap = 1.1f;

// Gravity in px/frame² by [suit][jump power][jump held].
inline constexpr float kGravity[2][2][2] = {{{0.4f, 0.15f}, {0.3f, 0.12f}}, {{0.2f, 0.095f}, {0.14f, 0.08f}}};

// Fall limit in px/frame by [suit][in water].
inline constexpr float kFallCap[2][2] = {{5.5f, 2.5f}, {2.2f, 1.0f}};

}  // namespace petrica::movement
