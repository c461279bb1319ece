// The body's steps in the order the player's frame runs them.
#include "rules/player_body.h"

#include <algorithm>
#include <cmath>

#include "rules/movement.h"
#include "rules/pipes.h"

namespace petrica::body {
namespace {

using namespace movement;

// Play is live and neither paused, over nor cleared.
bool world_runs(const Flow& f) {
  return f.play_state == 1 && f.stage_cleared == 0 && f.paused == 0 && f.game_over_state == 0;
}

// Nothing holds the body: no trap, no return flight, no pipe.
bool can_act(const Body& b, const Powers& s, const Flow& f) {
  return world_runs(f) && s.trapped == 0 && s.returning == 0 && b.pipe_state == 0;
}

// With both directions held the two steps cancel, and facing ends at 0 because right is tested
// last.
void walk(Body& b, const Controls& in) {
  if (in.left) {
    b.speed_x -= kWalkStep;
    b.facing = 1;
  }
  if (in.right) {
    b.speed_x += kWalkStep;
    b.facing = 0;
  }
}

// The mask must match exactly: one mouth half below the feet gives 1 or 2, not 3, and enters
// nothing. Setting pipe_state makes can_act false, so friction and jumping already stop in the
// same frame.
bool enter_pipe(Body& b, const Controls& in) {
  const int state =
      pipes::entered_state(b.pipe_mask, in.down, in.up, in.right, in.left, b.airborne == 0 && b.speed_y == 0);
  if (state == pipes::none) return false;
  b.pipe_state = state;
  return true;
}

// The way out ends once the timer reads 32. With the warp between the frame's halves, the body has
// by then moved 32 times 2 px, its own height of 64. Clearing the mask keeps old mouth bits from
// starting a new entry.
void leave_pipe_when_due(Body& b) {
  if (pipes::exit_due(b.pipe_state, b.pipe_timer)) {
    b.pipe_mask = 0;
    b.pipe_state = 0;
    b.pipe_timer = 0;
    b.speed_x = b.speed_y = 0;
  }
}

void apply_friction(float& speed) {
  if (speed > 0) {
    speed -= kFriction;
    // Stops at zero, since a rest smaller than kFriction would otherwise turn into speed the other
    // way.
    if (speed <= 0) speed = 0;
  } else if (speed < 0) {
    speed += kFriction;
    if (speed >= 0) speed = 0;
  }
}

void friction(Body& b, const Controls& in) {
  if (!in.joypad) {
    if (!(in.left && in.right)) apply_friction(b.speed_x);
  } else {
    // With neither direction held both lines run, so the body slows by twice kFriction a frame.
    if (!in.left) apply_friction(b.speed_x);
    if (!in.right) apply_friction(b.speed_x);
  }
}

// Running lightens gravity a little.
float relief_of(const Body& b) { return std::min(std::fabs(b.speed_x), kReliefMax); }

bool jump(Body& b, const Powers& s, const Flow& f, const Controls& in) {
  bool jumped = false;
  if (in.jump != 0 && b.airborne == 0 && b.jump_held == 0 && s.slowed == 0 && can_act(b, s, f)) {
    b.airborne = 1;
    b.speed_y = kJumpSpeed;
    b.jump_held = 1;
    jumped = true;
  }
  // Stored even when no jump is allowed, so a press made in the air and kept down does not fire on
  // landing. It also overwrites the 2 left by a low ceiling.
  b.jump_held = in.jump;
  return jumped;
}

// Gravity also pulls during the intro banner, while play is not yet live.
void gravity(Body& b, const Powers& s, const Flow& f, const Controls& in, float relief) {
  if (b.pipe_state != 0 || s.returning != 0 || f.paused != 0 || f.stage_cleared != 0 || f.game_over_state != 0) {
    return;
  }
  b.speed_y += kGravity[s.suit_power][s.jump_power][in.jump != 0 ? 1 : 0] - relief;
}

// The fall and swim limits; falling makes the body airborne.
void limit_vertical(Body& b, const Powers& s) {
  const float cap = kFallCap[s.suit_power][b.in_water];
  if (b.speed_y > cap) {
    b.speed_y = cap;
    b.airborne = 1;
  } else if (b.in_water == 1 && b.speed_y < kSwimRiseCap) {
    b.speed_y = kSwimRiseCap;
  } else if (b.speed_y > 0) {
    // Downward speed counts as falling even under the cap, so a body that drops off an edge cannot
    // jump.
    b.airborne = 1;
  }
}

void limit_horizontal(Body& b, float cap) { b.speed_x = std::clamp(b.speed_x, -cap, cap); }

// The limits hold unless the body flies back to safety; the result
// picture's fall comes first.
void limit(Body& b, const Powers& s, const Flow& f, float run_cap, float slowed_run_cap) {
  if (s.returning != 0) return;
  // In finish_frame gravity adds nothing once the stage is cleared, so this is the only pull then.
  // It comes before the limits so that the fall cap holds it too.
  if (f.stage_cleared == 1) b.speed_y += kClearFall;
  limit_vertical(b, s);
  limit_horizontal(b, s.slowed == 1 ? slowed_run_cap : run_cap);
}

void move_in_pipe(Body& b) {
  switch (b.pipe_state) {
    case pipes::enter_down: case pipes::leave_down: b.y += pipes::kSpeed; break;
    case pipes::enter_up: case pipes::leave_up: b.y -= pipes::kSpeed; break;
    case pipes::enter_right: case pipes::leave_right: b.x += pipes::kSpeed; break;
    case pipes::enter_left: case pipes::leave_left: b.x -= pipes::kSpeed; break;
    default: break;
  }
}

// The body still coasts after the goal.
void move(Body& b, const Powers& s, const Flow& f) {
  if (b.pipe_state != 0) {
    move_in_pipe(b);
    return;
  }
  // returning is not tested: the flight back is carried by the same speeds, which limit leaves
  // uncapped.
  if (f.paused == 0 && f.play_state == 1 && f.game_over_state == 0 && s.trapped == 0) {
    b.x += b.drift_x + b.speed_x;
    b.y += b.speed_y;
    b.anim_distance += b.speed_x;
  }
}

// The map's edges, or the screen's in a boss arena; the bottom edge is a
// floor. True when that floor held the body.
bool keep_in_bounds(Body& b, const Bounds& area) {
  const float map_w = static_cast<float>(area.map_width * 32);
  const float map_h = static_cast<float>(area.map_height * 32);
  if (area.camera_follow == 1) {
    if (b.x < 0) b.x = 0;
    if (b.y < 0) b.y = 0;
    if (b.x > map_w - 32) b.x = map_w - 32;
  } else {
    if (b.x < -area.offset_x) b.x = -area.offset_x;
    if (b.y < 0) b.y = 0;
    // 608 is the 640 px picture less the 32 px body. With offset_x at -64 the body stays between x
    // 64 and 672.
    if (b.x > 608 - area.offset_x) b.x = 608 - area.offset_x;
  }
  // Holds in both camera modes. A map 15 cells high is 480 px, so the body rests at y 416.
  if (b.y > map_h - 64) {
    b.y = map_h - 64;
    b.airborne = 0;
    b.jump_held = 0;
    return true;
  }
  return false;
}

}  // namespace

Started start_frame(Body& b, const Powers& s, const Flow& f, const Controls& in) {
  Started out;
  if (b.pipe_state != 0) {
    b.pipe_timer += 1;
    return out;
  }
  if (can_act(b, s, f)) walk(b, in);
  if (can_act(b, s, f) && enter_pipe(b, in)) {
    b.pipe_timer += 1;
    out.entered_pipe = true;
  }
  return out;
}

Finished finish_frame(Body& b, const Powers& s, const Flow& f, const Controls& in, const Bounds& area) {
  Finished out;
  leave_pipe_when_due(b);
  if (can_act(b, s, f)) friction(b, in);
  const float relief = relief_of(b);
  // Must come before gravity and limit: a downward speed there sets airborne, and the jump would
  // be refused.
  out.jumped = jump(b, s, f, in);
  gravity(b, s, f, in, relief);
  limit(b, s, f, kRunCap, kSlowedRunCap);
  move(b, s, f);
  out.on_map_floor = keep_in_bounds(b, area);
  return out;
}

void start_demo_frame(Body& b, const Powers& s, const Flow& f) {
  if (b.pipe_state != 0) {
    b.pipe_timer += 1;
  } else if (can_act(b, s, f)) {
    b.facing = 0;
    // The demo runs no friction, so speed_x climbs by this step until the run cap holds it.
    b.speed_x += kDemoRunStep;
  }
}

Finished finish_demo_frame(Body& b, const Powers& s, const Flow& f, const Bounds& area) {
  Finished out;
  leave_pipe_when_due(b);
  b.speed_y += kDemoGravity - relief_of(b);
  limit(b, s, f, kDemoRunCap, kDemoSlowedRunCap);
  move(b, s, f);
  out.on_map_floor = keep_in_bounds(b, area);
  return out;
}

// Needs pipe_state still at 1..4, so the arrival is worked out before the offset is added.
// Entering down with the exit corner at (320, 256) puts the body at (336, 192), and state 1
// becomes 5, leave_down.
void arrive_through_pipe(Body& b, float exit_x, float exit_y) {
  const pipes::Point arrival = pipes::warp_arrival(b.pipe_state, exit_x, exit_y);
  b.x = arrival.x;
  b.y = arrival.y;
  b.speed_x = b.speed_y = 0;
  b.pipe_timer = 0;
  b.pipe_state += pipes::kLeaveOffset;
  b.pipe_mask = 0;
}

void drag_in_water(Body& b) {
  b.speed_x *= kWaterDrag;
  // This is what jump tests, so another stroke can follow in mid-water, but the button has to be
  // let go in between.
  b.airborne = 0;
}

}  // namespace petrica::body
