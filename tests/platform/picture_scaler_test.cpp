#include "platform/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace petrica {
namespace {

constexpr uint32_t kUntouched = 0xDEADBEEFu;  // fills the destination's margins

// A picture of w x h pixels with every channel of every pixel different
// from its neighbours', from a fixed seed.
std::vector<uint32_t> noise(int w, int h, uint32_t seed) {
  std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
  uint32_t s = seed;
  for (uint32_t& p : px) {
    s = s * 1664525u + 1013904223u;
    p = s;
  }
  return px;
}

int channel(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

// The destination as the scaler leaves it: dst_w x dst_h pixels inside a
// picture with a margin of `kUntouched` pixels around it (and a longer pitch).
struct Scaled {
  int w, h, margin, pitch_px;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y + margin) * pitch_px + x + margin]; }
  bool margin_untouched() const {
    for (int y = 0; y < h + 2 * margin; ++y) {
      for (int x = 0; x < pitch_px; ++x) {
        const bool inside = y >= margin && y < margin + h && x >= margin && x < margin + w;
        if (!inside && px[static_cast<std::size_t>(y) * pitch_px + x] != kUntouched) return false;
      }
    }
    return true;
  }
};

Scaled scale(const std::vector<uint32_t>& src, int src_w, int src_h, int dst_w, int dst_h) {
  Scaled out{dst_w, dst_h, 3, dst_w + 6 + 5, {}};
  out.px.assign(static_cast<std::size_t>(dst_h + 6) * out.pitch_px, kUntouched);
  PictureScaler scaler;
  scaler.prepare(src_w, src_h, dst_w, dst_h);
  uint32_t* at = out.px.data() + static_cast<std::size_t>(out.margin) * out.pitch_px + out.margin;
  scaler.scale(src.data(), src_w * 4, at, out.pitch_px * 4);
  return out;
}

struct SizeCase {
  const char* name;
  int src_w, src_h, dst_w, dst_h;
};

std::ostream& operator<<(std::ostream& out, const SizeCase& c) { return out << c.name; }

// Whole-number steps: every source pixel becomes a block, exactly.
class WholeStepScaling : public testing::TestWithParam<SizeCase> {};

TEST_P(WholeStepScaling, EverySourcePixelBecomesABlockOfItself) {
  const SizeCase& c = GetParam();
  const std::vector<uint32_t> src = noise(c.src_w, c.src_h, 7);
  PictureScaler probe;
  probe.prepare(c.src_w, c.src_h, c.dst_w, c.dst_h);
  ASSERT_TRUE(probe.whole_steps());
  const Scaled out = scale(src, c.src_w, c.src_h, c.dst_w, c.dst_h);
  const int kx = c.dst_w / c.src_w;
  const int ky = c.dst_h / c.src_h;
  int wrong = 0;
  for (int y = 0; y < c.dst_h; ++y) {
    for (int x = 0; x < c.dst_w; ++x) {
      if (out.at(x, y) != src[static_cast<std::size_t>(y / ky) * c.src_w + x / kx]) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(out.margin_untouched());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WholeStepScaling,
    testing::Values(SizeCase{"same_size_is_a_copy", 5, 3, 5, 3}, SizeCase{"twice", 5, 3, 10, 6},
                    SizeCase{"three_times", 5, 3, 15, 9}, SizeCase{"wider_than_tall_steps", 4, 3, 16, 6},
                    SizeCase{"game_picture_twice_for_1920x1080", 640, 480, 1280, 960}),
    [](const auto& info) { return std::string(info.param.name); });

// Any other size is drawn smoothly: each pixel mixes the four source pixels
// around its centre, the centres of both grids' corners lining up.
class SmoothScaling : public testing::TestWithParam<SizeCase> {};

// Bilinear scaling worked out in floating point, edge pixels repeated.
double reference(const std::vector<uint32_t>& src, int src_w, int src_h, double sx, double sy, int c) {
  auto px = [&](int x, int y) {
    x = std::clamp(x, 0, src_w - 1);
    y = std::clamp(y, 0, src_h - 1);
    return channel(src[static_cast<std::size_t>(y) * src_w + x], c);
  };
  const double fx = std::floor(sx);
  const double fy = std::floor(sy);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const double ax = sx - fx;
  const double ay = sy - fy;
  return (px(x0, y0) * (1 - ax) + px(x0 + 1, y0) * ax) * (1 - ay) +
         (px(x0, y0 + 1) * (1 - ax) + px(x0 + 1, y0 + 1) * ax) * ay;
}

TEST_P(SmoothScaling, MatchesBilinearScalingWithinTheWeightsPrecision) {
  const SizeCase& c = GetParam();
  const std::vector<uint32_t> src = noise(c.src_w, c.src_h, 11);
  PictureScaler probe;
  probe.prepare(c.src_w, c.src_h, c.dst_w, c.dst_h);
  ASSERT_FALSE(probe.whole_steps());
  const Scaled out = scale(src, c.src_w, c.src_h, c.dst_w, c.dst_h);
  // Each axis's weight is in 128ths, rounded down (up to 2 levels of 255 off
  // per axis), and the sum is truncated (1 more).
  constexpr double kTolerance = 5.0;
  double worst = 0;
  for (int y = 0; y < c.dst_h; ++y) {
    for (int x = 0; x < c.dst_w; ++x) {
      const double sx = std::clamp((x + 0.5) * c.src_w / c.dst_w - 0.5, 0.0, c.src_w - 1.0);
      const double sy = std::clamp((y + 0.5) * c.src_h / c.dst_h - 0.5, 0.0, c.src_h - 1.0);
      for (int ch = 0; ch < 4; ++ch) {
        worst = std::max(worst, std::abs(channel(out.at(x, y), ch) - reference(src, c.src_w, c.src_h, sx, sy, ch)));
      }
    }
  }
  EXPECT_LE(worst, kTolerance);
  EXPECT_TRUE(out.margin_untouched());
  // Enlarged, the corners show the source's corners as they are.
  if (c.dst_w >= c.src_w && c.dst_h >= c.src_h) {
    EXPECT_EQ(out.at(0, 0), src.front());
    EXPECT_EQ(out.at(c.dst_w - 1, c.dst_h - 1), src.back());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SmoothScaling,
    testing::Values(SizeCase{"enlarged_by_a_fraction", 7, 5, 19, 13}, SizeCase{"enlarged_by_1_6", 10, 5, 16, 8},
                    SizeCase{"reduced", 9, 7, 4, 3}, SizeCase{"one_axis_whole_one_not", 4, 4, 8, 6},
                    SizeCase{"odd_output_width", 6, 4, 7, 5}, SizeCase{"single_source_column", 1, 3, 4, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothScaling, AFlatPictureStaysExactlyItsColour) {
  const std::vector<uint32_t> src(static_cast<std::size_t>(32) * 24, 0xFF7F3A01u);
  const Scaled out = scale(src, 32, 24, 51, 38);
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) ASSERT_EQ(out.at(x, y), 0xFF7F3A01u) << x << "," << y;
  }
}

// The game's picture filling common screens: every pixel is exactly the
// weighted sum of its four source pixels in 128ths, truncated once, whichever
// instructions the processor offers.
TEST(SmoothScaling, FullScreenSizesAreTheExactSumsOfTheTaps) {
  const std::vector<uint32_t> src = noise(640, 480, 5);
  for (const auto& [dst_w, dst_h] : {std::pair{1024, 768}, {1440, 1080}, {1021, 767}, {643, 481}}) {
    const Scaled out = scale(src, 640, 480, dst_w, dst_h);
    const auto columns = PictureScaler::smooth_taps(640, dst_w);
    const auto rows = PictureScaler::smooth_taps(480, dst_h);
    int wrong = 0;
    for (int y = 0; y < dst_h; ++y) {
      const auto& r = rows[static_cast<std::size_t>(y)];
      for (int x = 0; x < dst_w; ++x) {
        const auto& col = columns[static_cast<std::size_t>(x)];
        uint32_t want = 0;
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int dx, int dy) { return channel(src[(r.index + dy) * 640 + col.index + dx], c); };
          const int top = at(0, 0) * (128 - col.weight) + at(1, 0) * col.weight;
          const int bottom = at(0, 1) * (128 - col.weight) + at(1, 1) * col.weight;
          want |= static_cast<uint32_t>((top * (128 - r.weight) + bottom * r.weight) >> 14) << (8 * c);
        }
        if (out.at(x, y) != want && ++wrong <= 3) {
          ADD_FAILURE() << dst_w << "x" << dst_h << " at " << x << "," << y << ": " << out.at(x, y) << " not " << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << dst_w << "x" << dst_h;
    EXPECT_TRUE(out.margin_untouched()) << dst_w << "x" << dst_h;
  }
}

TEST(SmoothScaling, TapsStayInsideTheSourceAndMoveForward) {
  for (const auto& [src_n, dst_n] : {std::pair{640, 1024}, {640, 1440}, {480, 768}, {480, 1080}, {640, 213}}) {
    const auto taps = PictureScaler::smooth_taps(src_n, dst_n);
    ASSERT_EQ(static_cast<int>(taps.size()), dst_n);
    for (std::size_t i = 0; i < taps.size(); ++i) {
      ASSERT_GE(taps[i].index, 0);
      ASSERT_LE(taps[i].index, src_n - 2);
      ASSERT_GE(taps[i].weight, 0);
      ASSERT_LE(taps[i].weight, 128);
      if (i > 0) {
        ASSERT_GE(taps[i].index * 128 + taps[i].weight, taps[i - 1].index * 128 + taps[i - 1].weight);
      }
    }
  }
}

}  // namespace
}  // namespace petrica
