/*
 * Checks the frame pacing, which counts frames in windows of sixty and derives from the count both
 * the wait before the next frame and the measured rate. The clock cases pass times in by hand,
 * while the begin_frame and end_frame case reads the fake platform's time and its list of sleeps.
 * The colour pulse and the frame rate text are checked here too.
 */
#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/app_records.h"
#include "game/game.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

TEST(FrameClock, FrameKIsDueKTimesSixtiethsAfterTheWindowStart) {
  FrameClock c;
  advance_clock(c, 1000);  // first frame of the run starts the window
  EXPECT_EQ(c.frame_in_second, 1);
  EXPECT_EQ(c.window_start_ms, 1000);
  struct Case {
    int frame;
    int now;
    int wait;
  };
  // due = frame * 1000 / 60, truncated
  for (const Case& k : {Case{1, 1000, 16}, Case{1, 1010, 6}, Case{1, 1016, 0}, Case{1, 1030, -14}}) {
    c.frame_in_second = k.frame;
    EXPECT_EQ(frame_wait_ms(c, k.now), k.wait) << k.frame << " at " << k.now;
  }
  c.frame_in_second = 59;
  EXPECT_EQ(frame_wait_ms(c, 1000), 983);
}

TEST(FrameClock, MeasuresTheRateOverSixtyFramesAndStartsANewWindow) {
  FrameClock c;
  advance_clock(c, 0);
  // The call above was frame 1, so these 59 calls bring the count to 60 without closing the
  // window.
  for (int i = 2; i <= 60; ++i) advance_clock(c, i * 16);
  EXPECT_EQ(c.frame_in_second, 60);
  EXPECT_EQ(c.measured_fps, 0.0f);  // nothing measured during the first window
  advance_clock(c, 1200);
  // The 61st call closes the window: 1200 ms over 60 frames is 20 ms each, a rate of 50. The same
  // call is already frame 1 of the next window.
  EXPECT_FLOAT_EQ(c.measured_fps, 1000.0f / (1200.0f / 60.0f));
  EXPECT_EQ(c.window_start_ms, 1200);
  EXPECT_EQ(c.frame_in_second, 1);
}

TEST(FrameClock, LateFrameSkipsSleepAndNextWindowRestartsTheSchedule) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  begin_frame(g);          // frame 1 of the window at t=0
  p.now_ms = 40;           // the frame took too long
  end_frame(g);
  EXPECT_TRUE(p.sleeps.empty());
  begin_frame(g);          // frame 2 due at 33: still late
  end_frame(g);
  EXPECT_TRUE(p.sleeps.empty());
  begin_frame(g);          // frame 3 due at 50
  end_frame(g);
  ASSERT_EQ(p.sleeps.size(), 1u);
  // Frame 3 is due at 3 * 1000 / 60 = 50 and the time is 40. Lateness is made up against the
  // window's start, not carried on from the late frame.
  EXPECT_EQ(p.sleeps[0], 10);
}

TEST(FrameClock, SameTickAtBothEndsOfAWindowGivesAnInfiniteRateWithoutCrashing) {
  FrameClock c;
  // The first call opens the window and the 61st closes it after 0 ms, so the rate is a floating
  // point division by zero.
  for (int i = 0; i < 61; ++i) advance_clock(c, 500);
  EXPECT_TRUE(std::isinf(c.measured_fps));
}

TEST(Pulse, RisesTo255FallsTo0AndRisesAgainWithPeriod510) {
  Pulse p;
  std::vector<int> seen;
  for (int i = 0; i < 512; ++i) {
    step_pulse(p);
    seen.push_back(p.pulse);
  }
  // seen[i] is the value after i + 1 steps, so 255 is reached at index 254 and 0 again 255 steps
  // later, at index 509.
  EXPECT_EQ(seen[0], 1);
  EXPECT_EQ(seen[254], 255);
  EXPECT_EQ(seen[255], 254);
  EXPECT_EQ(seen[508], 1);
  EXPECT_EQ(seen[509], 0);  // back at 0 after 510 frames
  EXPECT_EQ(seen[510], 1);
  EXPECT_EQ(p.pulse_dir, 0);
}

TEST(FrameRate, DrawnOnlyWhenTheOptionIsOnWithTwoDecimals) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  g.options.show_fps = 0;
  draw_frame_rate(g);
  EXPECT_TRUE(p.frame.empty());
  g.options.show_fps = 1;
  draw_frame_rate(g);
  ASSERT_EQ(p.frame.size(), 1u);
  EXPECT_EQ(p.frame[0].text, "0.00FPS");
  EXPECT_EQ(p.frame[0].x, 560);
  EXPECT_EQ(p.frame[0].y, 464);
  g.clock.measured_fps = 59.94f;
  p.frame.clear();
  draw_frame_rate(g);
  EXPECT_EQ(p.frame[0].text, "59.94FPS");
}

}  // namespace
}  // namespace petrica
