/*
 * Runs the player frame by frame on a flat map with keys held or released, and checks speed,
 * jumping, water, pausing and drawing. Expected speeds are worked out from the per-frame steps, so
 * a change to acceleration, friction or gravity shows up as an exact mismatch. Tests that need the
 * player settled on the ground first run a frame or two before pressing anything.
 */
#include "game/player.h"

#include <gtest/gtest.h>

#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::fill_row;
using test::Scenario;

constexpr int kGround = 40;

// 60x15 cells, ground along row 12, the player standing at column 2.
FmfMap flat_map() {
  FmfMap m = FmfMap::blank(60, 15);
  fill_row(m, 12, 0, 59, kGround);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  return m;
}

// Speed grows by 0.125 a frame: 43 frames give 5.375 and the 44th gives 5.5, where it stays.
TEST(Player, RunUpReachesTheCapAfter44FramesOfHoldingRight) {
  Scenario s(flat_map());
  s.p.held_keys = {key::kRight};
  s.frames(43);
  EXPECT_FLOAT_EQ(s.player().speed_x, 5.375f);
  s.frame();
  EXPECT_FLOAT_EQ(s.player().speed_x, 5.5f);
  s.frames(10);
  EXPECT_FLOAT_EQ(s.player().speed_x, 5.5f);
  EXPECT_EQ(s.player().facing, 0);
  EXPECT_EQ(s.player().y, 320);  // stays on the ground
}

// The keys cancel out without counting as released: friction would have brought the speed down to
// 1.85.
TEST(Player, BothDirectionsTogetherKeepTheSpeedAndFaceRight) {
  Scenario s(flat_map());
  s.player().speed_x = 2;
  s.p.held_keys = {key::kLeft, key::kRight};
  s.frame();
  EXPECT_FLOAT_EQ(s.player().speed_x, 2);
  EXPECT_EQ(s.player().facing, 0);
}

TEST(Player, ReleasingSlowsByFrictionKeyboardOnceJoypadTwice) {
  struct Case {
    InputMode mode;
    float after_one_frame;
  };
  // Friction is 0.15 a frame. The controller takes it off twice, so 3 becomes 2.7 instead of 2.85.
  for (const Case& k : {Case{InputMode::keyboard, 2.85f}, Case{InputMode::controller, 2.7f}}) {
    Scenario s(flat_map());
    s.g.input_mode = k.mode;
    s.player().speed_x = 3;
    s.frame();
    EXPECT_FLOAT_EQ(s.player().speed_x, k.after_one_frame);
  }
}

TEST(Player, JumpArcDependsOnHoldingTheKey) {
  struct Case {
    bool hold;
    float second_frame_speed;
  };
  // A jump starts at -6 and gravity adds 0.15 while the key is held, 0.4 once it is let go. The
  // second frame therefore gives -5.7 or -5.45, and a tap makes a lower jump.
  for (const Case& k : {Case{true, -6 + 0.15f + 0.15f}, Case{false, -6 + 0.15f + 0.4f}}) {
    Scenario s(flat_map());
    s.frame();
    s.p.held_keys = {key::kZ};
    s.frame();  // the jump starts; gravity for a held key follows at once
    EXPECT_FLOAT_EQ(s.player().speed_y, -6 + 0.15f);
    EXPECT_EQ(s.player().airborne, 1);
    EXPECT_EQ(s.p.played(s.sound_handle(Sound::jump)), 1);
    if (!k.hold) s.p.held_keys.clear();
    s.frame();
    EXPECT_FLOAT_EQ(s.player().speed_y, k.second_frame_speed);
  }
}

TEST(Player, HoldingJumpThroughALandingDoesNotJumpAgain) {
  Scenario s(flat_map());
  s.frame();
  s.p.held_keys = {key::kZ};
  s.frames(120);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::jump)), 1);
  EXPECT_EQ(s.player().airborne, 0);
  // One frame with the key up is enough to make the next press count as new.
  s.p.held_keys.clear();
  s.frame();
  s.p.held_keys = {key::kZ};
  s.frame();
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::jump)), 2);
}

TEST(Player, WaterCutsTheJumpAndSlowsTheFall) {
  FmfMap m = flat_map();
  for (int r = 0; r < 12; ++r) fill_row(m, r, 0, 59, 10);
  Scenario s(m);
  // The water flag has to be set before the speeds are tried, so the player spends two frames in
  // the water first.
  s.frames(2);
  EXPECT_EQ(s.player().in_water, 1);
  s.player().speed_y = -6;  // as a jump would set it
  s.frame();
  EXPECT_FLOAT_EQ(s.player().speed_y, -4.5f);
  // High above the ground, so that the lower speed comes from the water's limit of 2.5 and not
  // from landing.
  s.player().y = 100;
  s.player().speed_y = 4;
  s.frame();
  EXPECT_LE(s.player().speed_y, 2.5f);
}

TEST(Player, SlowedCannotJumpAndCrawls) {
  Scenario s(flat_map());
  s.player().slowed = 1;
  s.p.held_keys = {key::kRight, key::kZ};
  s.frames(60);
  // A quarter of the normal cap of 5.5.
  EXPECT_FLOAT_EQ(s.player().speed_x, 1.375f);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::jump)), 0);
}

TEST(Player, BottomEdgeOfTheMapIsAFloor) {
  Scenario s(test::small_map(30, 15));  // no ground at all
  s.frames(200);
  // The map is 480 px high and the player 64, so the feet rest on the bottom edge at y 416.
  EXPECT_EQ(s.player().y, 15 * 32 - 64);
}

TEST(Player, PausedNothingMovesButThePlayerIsDrawn) {
  Scenario s(flat_map());
  s.frame();
  s.g.flow.paused = 1;
  s.player().invincible = 1;
  s.player().invincible_timer = 50;
  s.p.held_keys = {key::kRight};
  const float x = s.player().x;
  s.frame();
  EXPECT_EQ(s.player().x, x);
  EXPECT_EQ(s.player().invincible_timer, 50);
  EXPECT_EQ(s.p.calls_of(test::CallKind::image_part).size(), 1u);
}

TEST(Player, ImmunityBlinksInvertedTwoFramesOfFour) {
  Scenario s(flat_map());
  s.player().invincible = 1;
  // The timer counts down before the player is drawn, so a start of 9 is first seen as 8.
  s.player().invincible_timer = 9;
  std::vector<BlendMode> blends;
  for (int i = 0; i < 4; ++i) {
    s.frame();
    // Index 0 is this frame's drawing: the list of calls starts afresh with each frame.
    blends.push_back(s.p.calls_of(test::CallKind::image_part)[0].blend);
  }
  // timers 8, 7, 6, 5: mod 4 = 0, 3, 2, 1
  EXPECT_EQ(blends, (std::vector<BlendMode>{BlendMode::inverse, BlendMode::none, BlendMode::none,
                                            BlendMode::inverse}));
}

TEST(Player, RunOutOfHitPointsStartsGameOver) {
  Scenario s(flat_map());
  // Set directly, without any hit: the frame itself notices that no hit points are left.
  s.g.progress.hp[0] = 0;
  s.frame();
  EXPECT_EQ(s.g.flow.game_over_state, GameOverState::fading_in);
}

TEST(Player, DrawsFacingLeftUnmirroredAndPicksTheRowByPower) {
  struct Case {
    int fire, suit, facing;
    int row;
    bool mirrored;
  };
  // Facing 1 is left and uses the picture as it is, facing 0 is right and mirrors it. Rows are 64
  // px high: row 0 without powers, row 1 with fire, row 4 with fire and the suit.
  for (const Case& k : {Case{0, 0, 1, 0, false}, Case{1, 0, 0, 64, true}, Case{1, 1, 0, 256, true}}) {
    Scenario s(flat_map());
    s.player().fire_power = k.fire;
    s.player().suit_power = k.suit;
    s.player().facing = k.facing;
    s.frame();
    const auto calls = s.p.calls_of(test::CallKind::image_part);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].src_y, k.row);
    EXPECT_EQ(calls[0].mirrored, k.mirrored);
  }
}

TEST(Player, TitleDemoRunsRightByItselfToItsOwnCap) {
  Scenario s(flat_map());
  s.g.flow.title_demo = 1;
  s.p.held_keys = {key::kLeft, key::kZ};  // ignored in the demo
  s.frames(30);
  // Holding right for 30 frames would give 3.75, so the demo's cap is lower than the usual 5.5.
  EXPECT_FLOAT_EQ(s.player().speed_x, 2.9729729f);
  EXPECT_EQ(s.player().airborne, 0);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::jump)), 0);
}

}  // namespace
}  // namespace petrica
