#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  for (int i = 2; i <= 60; ++i) advance_clock(c, i * 16);
  EXPECT_EQ(c.frame_in_second, 60);
  EXPECT_EQ(c.measured_fps, 0.0f);  // nothing measured during the first window
  advance_clock(c, 1200);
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
  EXPECT_EQ(p.sleeps[0], 10);
}

TEST(FrameClock, SameTickAtBothEndsOfAWindowGivesAnInfiniteRateWithoutCrashing) {
  FrameClock c;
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

// A window's clock: frames leave on nanosecond deadlines counted from the
// window's first frame.
constexpr long long kSecondNs = 1000000000LL;

// Plays `frames` frames on a steady clock whose frames each take `work_ns`
// (the frame numbered `stall_at` takes `stall_ns`), sleeping to each
// deadline; returns when every frame began.
std::vector<long long> paced_frame_starts(int frames, long long work_ns, int stall_at = -1, long long stall_ns = 0) {
  FrameClock c;
  long long now = 5 * kSecondNs;  // the steady clock does not start at 0
  std::vector<long long> starts;
  for (int i = 0; i < frames; ++i) {
    starts.push_back(now);
    advance_clock(c, static_cast<int>(now / 1000000), now);
    now += i == stall_at ? stall_ns : work_ns;
    now = std::max(now, frame_deadline_ns(c));
  }
  return starts;
}

TEST(FrameClockDeadlines, EvenIntervalsAndNoDriftOverAHundredThousandFrames) {
  const std::vector<long long> starts = paced_frame_starts(100001, 3000000);
  long long shortest = kSecondNs;
  long long longest = 0;
  for (size_t i = 1; i < starts.size(); ++i) {
    shortest = std::min(shortest, starts[i] - starts[i - 1]);
    longest = std::max(longest, starts[i] - starts[i - 1]);
  }
  EXPECT_GE(shortest, 16666666);
  EXPECT_LE(longest, 16666667);
  // 100000 frames are 1666 and 2/3 seconds, to the nanosecond.
  EXPECT_EQ(starts.back() - starts.front(), 100000 * kSecondNs / 60);
}

TEST(FrameClockDeadlines, AStallOfTenFramesIsCaughtUpWithinItsWindowAndNotBeyond) {
  // Frame 5 (the sixth of the window) takes ten frames' time.
  const long long frame_ns = kSecondNs / 60;
  const std::vector<long long> starts = paced_frame_starts(200, 2000000, 5, 10 * frame_ns);
  std::vector<int> unslept;  // frames that began as soon as the one before ended
  for (int i = 7; i < 60; ++i) {
    if (starts[i] - starts[i - 1] == 2000000) unslept.push_back(i);
  }
  // The frames after the stall run back to back until the schedule is met again.
  ASSERT_FALSE(unslept.empty());
  EXPECT_EQ(unslept.front(), 7);
  EXPECT_LE(unslept.back(), 16);
  for (int i = unslept.back() + 1; i < 60; ++i) {
    EXPECT_EQ(starts[i] - starts[0], static_cast<long long>(i) * kSecondNs / 60) << "frame " << i << " on its deadline";
  }
  // The next window starts from its own first frame, a second after the first.
  EXPECT_EQ(starts[60] - starts[0], kSecondNs);
  for (int i = 61; i < 120; ++i) EXPECT_GE(starts[i] - starts[i - 1], 16666666) << "frame " << i;
}

TEST(FrameClockDeadlines, AStallLongerThanAWindowRestartsTheScheduleFromTheLateFrame) {
  // The frame numbered 58 takes two seconds: the next window starts when it ends.
  const std::vector<long long> starts = paced_frame_starts(130, 1000000, 58, 2 * kSecondNs);
  EXPECT_EQ(starts[59] - starts[58], 2 * kSecondNs);
  EXPECT_EQ(starts[60] - starts[59], 1000000) << "the window's last frame is late: no sleep";
  for (int i = 61; i < 120; ++i) {
    EXPECT_EQ(starts[i] - starts[60], static_cast<long long>(i - 60) * kSecondNs / 60) << "frame " << i;
  }
}

struct PacingCase {
  const char* name;
  bool precise;
  bool display_paces;
  size_t sleeps;     // millisecond sleeps
  size_t deadlines;  // sleeps to a deadline
};

class EndFramePacing : public testing::TestWithParam<PacingCase> {};

TEST_P(EndFramePacing, SleepsTheWayThePlatformPaces) {
  const PacingCase& k = GetParam();
  test::FakePlatform p;
  p.precise = k.precise;
  p.display_paces = k.display_paces;
  p.now_ns = 7 * kSecondNs;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game_ptr;
  for (int i = 0; i < 3; ++i) {
    begin_frame(g);
    end_frame(g);
  }
  EXPECT_EQ(p.sleeps.size(), k.sleeps);
  ASSERT_EQ(p.deadlines.size(), k.deadlines);
  for (size_t i = 0; i < p.deadlines.size(); ++i) {
    EXPECT_EQ(p.deadlines[i], 7 * kSecondNs + static_cast<long long>(i + 1) * kSecondNs / 60);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, EndFramePacing,
    testing::Values(PacingCase{"VirtualClockSleepsWholeMilliseconds", false, false, 3, 0},
                    PacingCase{"SteadyClockSleepsToDeadlines", true, false, 0, 3},
                    PacingCase{"ASixtyHertzDisplayPacesAndNothingSleeps", true, true, 0, 0}),
    [](const testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
