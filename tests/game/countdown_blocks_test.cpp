/*
 * Follows a countdown from the switch that starts it to the frame its blocks stop holding the
 * player. Some tests play whole frames with a falling player, while others write a group's running
 * flag and timer and call update_countdown_blocks directly. Both read the result from the group's
 * fields, the tick sounds and the digit pictures that were drawn. Lengths come from map markers
 * and are kept in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include "game/switch_blocks.h"
#include "game/terrain_collision.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::CallKind;
using test::DrawCall;
using test::fill_row;
using test::Scenario;

// Ground on rows 12 and 14 with a count switch of group 0 in row 12 at
// column 2, where the player drops from row 9. Three timed blocks of group 0
// hang in row 8 and one lies outside the view at column 30.
FmfMap count_map(uint8_t length_marker) {
  FmfMap m = FmfMap::blank(40, 15);
  fill_row(m, 12, 0, 39, 40);
  fill_row(m, 14, 0, 39, 40);
  // This must follow the row fill, because it replaces the ground at column 2 with the switch.
  m.set(FmfLayer::terrain, 2, 12, 112);
  fill_row(m, 8, 5, 7, 115);
  m.set(FmfLayer::terrain, 30, 8, 115);
  m.set(FmfLayer::objects, 2, 9, object::kPlayerStart);  // player at (64, 256)
  // A marker gives (value - 32) seconds: 42 makes 600 frames and 63 makes 1860. With 0 the length
  // stays as it was, which is 0 in a new game.
  m.set(FmfLayer::markers, 2, 9, length_marker);
  return m;
}

std::vector<DrawCall> digits(const Scenario& s) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : s.p.calls_of(CallKind::image_part)) {
    // The digits start at x = 96 in the texture, 32 px apart, so this test leaves out the other
    // pictures of the same texture.
    if (c.handle == s.g.assets.tex(Texture::countblock) && c.src_x >= 96) out.push_back(c);
  }
  return out;
}

int ticks(const Scenario& s) { return s.p.played(s.sound_handle(Sound::switchcount)); }

// Plays frames until group 0 runs; the number of frames it took.
int land_on_switch(Scenario& s) {
  int frames = 0;
  // The limit of 60 frames keeps a missed switch from looping forever; a result of 60 tells the
  // caller that the landing may not have happened.
  while (s.g.switches.groups[0].running == 0 && frames < 60) {
    s.play_frame();
    ++frames;
  }
  return frames;
}

TEST(CountdownBlocks, ATenSecondCountShowsItsDigitsAndTicksEverySecond) {
  Scenario s(count_map(42));  // (42 - 32) s
  s.p.keep_frames = false;
  ASSERT_LT(land_on_switch(s), 60);
  EXPECT_EQ(s.g.switches.countdown_length, 600);
  EXPECT_EQ(s.g.switches.groups[0].timer, 600);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::switch_)), 1);
  EXPECT_EQ(ticks(s), 0);
  std::vector<int> tick_frames;
  for (int f = 1; f <= 600; ++f) {
    const int before = ticks(s);
    s.play_frame();
    if (ticks(s) > before) tick_frames.push_back(f);
    const auto shown = digits(s);
    ASSERT_EQ(shown.size(), 3u) << "frame " << f;  // the block at column 30 is out of view
    // The digit is chosen before the timer counts down, so frame f shows the seconds for 601 - f.
    // Adding 59 rounds up: frame 60 has 541 left and shows 10, frame 61 has 540 left and shows 9.
    const int seconds = (601 - f + 59) / 60;
    EXPECT_EQ(shown[0].src_x, 96 + 32 * (seconds - 1)) << "frame " << f;
    EXPECT_EQ(shown[0].src_y, 0);
    if (f == 1) {
      EXPECT_EQ(shown[0].src_x, 384);
      EXPECT_EQ(shown[0].x, 160);
      EXPECT_EQ(shown[0].y, 256);
    }
    // The last frame is left out because the group stops in it, although its digit 1 is still
    // drawn.
    if (f < 600) {
      EXPECT_EQ(s.g.switches.groups[0].running, 1) << "frame " << f;
    }
  }
  EXPECT_EQ(tick_frames, (std::vector<int>{1, 61, 121, 181, 241, 301, 361, 421, 481, 541}));  // t = 600 .. 60
  EXPECT_EQ(s.g.switches.groups[0].running, 0);
  EXPECT_EQ(s.g.switches.groups[0].timer, 0);
  s.play_frame();
  EXPECT_TRUE(digits(s).empty());
}

TEST(CountdownBlocks, TheDigitIsTheSecondsLeftRoundedUp) {
  struct Case {
    int group;
    int timer;
    int src_x;
  };
  // 1860 and 1801 both round up to 31 seconds, at 96 + 30 * 32 = 1056, while 1800 is exactly 30,
  // at 1024. The group picks the texture row, 32 px each.
  for (const Case& k : {Case{0, 1860, 1056}, Case{0, 1801, 1056}, Case{0, 1800, 1024}, Case{1, 61, 128},
                        Case{1, 60, 96}, Case{2, 1, 96}}) {
    FmfMap m = FmfMap::blank(20, 15);
    m.set(FmfLayer::terrain, 3, 4, static_cast<uint8_t>(115 + k.group));
    Scenario s(m);
    s.g.switches.groups[k.group] = {1, k.timer};
    // Earlier draws are dropped, so only the digits of the single update below are counted.
    s.p.clear_screen();
    update_countdown_blocks(s.g);
    const auto shown = digits(s);
    ASSERT_EQ(shown.size(), 1u) << k.timer;
    EXPECT_EQ(shown[0].src_x, k.src_x) << k.timer;
    EXPECT_EQ(shown[0].src_y, 32 * k.group) << k.timer;
    EXPECT_EQ(s.g.switches.groups[k.group].timer, k.timer - 1);
  }
}

TEST(CountdownBlocks, OnlyTheRunningGroupsCellsShowDigits) {
  FmfMap m = FmfMap::blank(20, 15);
  m.set(FmfLayer::terrain, 3, 4, 115);
  m.set(FmfLayer::terrain, 4, 4, 116);
  m.set(FmfLayer::terrain, 5, 4, 117);
  Scenario s(m);
  // The three blocks belong to groups 0, 1 and 2. Only the one at column 4 may draw, at x = 128,
  // and the timers of idle groups must stay at 0 instead of going negative.
  s.g.switches.groups[1] = {1, 100};
  s.p.clear_screen();
  update_countdown_blocks(s.g);
  const auto shown = digits(s);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].x, 128);
  EXPECT_EQ(shown[0].src_y, 32);
  EXPECT_EQ(s.g.switches.groups[0].timer, 0);
  EXPECT_EQ(s.g.switches.groups[2].timer, 0);
}

TEST(CountdownBlocks, AStoppedGameHoldsTheCountAndRepeatsAWholeSecondsTick) {
  struct Case {
    int paused;
    GameOverState game_over;
    int timer;
    int ticks;
  };
  // A tick sounds whenever the timer stands on a multiple of 60. Held at 120 or 60 it sounds in
  // each of the five updates, and held at 119 it stays silent.
  for (const Case& k : {Case{1, GameOverState::none, 120, 5}, Case{1, GameOverState::none, 119, 0},
                        Case{0, GameOverState::held, 60, 5}}) {
    FmfMap m = FmfMap::blank(20, 15);
    m.set(FmfLayer::terrain, 3, 4, 115);
    Scenario s(m);
    s.g.flow.paused = k.paused;
    s.g.flow.game_over_state = k.game_over;
    s.g.switches.groups[0] = {1, k.timer};
    for (int i = 0; i < 5; ++i) {
      s.p.clear_screen();
      update_countdown_blocks(s.g);
      EXPECT_EQ(digits(s).size(), 1u);
    }
    EXPECT_EQ(s.g.switches.groups[0].timer, k.timer) << k.timer;
    EXPECT_EQ(s.g.switches.groups[0].running, 1);
    EXPECT_EQ(ticks(s), k.ticks) << k.timer;
    s.g.flow.paused = 0;
    s.g.flow.game_over_state = GameOverState::none;
    update_countdown_blocks(s.g);
    EXPECT_EQ(s.g.switches.groups[0].timer, k.timer - 1);
  }
}

TEST(CountdownBlocks, ASwitchBeforeAnyLengthMarkerRunsForOneFrame) {
  Scenario s(count_map(0));
  s.p.keep_frames = false;
  ASSERT_LT(land_on_switch(s), 60);
  EXPECT_EQ(s.g.switches.groups[0].timer, 0);
  s.p.clear_screen();
  // A count of 0 still gets one update: it ticks once, draws no digit and stops the group. The
  // second update below finds nothing running and is silent.
  update_countdown_blocks(s.g);
  EXPECT_EQ(s.g.switches.groups[0].running, 0);
  EXPECT_EQ(ticks(s), 1);
  EXPECT_TRUE(digits(s).empty());
  update_countdown_blocks(s.g);
  EXPECT_EQ(ticks(s), 1);
}

TEST(CountdownBlocks, LengthMarkersSetBothLengthsAndOutliveTheStage) {
  Scenario s(count_map(63));
  s.frame();
  EXPECT_EQ(s.g.switches.countdown_length, 1860);
  EXPECT_EQ(s.g.switches.star_switch_length, 1860);
  s.g.switches.groups[2] = {1, 50};
  // Loading a stage stops the groups and clears their timers but keeps both lengths.
  load_stage(s.g, 1);
  EXPECT_EQ(s.g.switches.countdown_length, 1860);
  EXPECT_EQ(s.g.switches.star_switch_length, 1860);
  EXPECT_EQ(s.g.switches.groups[2].running, 0);
  EXPECT_EQ(s.g.switches.groups[2].timer, 0);
}

TEST(CountdownBlocks, ARunningSwitchLetsThePlayerFallThroughOntoTheFloorBelow) {
  Scenario s(count_map(42));
  s.p.keep_frames = false;
  land_on_switch(s);
  // The player is 64 px tall, so standing on row 12 means y = 12 * 32 - 64 = 320, and on row 14 it
  // means 384.
  EXPECT_EQ(s.player().y, 320);
  s.play_frames(30);
  EXPECT_EQ(s.player().y, 384);  // on row 14
  EXPECT_EQ(s.g.switches.groups[0].timer, 570);  // landing on it again did not restart it
}

TEST(CountdownBlocks, TimedBlocksHoldThePlayerOnlyWhileTheirGroupRuns) {
  for (int running : {0, 1}) {
    FmfMap m = FmfMap::blank(20, 15);
    m.set(FmfLayer::terrain, 2, 12, 116);
    // The player starts right on top of the timed block, already at y = 320, so any fall within
    // three frames shows that the block did not hold.
    m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
    Scenario s(m);
    s.g.switches.groups[1] = {running, 1000};
    s.frames(3);
    EXPECT_EQ(s.player().y == 320, running == 1) << running;
  }
}

TEST(CountdownBlocks, AMapNarrowerThanTheScreenShowsDigitsOnlyOnItsOwnCells) {
  // The camera pushes a 10-column map to the right edge: the window starts
  // ten columns left of the map.
  FmfMap m = FmfMap::blank(10, 15);
  m.set(FmfLayer::terrain, 0, 3, 115);
  m.set(FmfLayer::terrain, 9, 3, 115);
  Scenario s(m);
  // At this offset the left edge of the screen is column -10. Cells outside the map must be
  // skipped, and columns 0 and 9 land at x = 320 and 608.
  s.g.camera.offset_x = 320;
  s.g.camera.offset_y = 0;
  s.g.switches.groups[0] = {1, 300};
  s.p.clear_screen();
  update_countdown_blocks(s.g);
  const auto shown = digits(s);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].x, 320);
  EXPECT_EQ(shown[1].x, 608);
}

TEST(CountdownBlocks, DigitsFollowTheDrawingQuality) {
  FmfMap m = FmfMap::blank(40, 30);
  m.set(FmfLayer::terrain, 5, 5, 115);
  for (int hq : {0, 1}) {
    Scenario s(m);
    s.g.options.high_quality = hq;
    // Cell (5, 5) is at 160, so the digit belongs at 59.5 and 119.75. High quality keeps the
    // fractions, and otherwise they are dropped.
    s.g.camera.offset_x = -100.5f;
    s.g.camera.offset_y = -40.25f;
    s.g.switches.groups[0] = {1, 300};
    s.p.clear_screen();
    update_countdown_blocks(s.g);
    const auto shown = digits(s);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].x, hq ? 59.5f : 59.0f);
    EXPECT_EQ(shown[0].y, hq ? 119.75f : 119.0f);
    EXPECT_TRUE(shown[0].transparent);
  }
}

}  // namespace
}  // namespace petrica
