/*
 * Blends one picture over another row by row, either with the source's own alpha or with that
 * alpha reduced by an opacity. The public functions choose between the AVX2 rows and the narrower
 * ones once per call; wide loops pass their leftover pixels to narrower code, ending in the
 * single-pixel functions. One row can therefore go through several versions of the same formula,
 * so a change to the rounding in one has to be made in all of them.
 */
#include "platform/picture_blits.h"

#include "platform/simd.h"

namespace petrica {
namespace {

const uint32_t* row_at(const uint32_t* base, int pitch, int y) {
  // The pitch counts bytes, so the step is made on a byte pointer; widening it first keeps pitch *
  // y from overflowing int.
  return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(base) +
                                           static_cast<std::ptrdiff_t>(pitch) * y);
}

uint32_t* row_at(uint32_t* base, int pitch, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(base) + static_cast<std::ptrdiff_t>(pitch) * y);
}

uint32_t blend_one(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  // These two cases cannot be left to the formula: shifting by 8 divides by 256, so a channel of
  // 255 at full weight would come out as 254.
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sc = (s >> shift) & 255;
    const uint32_t dc = (d >> shift) & 255;
    const uint32_t m = shift == 24 ? 255 : a;  // the alpha channel takes the source's at full weight
    // With alpha 128, source 200 over target 100 gives (25600 >> 8) + (12700 >> 8) = 100 + 49 =
    // 149. The weights add up to 255, so a sum stays below 256 and cannot spill into the next
    // channel.
    out |= (((sc * m) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

uint32_t blend_one_faded(uint32_t s, uint32_t d, uint32_t opacity) {
  // Alpha 200 at opacity 128 becomes 100; source 200 over target 100 is then 78 + 60 = 138. Each
  // division rounds down by itself, so merging them would change the result. An alpha of 0 here
  // gives back the target exactly, so no shortcut is needed.
  const uint32_t a = (s >> 24) * opacity / 255;
  uint32_t out = (a + (255 - a) * (d >> 24) / 255) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t sc = ((s >> shift) & 255) * a / 255;
    out |= (sc + (255 - a) * ((d >> shift) & 255) / 255) << shift;
  }
  return out;
}

#if defined(__SSE2__)

// x / 255 for 0 <= x <= 255 * 255, in each 16-bit lane.
__m128i div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639 /* 0x8081 */)), 7); }

// Each pixel's alpha in all four of its 16-bit lanes.
__m128i alpha_lanes(__m128i px16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF); }

void blend_row(const uint32_t* s, uint32_t* d, int w) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  // OR-ed into the weights, this makes the alpha lane's weight 255 whatever the alpha is, as m
  // does in blend_one; the colour lanes keep the alpha.
  const __m128i alpha_lane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i all = _mm_set1_epi16(255);
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    const __m128i a32 = _mm_srli_epi32(sp, 24);
    const __m128i clear = _mm_cmpeq_epi32(a32, zero);
    // Four fully transparent pixels leave the target as it is, so it is neither read nor written.
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    const __m128i solid = _mm_cmpeq_epi32(a32, opaque);
    __m128i out;
    if (_mm_movemask_epi8(solid) == 0xFFFF) {
      out = sp;
    } else {
      auto mix = [&](__m128i s16, __m128i d16) {
        const __m128i a16 = alpha_lanes(s16);
        const __m128i from_s = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a16, alpha_lane)), 8);
        // For values 0 to 255, XOR with 255 is the same as 255 - a. The products reach at most
        // 65025, which fits an unsigned 16-bit lane, so the low half is the whole product and the
        // shift must be the logical one.
        const __m128i from_d = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a16, all)), 8);
        return _mm_add_epi16(from_s, from_d);
      };
      const __m128i lo = mix(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
      const __m128i hi = mix(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
      const __m128i mixed = _mm_packus_epi16(lo, hi);
      // In a mixed group the formula ran on all four pixels, so the solid ones are put back from
      // the source and the clear ones from the target, matching the shortcuts in blend_one.
      out = _mm_or_si128(_mm_and_si128(solid, sp), _mm_andnot_si128(solid, mixed));
      out = _mm_or_si128(_mm_and_si128(clear, dp), _mm_andnot_si128(clear, out));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
  }
  for (; x < w; ++x) d[x] = blend_one(s[x], d[x]);
}

void blend_row_faded(const uint32_t* s, uint32_t* d, int w, int opacity) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i m16 = _mm_set1_epi16(static_cast<short>(opacity));
  // Unlike the mask of the same name in blend_row, this one is all ones: it selects lanes and is
  // not a weight.
  const __m128i alpha_lane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i all = _mm_set1_epi16(255);
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero)) == 0xFFFF) continue;
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    auto mix = [&](__m128i s16, __m128i d16) {
      const __m128i a = div255(_mm_mullo_epi16(alpha_lanes(s16), m16));
      __m128i premultiplied = div255(_mm_mullo_epi16(s16, a));
      // Premultiplying also scaled the alpha lane by itself; the faded alpha goes there instead,
      // since the formula adds it unscaled.
      premultiplied = _mm_or_si128(_mm_andnot_si128(alpha_lane, premultiplied), _mm_and_si128(alpha_lane, a));
      return _mm_add_epi16(premultiplied, div255(_mm_mullo_epi16(d16, _mm_xor_si128(a, all))));
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
  }
  for (; x < w; ++x) d[x] = blend_one_faded(s[x], d[x], static_cast<uint32_t>(opacity));
}

#if defined(PETRICA_AVX2_PATH)
// The same rows eight pixels at a time, on processors that have AVX2.
// Unpacking and packing stay within 128-bit halves, so the pixels keep their order.
PETRICA_AVX2_INLINE __m256i alpha_lanes_avx2(__m256i px16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px16, 0xFF), 0xFF);
}

PETRICA_AVX2_INLINE __m256i mix_avx2(__m256i s16, __m256i d16) {
  const __m256i alpha_lane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  const __m256i a16 = alpha_lanes_avx2(s16);
  const __m256i from_s = _mm256_srli_epi16(_mm256_mullo_epi16(s16, _mm256_or_si256(a16, alpha_lane)), 8);
  const __m256i from_d = _mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_xor_si256(a16, _mm256_set1_epi16(255))), 8);
  return _mm256_add_epi16(from_s, from_d);
}

PETRICA_AVX2 void blend_row_avx2(const uint32_t* s, uint32_t* d, int w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(255);
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    const __m256i a32 = _mm256_srli_epi32(sp, 24);
    const __m256i clear = _mm256_cmpeq_epi32(a32, zero);
    // The mask has one bit for each of the 32 bytes, so all set reads as -1 in an int.
    if (_mm256_movemask_epi8(clear) == -1) continue;
    const __m256i solid = _mm256_cmpeq_epi32(a32, opaque);
    // Eight solid pixels are stored straight from the source, without reading the target.
    __m256i out = sp;
    if (_mm256_movemask_epi8(solid) != -1) {
      const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
      const __m256i mixed = _mm256_packus_epi16(mix_avx2(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero)),
                                                mix_avx2(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero)));
      // The order of these two does not matter, as no pixel is both solid and clear.
      out = _mm256_blendv_epi8(mixed, sp, solid);
      out = _mm256_blendv_epi8(out, dp, clear);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
  }
  // Up to seven pixels are left; blend_row takes four at once if it can and the rest singly.
  if (x < w) blend_row(s + x, d + x, w - x);
}

PETRICA_AVX2_INLINE __m256i div255_avx2(__m256i x) {
  // Read as unsigned, the constant is 32897; the high half of the product shifted by 7 more is a
  // shift by 23 in all. So 254 gives 0, 255 gives 1 and 65025 gives 255.
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(-32639 /* 0x8081 */)), 7);
}

PETRICA_AVX2_INLINE __m256i mix_faded_avx2(__m256i s16, __m256i d16, __m256i m16) {
  const __m256i alpha_lane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
  const __m256i a = div255_avx2(_mm256_mullo_epi16(alpha_lanes_avx2(s16), m16));
  __m256i premultiplied = div255_avx2(_mm256_mullo_epi16(s16, a));
  premultiplied = _mm256_blendv_epi8(premultiplied, a, alpha_lane);
  return _mm256_add_epi16(premultiplied,
                          div255_avx2(_mm256_mullo_epi16(d16, _mm256_xor_si256(a, _mm256_set1_epi16(255)))));
}

PETRICA_AVX2 void blend_row_faded_avx2(const uint32_t* s, uint32_t* d, int w, int opacity) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i m16 = _mm256_set1_epi16(static_cast<short>(opacity));
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    // Tests the source's alpha before fading. Pixels that only fade to 0 go through the sums and
    // come out equal to the target.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(sp, 24), zero)) == -1) continue;
    const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
    const __m256i out = _mm256_packus_epi16(
        mix_faded_avx2(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), m16),
        mix_faded_avx2(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), m16));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
  }
  if (x < w) blend_row_faded(s + x, d + x, w - x, opacity);
}
#endif

#else

// Without SSE2 the single-pixel functions do the whole row, with the same result.
void blend_row(const uint32_t* s, uint32_t* d, int w) {
  for (int x = 0; x < w; ++x) d[x] = blend_one(s[x], d[x]);
}

void blend_row_faded(const uint32_t* s, uint32_t* d, int w, int opacity) {
  for (int x = 0; x < w; ++x) d[x] = blend_one_faded(s[x], d[x], static_cast<uint32_t>(opacity));
}

#endif

}  // namespace

void blend_over(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch, int w, int h) {
#if defined(PETRICA_AVX2_PATH)
  if (cpu_has_avx2()) {
    for (int y = 0; y < h; ++y) blend_row_avx2(row_at(src, src_pitch, y), row_at(dst, dst_pitch, y), w);
    return;
  }
#endif
  for (int y = 0; y < h; ++y) blend_row(row_at(src, src_pitch, y), row_at(dst, dst_pitch, y), w);
}

// An opacity within the range given in the header keeps alpha * opacity at 64770 or less, inside
// the 16-bit lanes of the row functions; it is not checked here.
void blend_over_faded(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch, int w, int h,
                      int opacity) {
#if defined(PETRICA_AVX2_PATH)
  if (cpu_has_avx2()) {
    for (int y = 0; y < h; ++y) {
      blend_row_faded_avx2(row_at(src, src_pitch, y), row_at(dst, dst_pitch, y), w, opacity);
    }
    return;
  }
#endif
  for (int y = 0; y < h; ++y) {
    blend_row_faded(row_at(src, src_pitch, y), row_at(dst, dst_pitch, y), w, opacity);
  }
}

}  // namespace petrica
