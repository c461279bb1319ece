#include "platform/picture_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/simd.h"

namespace petrica {
namespace {

constexpr int kWeightBits = 7;              // bilinear weights are 0..128
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kFixedBits = 16;              // source positions in 16.16 fixed point

const uint8_t* row_at(const uint32_t* base, int pitch, int y) {
  return reinterpret_cast<const uint8_t*>(base) + static_cast<std::ptrdiff_t>(pitch) * y;
}

uint32_t* row_at(uint32_t* base, int pitch, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(base) + static_cast<std::ptrdiff_t>(pitch) * y);
}

// One source row blended across: for each output column its two source
// pixels, channel by channel a * (128 - w) + b * w, kept at full precision
// (at most 255 * 128) for the vertical step.
void blend_across(const uint8_t* row, const PictureScaler::Tap* taps, const uint16_t* weights, int n, int src_w,
                  uint16_t* out) {
  int x = 0;
#if defined(__SSE2__)
  if (src_w >= 2) {  // two pixels are read at once
    const __m128i zero = _mm_setzero_si128();
    auto one = [&](int i) {
      const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * taps[i].index));
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8 * i));
      const __m128i m = _mm_mullo_epi16(_mm_unpacklo_epi8(pair, zero), w);
      return _mm_add_epi16(m, _mm_srli_si128(m, 8));
    };
    for (; x + 2 <= n; x += 2) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_unpacklo_epi64(one(x), one(x + 1)));
    }
  }
#endif
  for (; x < n; ++x) {
    const uint8_t* a = row + 4 * taps[x].index;
    const uint8_t* b = src_w >= 2 ? a + 4 : a;
    const int w = taps[x].weight;
    for (int c = 0; c < 4; ++c) out[4 * x + c] = static_cast<uint16_t>(a[c] * (kWeightOne - w) + b[c] * w);
  }
}

// Two blended rows mixed down into an output row: a * (128 - w) + b * w,
// then the 14 bits of the two weights dropped.
void blend_down(const uint16_t* a, const uint16_t* b, int weight, int n, uint32_t* out) {
  const int lanes = 4 * n;
  int i = 0;
#if defined(__SSE2__)
  const __m128i w = _mm_set1_epi32((kWeightOne - weight) | weight << 16);
  auto mix = [&](__m128i pa, __m128i pb) {
    const __m128i lo = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(pa, pb), w), 2 * kWeightBits);
    const __m128i hi = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(pa, pb), w), 2 * kWeightBits);
    return _mm_packs_epi32(lo, hi);
  };
  for (; i + 16 <= lanes; i += 16) {
    const __m128i first = mix(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
    const __m128i second = mix(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + 8)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i / 4), _mm_packus_epi16(first, second));
  }
#endif
  auto* bytes = reinterpret_cast<uint8_t*>(out);
  for (; i < lanes; ++i) {
    bytes[i] = static_cast<uint8_t>((a[i] * (kWeightOne - weight) + b[i] * weight) >> (2 * kWeightBits));
  }
}

#if defined(PETRICA_AVX2_PATH)
// The same two steps eight lanes wider, on processors that have AVX2; the
// same sums, so the same picture.

// Two output pixels: both pairs of source pixels widened, weighted, and each pair summed.
PETRICA_AVX2_INLINE __m256i across_two(const uint8_t* row, const PictureScaler::Tap* taps, const uint16_t* weights,
                                int i) {
  const __m128i pairs =
      _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * taps[i].index)),
                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * taps[i + 1].index)));
  const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 8 * i));
  const __m256i m = _mm256_mullo_epi16(_mm256_cvtepu8_epi16(pairs), w);
  return _mm256_add_epi16(m, _mm256_srli_si256(m, 8));
}

PETRICA_AVX2 void blend_across_avx2(const uint8_t* row, const PictureScaler::Tap* taps, const uint16_t* weights,
                                    int n, int src_w, uint16_t* out) {
  int x = 0;
  if (src_w >= 2) {
    for (; x + 4 <= n; x += 4) {
      // Lanes hold pixels x, x + 2 | x + 1, x + 3; put them in order.
      const __m256i mixed =
          _mm256_unpacklo_epi64(across_two(row, taps, weights, x), across_two(row, taps, weights, x + 2));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * x), _mm256_permute4x64_epi64(mixed, 0xD8));
    }
  }
  if (x < n) blend_across(row, taps + x, weights + 8 * x, n - x, src_w, out + 4 * x);
}

PETRICA_AVX2_INLINE __m256i down_sixteen(__m256i pa, __m256i pb, __m256i w) {
  const __m256i lo = _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(pa, pb), w), 2 * kWeightBits);
  const __m256i hi = _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(pa, pb), w), 2 * kWeightBits);
  return _mm256_packs_epi32(lo, hi);
}

PETRICA_AVX2 void blend_down_avx2(const uint16_t* a, const uint16_t* b, int weight, int n, uint32_t* out) {
  const int lanes = 4 * n;
  int i = 0;
  const __m256i w = _mm256_set1_epi32((kWeightOne - weight) | weight << 16);
  // The output goes to the display, not back to us: written past the caches,
  // from the first pixel on a 32-byte boundary.
  const int lead = std::min(n, static_cast<int>((32 - reinterpret_cast<uintptr_t>(out) % 32) % 32 / 4));
  if (reinterpret_cast<uintptr_t>(out) % 4 == 0 && lead > 0) {
    blend_down(a, b, weight, lead, out);
    i = 4 * lead;
  }
  const bool aligned = (reinterpret_cast<uintptr_t>(out + i / 4) % 32) == 0;
  for (; i + 32 <= lanes; i += 32) {
    const __m256i first = down_sixteen(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i)),
                                       _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i)), w);
    const __m256i second = down_sixteen(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i + 16)),
                                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 16)), w);
    // Packing works within 128-bit halves: the quarters come out 0, 2, 1, 3.
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
    if (aligned) {
      _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i / 4), bytes);
    } else {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i / 4), bytes);
    }
  }
  if (i < lanes) blend_down(a + i, b + i, weight, n - i / 4, out + i / 4);
}
#endif

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::smooth_taps(int src_n, int dst_n) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(dst_n, 0)));
  if (src_n < 2 || dst_n < 1) return taps;  // one source pixel: every tap reads it whole
  // The source step per output pixel, and the first output pixel's centre
  // taken back to the source grid (half a step, rounded, less half a pixel).
  const int64_t step = (static_cast<int64_t>(src_n) << kFixedBits) / dst_n;
  const int64_t start = (step + 1) / 2 - (int64_t{1} << (kFixedBits - 1));
  for (int i = 0; i < dst_n; ++i) {
    const int64_t pos = start + step * i;
    Tap& t = taps[static_cast<std::size_t>(i)];
    if (pos < 0) {
      t = {0, 0};  // before the first centre: the edge pixel
    } else if ((pos >> kFixedBits) > src_n - 2) {
      t = {src_n - 2, kWeightOne};  // past the last centre: the edge pixel
    } else {
      t = {static_cast<int>(pos >> kFixedBits),
           static_cast<int>((pos >> (kFixedBits - kWeightBits)) & (kWeightOne - 1))};
    }
  }
  return taps;
}

void PictureScaler::prepare(int src_w, int src_h, int dst_w, int dst_h) {
  if (src_w == src_w_ && src_h == src_h_ && dst_w == dst_w_ && dst_h == dst_h_) return;
  src_w_ = src_w;
  src_h_ = src_h;
  dst_w_ = dst_w;
  dst_h_ = dst_h;
  whole_ = src_w > 0 && src_h > 0 && dst_w >= src_w && dst_h >= src_h && dst_w % src_w == 0 && dst_h % src_h == 0;
  columns_.clear();
  rows_.clear();
  column_weights_.clear();
  across_rows_.clear();
  if (whole_) {
    kx_ = dst_w / src_w;
    ky_ = dst_h / src_h;
    return;
  }
  columns_ = smooth_taps(src_w, dst_w);
  rows_ = smooth_taps(src_h, dst_h);
  // Per column the weights of its two pixels, once for each channel.
  column_weights_.resize(columns_.size() * 8);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    for (int c = 0; c < 4; ++c) {
      column_weights_[8 * i + c] = static_cast<uint16_t>(kWeightOne - columns_[i].weight);
      column_weights_[8 * i + 4 + c] = static_cast<uint16_t>(columns_[i].weight);
    }
  }
  across_rows_.assign(static_cast<std::size_t>(dst_w) * 4 * 2, 0);
}

void PictureScaler::scale(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch) {
  if (dst_w_ <= 0 || dst_h_ <= 0 || src_w_ <= 0 || src_h_ <= 0) return;
  if (whole_) {
    scale_whole(src, src_pitch, dst, dst_pitch);
  } else {
    scale_smooth(src, src_pitch, dst, dst_pitch);
  }
}

void PictureScaler::scale_whole(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch) const {
  const std::size_t row_bytes = static_cast<std::size_t>(dst_w_) * 4;
  for (int sy = 0; sy < src_h_; ++sy) {
    const auto* in = reinterpret_cast<const uint32_t*>(row_at(src, src_pitch, sy));
    uint32_t* out = row_at(dst, dst_pitch, sy * ky_);
    if (kx_ == 1) {
      std::memcpy(out, in, row_bytes);
    } else if (kx_ == 2) {
      for (int x = 0; x < src_w_; ++x) {
        const uint64_t p = in[x];
        const uint64_t pair = p | p << 32;
        std::memcpy(out + 2 * x, &pair, 8);
      }
    } else {
      uint32_t* o = out;
      for (int x = 0; x < src_w_; ++x) {
        for (int k = 0; k < kx_; ++k) *o++ = in[x];
      }
    }
    for (int k = 1; k < ky_; ++k) std::memcpy(row_at(dst, dst_pitch, sy * ky_ + k), out, row_bytes);
  }
}

void PictureScaler::scale_smooth(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch) {
  // Each source row is blended across once, when the first output row needs
  // it; an output row mixes two of them, so two are kept.
  const std::size_t lanes = static_cast<std::size_t>(dst_w_) * 4;
  const bool avx2 = cpu_has_avx2();
  auto across = [&](int row, int keep) -> const uint16_t* {
    for (int s = 0; s < 2; ++s) {
      if (across_row_of_[s] == row) return across_rows_.data() + s * lanes;
    }
    const int s = across_row_of_[0] == keep ? 1 : 0;
    uint16_t* out = across_rows_.data() + s * lanes;
#if defined(PETRICA_AVX2_PATH)
    if (avx2) {
      blend_across_avx2(row_at(src, src_pitch, row), columns_.data(), column_weights_.data(), dst_w_, src_w_, out);
      across_row_of_[s] = row;
      return out;
    }
#endif
    blend_across(row_at(src, src_pitch, row), columns_.data(), column_weights_.data(), dst_w_, src_w_, out);
    across_row_of_[s] = row;
    return out;
  };
  across_row_of_[0] = across_row_of_[1] = -1;  // a new picture
  const int last_row = src_h_ - 1;
  for (int y = 0; y < dst_h_; ++y) {
    const Tap& r = rows_[static_cast<std::size_t>(y)];
    const int second = std::min(r.index + 1, last_row);
    const uint16_t* a = across(r.index, second);
    const uint16_t* b = across(second, r.index);
#if defined(PETRICA_AVX2_PATH)
    if (avx2) {
      blend_down_avx2(a, b, r.weight, dst_w_, row_at(dst, dst_pitch, y));
      continue;
    }
#endif
    blend_down(a, b, r.weight, dst_w_, row_at(dst, dst_pitch, y));
  }
#if defined(PETRICA_AVX2_PATH)
  if (avx2) _mm_sfence();  // the streamed rows are all out before the picture is sent
#endif
}

}  // namespace petrica
