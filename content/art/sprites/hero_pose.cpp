#include "hero_pose.h"

#include <algorithm>
#include <cmath>

namespace sprites {
namespace {

constexpr double kThigh = 8.0;
constexpr double kShin = 7.6;
constexpr double kUpperArm = 5.6;
constexpr double kForearm = 5.0;
constexpr double kHipY = 44.5;
constexpr double kShoulderY = 31.0;
constexpr double kGround = 62.9;  // lowest sole point, leaving room for the ink

// Angles are measured from straight down; positive swings the limb forward
// (towards -x, the way the figure faces).
Pt swing(Pt from, double length, double angle) {
  return {from.x - length * std::sin(angle), from.y + length * std::cos(angle)};
}

HeroLeg leg_at(Pt hip, double phase) {
  const double thigh = 0.55 * std::sin(phase);
  // The knee folds while the leg swings forward, most as it passes under the
  // body, and stays nearly straight while the foot pushes on the ground.
  const double bend = 1.0 * std::max(0.0, std::cos(phase)) + 0.12;
  const double shin = thigh - bend;
  HeroLeg leg;
  leg.hip = hip;
  leg.knee = swing(hip, kThigh, thigh);
  leg.ankle = swing(leg.knee, kShin, shin);
  // Toe forward, square to the shin, but eased towards flat.
  leg.foot_turn = M_PI + 0.8 * shin;
  return leg;
}

HeroArm arm_at(Pt shoulder, double phase) {
  const double upper = 0.8 * std::sin(phase);
  const double bend = 0.55 + 0.45 * std::max(0.0, std::sin(phase));
  HeroArm arm;
  arm.shoulder = shoulder;
  arm.elbow = swing(shoulder, kUpperArm, upper);
  arm.hand = swing(arm.elbow, kForearm, upper + bend);
  return arm;
}

double sole_y(const HeroLeg& leg) {
  const Pt c = boot_centre(leg);
  double low = c.y;
  for (int i = 0; i < 64; ++i) {
    const double t = i * M_PI / 32;
    const double u = kBootRx * std::cos(t);
    const double v = kBootRy * std::sin(t);
    low = std::max(low, c.y + u * std::sin(leg.foot_turn) - v * std::cos(leg.foot_turn));
  }
  return low;
}

void shift(HeroLeg& leg, double dy) {
  leg.hip.y += dy;
  leg.knee.y += dy;
  leg.ankle.y += dy;
}

void shift(HeroArm& arm, double dy) {
  arm.shoulder.y += dy;
  arm.elbow.y += dy;
  arm.hand.y += dy;
}

}  // namespace

Pt boot_centre(const HeroLeg& leg) {
  const double c = std::cos(leg.foot_turn);
  const double s = std::sin(leg.foot_turn);
  // Local frame: u along the toe direction (c, s), v square to it towards the
  // sole (s, -c).
  return {leg.ankle.x + kBootForward * c + kBootDown * s,
          leg.ankle.y + kBootForward * s - kBootDown * c};
}

HeroPose hero_pose(int frame) {
  HeroPose p;
  p.phase = 2 * M_PI * frame / kHeroFrames;
  p.near_leg = leg_at({14.6, kHipY}, p.phase);
  p.far_leg = leg_at({17.1, kHipY}, p.phase + M_PI);
  // Arms swing against the leg on the same side.
  p.near_arm = arm_at({15.0, kShoulderY}, p.phase + M_PI);
  p.far_arm = arm_at({18.5, kShoulderY}, p.phase);
  // Drop the whole figure until the lower boot stands on the ground line.
  p.lift = kGround - std::max(sole_y(p.near_leg), sole_y(p.far_leg));
  shift(p.near_leg, p.lift);
  shift(p.far_leg, p.lift);
  shift(p.near_arm, p.lift);
  shift(p.far_arm, p.lift);
  p.flap = std::sin(2 * p.phase + 0.8);
  p.head = {16.0, 16.5 + p.lift};
  return p;
}

}  // namespace sprites
