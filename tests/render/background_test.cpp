#include "render/background.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/wind.h"
#include "support/scenario.h"

namespace petrica {
namespace {

struct Sky : test::Scenario {
  Sky() : Scenario(test::small_map(30, 15)) {}
  void call() {
    p.clear_screen();
    blow_wind(g);
    draw_background(g);
  }
};

TEST(Background, TheScrollingSkyRisesTwoPixelsAFrameAndRepeatsEvery240) {
  Sky s;
  s.g.stage.background = 9;
  s.call();
  ASSERT_EQ(s.p.frame.size(), 2u);
  EXPECT_EQ(s.p.frame[0].y, 0);
  EXPECT_EQ(s.p.frame[1].y, 480);
  s.call();
  EXPECT_EQ(s.p.frame[0].y, -2);
  EXPECT_EQ(s.p.frame[1].y, 478);
  for (int i = 0; i < 238; ++i) s.call();
  EXPECT_EQ(s.g.wind.bg_scroll, 0);
}

TEST(Background, PicturesByNumber) {
  struct Case {
    int background;
    Texture picture;
  };
  for (const Case& k : {Case{1, Texture::bg_00}, Case{4, Texture::bg_03}, Case{5, Texture::bg_04},
                        Case{8, Texture::bg_07}}) {
    Sky s;
    s.g.stage.background = k.background;
    s.call();
    ASSERT_EQ(s.p.frame.size(), 1u);
    EXPECT_EQ(s.p.frame[0].handle, s.g.assets.tex(k.picture));
  }
  for (int none : {0, 10, -1}) {
    Sky s;
    s.g.stage.background = none;
    s.call();
    EXPECT_TRUE(s.p.frame.empty()) << none;
  }
}

TEST(Wind, ACycleBlowsLeftThenRightWithThreeGustSounds) {
  Sky s;
  s.g.stage.stage_effect = 1;
  s.g.stage.background = 0;
  int frames = 0;
  float min_drift = 0, max_drift = 0;
  do {
    s.call();
    ++frames;
    min_drift = std::min(min_drift, s.player().drift_x);
    max_drift = std::max(max_drift, s.player().drift_x);
  } while (s.g.wind.wind_state != 0 && frames < 2000);
  // Three passes of 65 frames each way and two pauses of 91 frames; each
  // pause starts in the last frame of its gust, and the gust to the right
  // starts in the last frame of the first pause.
  EXPECT_EQ(frames, 195 + 90 + 194 + 90);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::wind)), 3);
  EXPECT_NEAR(min_drift, -1.365f, 1e-4);
  EXPECT_NEAR(max_drift, 1.365f, 1e-4);
}

// The streak is drawn where the gust stood before this frame's step moved
// it on: a gust to the left shows 640 first, one to the right -640, also in
// the frame a pause hands over to it.
TEST(Wind, TheStreakIsDrawnWhereTheGustStoodBeforeItsStep) {
  Sky s;
  s.g.stage.stage_effect = 1;
  s.g.stage.background = 0;
  std::vector<int> shown;
  for (int frame = 0; frame < 195 + 90 + 1; ++frame) {
    s.call();
    shown.push_back(s.p.frame.empty() ? 9999 : static_cast<int>(s.p.frame[0].x));
  }
  ASSERT_EQ(shown.size(), 286u);
  EXPECT_EQ(shown[0], 640);
  EXPECT_EQ(shown[1], 620);
  EXPECT_EQ(shown[64], -640);
  EXPECT_EQ(shown[65], 640);  // the second pass
  EXPECT_EQ(shown[194], -640);
  EXPECT_EQ(shown[195], 9999);  // the pause draws nothing
  EXPECT_EQ(shown[283], 9999);
  EXPECT_EQ(shown[284], -640);  // the gust to the right starts in the pause's last frame
  EXPECT_EQ(shown[285], -620);
}

TEST(Wind, NoGustBeforePlayIsLiveAndNoPushInAPipe) {
  Sky s;
  s.g.stage.stage_effect = 1;
  s.g.flow.play_state = PlayState::intro;
  s.call();
  EXPECT_EQ(s.g.wind.wind_state, 0);
  s.g.flow.play_state = PlayState::live;
  s.player().pipe_state = 1;
  s.call();
  EXPECT_EQ(s.g.wind.wind_state, 1);
  EXPECT_EQ(s.player().drift_x, 0);
  EXPECT_FALSE(s.p.frame.empty());  // the streak still sweeps
}

TEST(Wind, DriftIsHeldWithinLimitsAndDampedOnEveryStage) {
  Sky s;
  s.player().drift_x = -3;
  s.call();
  EXPECT_FLOAT_EQ(s.player().drift_x, -1.4f * 0.975f);
  s.call();
  EXPECT_FLOAT_EQ(s.player().drift_x, -1.4f * 0.975f * 0.975f);
}

}  // namespace
}  // namespace petrica
