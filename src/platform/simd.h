// The vector instructions the software drawing uses: SSE2 always on x86-64,
// and an AVX2 path beside it, taken when the processor has AVX2 (asked once).
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PETRICA_AVX2_PATH 1
#define PETRICA_AVX2 __attribute__((target("avx2")))
#define PETRICA_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline
#endif

namespace petrica {

inline bool cpu_has_avx2() {
#if defined(PETRICA_AVX2_PATH)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
#else
  return false;
#endif
}

}  // namespace petrica
