// The body's steps as the game and the level checker both run them: what
// they report to their callers and how the inputs, powers and flow flags
// gate them. The game's own tests (tests/game/player_test.cpp) cover the
// movement in play.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rules/movement.h"
#include "rules/pipes.h"
#include "rules/player_body.h"

namespace petrica {
namespace {

// A body standing still on the ground of a 40x14 map.
body::Body standing() {
  // The map is 14 cells of 32 px high, so its bottom edge is y 448. A body 64 px tall with its top
  // at 384 has its feet exactly on that edge.
  body::Body b;
  b.x = 320;
  b.y = 14 * 32 - 64;
  return b;
}
const body::Bounds kArea{40, 14};

struct FrictionCase {
  // GoogleTest builds the test's name from this, so it must be unique in its table and hold
  // nothing but letters, digits and underscores.
  const char* name;
  bool joypad, left, right;
  float speed_after;  // from 1 px per frame, walking and friction only
};

// GoogleTest prints a failing parameter through this operator. Without it the case would show up
// as a dump of raw bytes.
std::ostream& operator<<(std::ostream& out, const FrictionCase& c) { return out << c.name; }

class Friction : public testing::TestWithParam<FrictionCase> {};

TEST_P(Friction, WorksByTheControlsOfTheDevice) {
  const FrictionCase& c = GetParam();
  body::Body b = standing();
  b.speed_x = 1;
  body::Controls in;
  in.joypad = c.joypad;
  in.left = c.left;
  in.right = c.right;
  // Both halves of the frame run with the same controls, and the speed is read after the second,
  // because the expected values are for one whole frame.
  body::start_frame(b, {}, {}, in);
  body::finish_frame(b, {}, {}, in, kArea);
  EXPECT_FLOAT_EQ(b.speed_x, c.speed_after);
}

// With the joypad, friction is expected once for each direction not held: twice when released,
// once with right held, not at all with both. With the keyboard it is expected once, whether
// released or with right held, and with both held the speed stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Friction,
    testing::Values(FrictionCase{"keyboard_released", false, false, false, 1 - movement::kFriction},
                    FrictionCase{"keyboard_both_held", false, true, true, 1},
                    FrictionCase{"keyboard_right_held", false, false, true, 1 + movement::kWalkStep - movement::kFriction},
                    FrictionCase{"joypad_released", true, false, false, 1 - 2 * movement::kFriction},
                    FrictionCase{"joypad_right_held", true, false, true, 1 + movement::kWalkStep - movement::kFriction},
                    FrictionCase{"joypad_both_held", true, true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerBody, AJumpIsReportedOnlyOnAFreshPressOfAFreeBody) {
  // One press serves all four blocks, and each block changes a single condition. Each also starts
  // from a new body, because a jump leaves airborne and jump_held set and would spoil the next
  // check.
  body::Controls jump;
  jump.jump = 1;
  {
    body::Body b = standing();
    const body::Finished f = body::finish_frame(b, {}, {}, jump, kArea);
    EXPECT_TRUE(f.jumped);
    EXPECT_EQ(b.airborne, 1);
    EXPECT_EQ(b.jump_held, 1);
  }
  {
    body::Body b = standing();
    b.jump_held = 1;  // still held from the last frame
    EXPECT_FALSE(body::finish_frame(b, {}, {}, jump, kArea).jumped);
  }
  {
    body::Body b = standing();
    body::Powers slowed;
    slowed.slowed = 1;
    EXPECT_FALSE(body::finish_frame(b, slowed, {}, jump, kArea).jumped);
  }
  {
    body::Body b = standing();
    body::Flow intro;
    // This is the one thing changed from the block that jumps, where the default Flow lets the
    // press through.
    intro.play_state = 0;
    EXPECT_FALSE(body::finish_frame(b, {}, intro, jump, kArea).jumped);
  }
}

TEST(PlayerBody, TheMapsBottomEdgeIsAFloorThatIsReported) {
  body::Body b = standing();
  // The feet are now at 458, 10 px below the map's edge at 448, and the frame has to lift the body
  // back to y 384.
  b.y += 10;
  b.airborne = 1;
  b.jump_held = 1;
  const body::Finished f = body::finish_frame(b, {}, {}, {}, kArea);
  EXPECT_TRUE(f.on_map_floor);
  EXPECT_EQ(b.y, 14 * 32 - 64);
  EXPECT_EQ(b.airborne, 0);
  EXPECT_EQ(b.jump_held, 0);
  body::Body high = standing();
  // With the feet at 248 the body is far above the edge, so the same call must not report the
  // floor.
  high.y -= 200;
  EXPECT_FALSE(body::finish_frame(high, {}, {}, {}, kArea).on_map_floor);
}

TEST(PlayerBody, APipeIsEnteredOnlyByABodyThatCanAct) {
  body::Controls down;
  down.down = true;
  body::Body b = standing();
  b.pipe_mask = pipes::kMaskDown;
  body::Powers trapped;
  trapped.trapped = 1;
  // The refused attempt comes first and on the same body. It must leave pipe_state at none, or the
  // entry expected next could not happen.
  EXPECT_FALSE(body::start_frame(b, trapped, {}, down).entered_pipe);
  EXPECT_EQ(b.pipe_state, pipes::none);
  EXPECT_TRUE(body::start_frame(b, {}, {}, down).entered_pipe);
  EXPECT_EQ(b.pipe_state, pipes::enter_down);
  EXPECT_EQ(b.pipe_timer, 1);
  EXPECT_FALSE(body::start_frame(b, {}, {}, down).entered_pipe) << "already inside: the clock runs";
  EXPECT_EQ(b.pipe_timer, 2);
}

TEST(PlayerBody, TheWarpPutsTheBodyAtTheExitOnItsWayOut) {
  body::Body b = standing();
  b.pipe_state = pipes::enter_down;
  // One past kWarpFrame is the first count at which pipes::warp_due holds for an entering body.
  b.pipe_timer = pipes::kWarpFrame + 1;
  b.pipe_mask = pipes::kMaskDown;
  b.speed_x = 2;
  // The exit is given as a cell corner. The body lands half a cell to its right, at 656, and one
  // body height above it, at 256, so its feet are at 320. The entering state turns into the
  // matching leaving one, with its clock restarted.
  body::arrive_through_pipe(b, 640, 320);
  EXPECT_EQ(b.x, 640 + 16);
  EXPECT_EQ(b.y, 320 - 64);
  EXPECT_EQ(b.pipe_state, pipes::leave_down);
  EXPECT_EQ(b.pipe_timer, 0);
  EXPECT_EQ(b.pipe_mask, 0);
  EXPECT_EQ(b.speed_x, 0);
}

TEST(PlayerBody, TheDemoRunsRightByItselfAndCannotJump) {
  body::Body b = standing();
  // Facing starts at 1 so that the 0 expected afterwards proves the demo turned the body.
  b.facing = 1;
  body::start_demo_frame(b, {}, {});
  const body::Finished f = body::finish_demo_frame(b, {}, {}, kArea);
  EXPECT_FALSE(f.jumped);
  EXPECT_EQ(b.facing, 0);
  EXPECT_FLOAT_EQ(b.speed_x, movement::kDemoRunStep);
  // From a standstill, the speed gained in this frame already moves the body in the same frame.
  EXPECT_FLOAT_EQ(b.x, 320 + movement::kDemoRunStep);
}

TEST(PlayerBody, WaterSlowsTheBodyAndLetsItJumpAgain) {
  body::Body b = standing();
  b.speed_x = 2;
  b.airborne = 1;
  body::drag_in_water(b);
  EXPECT_FLOAT_EQ(b.speed_x, 2 * movement::kWaterDrag);
  EXPECT_EQ(b.airborne, 0);
}

}  // namespace
}  // namespace petrica
