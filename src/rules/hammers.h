// The arc of a thrown hammer, shared by the hammer thrower and the mole.
#pragma once

namespace petrica::hammers {

inline constexpr float kGravity = 0.3924f;  // px per frame per frame
inline constexpr float kArcFrames = 60;     // frames for a hammer to come back to the player's height
inline constexpr float kArcLift = 706.32f;  // px: gravity * 60 * 60 / 2, the lift that takes those frames

// The first vertical speed that brings a hammer thrown from y back to the
// player's height target_y after kArcFrames.
inline float throw_speed_y(float target_y, float y) { return (target_y - y - kArcLift) / kArcFrames; }

}  // namespace petrica::hammers
