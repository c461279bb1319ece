// Where the hero's limbs are in each frame of the 8-frame run cycle. The
// figure faces left (towards -x) inside a 32x64 cell whose bottom edge is the
// ground line.
#pragma once

#include "sprite_style.h"

namespace sprites {

inline constexpr int kHeroFrames = 8;
inline constexpr double kHeroCellW = 32;
inline constexpr double kHeroCellH = 64;

struct HeroLeg {
  Pt hip;
  Pt knee;
  Pt ankle;
  double foot_turn;  // radians; the boot's toe points along (cos, sin) of this
};

struct HeroArm {
  Pt shoulder;
  Pt elbow;
  Pt hand;
};

struct HeroPose {
  double phase;  // 0..2pi over the cycle
  double lift;   // vertical offset of the whole upper body (pixels, + down)
  HeroLeg near_leg;
  HeroLeg far_leg;
  HeroArm near_arm;
  HeroArm far_arm;
  double flap;  // flutter of the hood tip and scarf, -1..1
  Pt head;      // centre of the head
};

HeroPose hero_pose(int frame);

// The boot is an ellipse in the leg's foot frame; these give its centre and
// size so that painters and the pose agree on where the sole is.
inline constexpr double kBootForward = 1.4;
inline constexpr double kBootDown = 0.8;
inline constexpr double kBootRx = 3.7;
inline constexpr double kBootRy = 2.4;

Pt boot_centre(const HeroLeg& leg);

}  // namespace sprites
