/*
 * Checks the two screen fades by running them against a fake platform and reading the black
 * picture's opacity back from the presented frames. The black texture gets a known handle, the
 * fade runs to its end in one call, and the recorded draws are then reduced to a list of opacities
 * in frame order. Further cases interrupt a fade with Esc or a closing window and check how
 * control comes back.
 */
#include "app/fades.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

// No other picture in these frames may share this handle, because overlay_params finds the overlay
// by the number alone.
constexpr int kBlack = 7;

// The overlay parameter of every presented frame (the black picture's blend).
std::vector<int> overlay_params(const test::FakePlatform& p) {
  std::vector<int> out;
  for (const auto& f : p.presented_frames) {
    for (const auto& c : f) {
      if (c.kind == test::CallKind::image && c.handle == kBlack) {
        EXPECT_EQ(c.blend, BlendMode::alpha);
        EXPECT_TRUE(c.transparent);
        out.push_back(c.blend_param);
      }
    }
  }
  return out;
}

struct FadeCase {
  const char* name;
  void (*fade)(Game&);
  int first, second, last;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeTest : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeTest, RunsEightySixFramesWithTheOverlayParameters) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  g.assets.textures[static_cast<int>(Texture::black)] = kBlack;
  GetParam().fade(g);
  const auto params = overlay_params(p);
  // Must be fatal, since the lines below index up to 85.
  ASSERT_EQ(params.size(), 86u);
  // The opacity moves by 3 a frame: fading out gives 4 + 3 * i, fading in 252 - 3 * i. Fading in
  // reaches 0 at index 84, so index 85 would be -3 without the clamp.
  EXPECT_EQ(params[0], GetParam().first);
  EXPECT_EQ(params[1], GetParam().second);
  EXPECT_EQ(params[85], GetParam().last);  // clamped by the platform
}

INSTANTIATE_TEST_SUITE_P(Both, FadeTest,
                         ::testing::Values(FadeCase{"out", fade_out, 4, 7, 255},
                                           FadeCase{"in", fade_in, 252, 249, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fade, OutEndsWithTwoFullyBlackFrames) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  g.assets.textures[static_cast<int>(Texture::black)] = kBlack;
  fade_out(g);
  const auto params = overlay_params(p);
  // 4 + 3 * 83 is 253; the next two steps would be 256 and 259 and are held at 255.
  EXPECT_EQ(params[83], 253);
  EXPECT_EQ(params[84], 255);
  EXPECT_EQ(params[85], 255);
}

TEST(Fade, EscHeldStopsAtOnceAndEndsTheProgramNormally) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  p.held_keys.insert(key::kEscape);
  try {
    fade_in(g);
    FAIL() << "Esc must end the program";
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitNormal);
  }
  // Esc is looked at before the first frame is presented.
  EXPECT_EQ(p.presents, 0);
}

TEST(Fade, ClosingWindowStopsTheFadeAndReturns) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  p.close_after_messages = 10;
  fade_out(g);
  EXPECT_EQ(p.presents, 10);
}

TEST(Fade, LeavesBlendModeNone) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  fade_in(g);
  p.clear_screen();
  // No blend mode is set for this box, so its recorded call shows the one the fade left behind.
  p.draw_box(0, 0, 1, 1, {}, true);
  EXPECT_EQ(p.frame[0].blend, BlendMode::none);
}

}  // namespace
}  // namespace petrica
