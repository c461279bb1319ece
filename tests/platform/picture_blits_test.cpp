/*
 * Runs blend_over and blend_over_faded on noise pictures and compares every target pixel with slow
 * references written one channel at a time. Pixels are 32 bits with alpha in the top byte. The
 * rectangle drawn sits inside a larger target, so a write outside it is caught as well. A last
 * test uses results worked out by hand.
 */
#include "platform/picture_blits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace petrica {
namespace {

constexpr uint32_t kMargin = 0x5A5A5A5Au;  // fills the target outside the rectangle drawn

// Pixels from a fixed seed; every fourth fully clear and every fourth fully
// solid, so runs of each appear among the partly transparent ones.
std::vector<uint32_t> blit_noise(int n, uint32_t seed) {
  std::vector<uint32_t> px(static_cast<std::size_t>(n));
  uint32_t s = seed;
  for (uint32_t& p : px) {
    s = s * 1664525u + 1013904223u;
    p = s;
    // Two bits of the number choose the kind, and only the alpha byte is changed, so clear pixels
    // keep colours that must not leak into the result.
    switch ((s >> 13) % 4) {
      case 0: p &= 0x00FFFFFFu; break;
      case 1: p |= 0xFF000000u; break;
      default: break;
    }
  }
  return px;
}

// The arithmetic of SDL's software renderer, one channel at a time.
uint32_t blend_reference(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  // Both ends need their own return, as the shifts below lose a level: 200 * 255 >> 8 is 199, not
  // 200.
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const uint32_t sc = (s >> (8 * c)) & 255;
    const uint32_t dc = (d >> (8 * c)) & 255;
    // Alpha is weighted by 255 instead of by itself. The two terms add up to 254 at most, so no
    // channel carries into the next.
    out |= (((sc * (c == 3 ? 255 : a)) >> 8) + ((dc * (255 - a)) >> 8)) << (8 * c);
  }
  return out;
}

// The opacity scales the alpha first, and the colours are then scaled by that reduced alpha. Each
// division truncates by itself, so merging them would change results. At opacity 1 an alpha of 255
// stays 1 but 254 becomes 0; at opacity 0 the target comes out as it was.
uint32_t faded_reference(uint32_t s, uint32_t d, uint32_t m) {
  const uint32_t a = (s >> 24) * m / 255;
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const uint32_t sc = c == 3 ? a : ((s >> (8 * c)) & 255) * a / 255;
    out |= (sc + (255 - a) * ((d >> (8 * c)) & 255) / 255) << (8 * c);
  }
  return out;
}

struct BlitCase {
  const char* name;
  int w, h;
  int opacity;  // 255: blend_over
};

std::ostream& operator<<(std::ostream& os, const BlitCase& c) { return os << c.name; }

class PictureBlits : public testing::TestWithParam<BlitCase> {};

TEST_P(PictureBlits, EveryPixelIsTheRenderersAndNothingOutsideTheRectangleChanges) {
  const BlitCase& c = GetParam();
  // Both pictures wider than the rectangle, the rectangle not at their start.
  const int src_pitch_px = c.w + 3;
  // The surplus differs from the source's, so mixing up the two pitches shows.
  const int dst_pitch_px = c.w + 7;
  const std::vector<uint32_t> src = blit_noise(src_pitch_px * (c.h + 1), 7);
  const std::vector<uint32_t> before = blit_noise(dst_pitch_px * (c.h + 2), 11);
  std::vector<uint32_t> dst(before.size(), kMargin);
  for (int y = 1; y <= c.h; ++y) {
    for (int x = 2; x < 2 + c.w; ++x) dst[y * dst_pitch_px + x] = before[y * dst_pitch_px + x];
  }
  // The source starts at row 1, column 1 and the target at row 1, column 2, hence the x - 1 when
  // the source is read below.
  const uint32_t* from = src.data() + src_pitch_px + 1;
  uint32_t* to = dst.data() + dst_pitch_px + 2;
  if (c.opacity == 255) {
    blend_over(from, src_pitch_px * 4, to, dst_pitch_px * 4, c.w, c.h);
  } else {
    blend_over_faded(from, src_pitch_px * 4, to, dst_pitch_px * 4, c.w, c.h, c.opacity);
  }
  int wrong = 0;
  for (int y = 0; y < c.h + 2; ++y) {
    for (int x = 0; x < dst_pitch_px; ++x) {
      const bool inside = y >= 1 && y <= c.h && x >= 2 && x < 2 + c.w;
      uint32_t want = kMargin;
      if (inside) {
        const uint32_t s = src[y * src_pitch_px + x - 1];
        const uint32_t d = before[y * dst_pitch_px + x];
        want = c.opacity == 255 ? blend_reference(s, d) : faded_reference(s, d, static_cast<uint32_t>(c.opacity));
      }
      // The count goes up for every wrong pixel, but only the first three are printed.
      if (dst[y * dst_pitch_px + x] != want && ++wrong <= 3) {
        ADD_FAILURE() << "at (" << x << ", " << y << ") " << std::hex << dst[y * dst_pitch_px + x] << " not " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The odd widths leave pixels over after any grouping by two or four.
INSTANTIATE_TEST_SUITE_P(Cases, PictureBlits,
                         testing::Values(BlitCase{"WholeScreen", 640, 480, 255}, BlitCase{"OnePixel", 1, 1, 255},
                                         BlitCase{"OddWidth", 37, 5, 255}, BlitCase{"ThreeWide", 3, 9, 255},
                                         BlitCase{"FadedWholeScreen", 640, 480, 128},
                                         BlitCase{"FadedBarelyThere", 33, 7, 1},
                                         BlitCase{"FadedAlmostSolid", 45, 6, 254},
                                         BlitCase{"FadedToNothing", 19, 4, 0}),
                         testing::PrintToStringParamName());

// A few pixels worked out by hand, so the reference above is pinned too.
TEST(PictureBlits, HalfTransparentRedOverBlueAndTheFadesBlackOverlay) {
  uint32_t d = 0xFF0000FFu;
  // The temporary vector lives until the end of the full statement, so its data stays valid during
  // the call.
  blend_over(std::vector<uint32_t>{0x80FF0000u}.data(), 4, &d, 4, 1, 1);
  EXPECT_EQ(d, 0xFD7F007Eu);  // red 255*128>>8, blue 255*127>>8, alpha 127 + 126
  uint32_t grey = 0xFFC8C8C8u;
  blend_over_faded(std::vector<uint32_t>{0xFF000000u}.data(), 4, &grey, 4, 1, 1, 100);
  EXPECT_EQ(grey, 0xFF797979u);  // 200 * 155 / 255 = 121
  uint32_t black = 0xFF000000u;
  blend_over_faded(std::vector<uint32_t>{0xFFFFFFFFu}.data(), 4, &black, 4, 1, 1, 128);
  EXPECT_EQ(black, 0xFF808080u);
  uint32_t kept = 0x12345678u;
  blend_over(std::vector<uint32_t>{0x00FFFFFFu}.data(), 4, &kept, 4, 1, 1);
  EXPECT_EQ(kept, 0x12345678u);
}

}  // namespace
}  // namespace petrica
