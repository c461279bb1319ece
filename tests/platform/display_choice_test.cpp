/*
 * Checks what the scaling key switches to and when the picture fills the window. The next scaling
 * depends on the window's size as well as on the present setting, because automatic counts as
 * whichever of the two it shows there. At 1280x960 it shows sharp, so the key gives fill; at
 * 1000x1000 it is the other way round.
 */
#include "platform/display_choice.h"

#include <gtest/gtest.h>

namespace petrica {
namespace {

struct ScalingCase {
  const char* name;
  Scaling now;
  int w, h;  // the window's output, px
  Scaling next;
};

std::ostream& operator<<(std::ostream& out, const ScalingCase& c) { return out << c.name; }

class ScalingKey : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(ScalingKey, SwitchesBetweenSharpAndFillFromWhatShows) {
  const ScalingCase& k = GetParam();
  EXPECT_EQ(next_scaling(k.now, k.w, k.h), k.next);
  // From automatic, the second press gives the opposite of the first and not automatic again:
  // 1280x960 goes to fill, then to sharp.
  EXPECT_EQ(next_scaling(next_scaling(k.now, k.w, k.h), k.w, k.h) == Scaling::sharp,
            k.next == Scaling::fill)
      << "a second press goes back";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalingKey,
    ::testing::Values(ScalingCase{"SharpToFill", Scaling::sharp, 1920, 1080, Scaling::fill},
                      ScalingCase{"FillToSharp", Scaling::fill, 1920, 1080, Scaling::sharp},
                      ScalingCase{"AutoShowingSharpToFill", Scaling::automatic, 1280, 960, Scaling::fill},
                      ScalingCase{"AutoShowingFillToSharp", Scaling::automatic, 1000, 1000, Scaling::sharp},
                      ScalingCase{"FillInASmallWindowToSharp", Scaling::fill, 500, 400, Scaling::sharp}),
    [](const ::testing::TestParamInfo<ScalingCase>& info) { return std::string(info.param.name); });

TEST(ScalingKey, AWindowSmallerThanThePictureIsAlwaysFilled) {
  EXPECT_TRUE(fills_output(Scaling::sharp, 500, 400));
  EXPECT_FALSE(fills_output(Scaling::sharp, 1920, 1080));
  EXPECT_FALSE(fills_output(Scaling::automatic, 1280, 960));
  EXPECT_TRUE(fills_output(Scaling::automatic, 1000, 1000));
}

}  // namespace
}  // namespace petrica
