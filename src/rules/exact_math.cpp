// Sine and cosine: the argument is reduced to r in [-pi/4, pi/4] and a
// quadrant, exactly, by multiplying it with the bits of 2/pi in whole-number
// arithmetic; r is kept as two doubles and fed to Taylor series that are
// accurate to well below a unit in the last place on that interval.
// Arctangent: two half-angle steps bring the ratio below tan(pi/16), where
// its series converges fast. The constants come from
// tools/math/exact_math_constants.py, which works them out from integers.
#include "rules/exact_math.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace petrica {
namespace {

// The bits of 2/pi after the binary point, 32 to a word, most significant first:
// enough for the reduction of the largest double.
constexpr uint32_t kTwoOverPi[40] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
};
// Words of 2/pi multiplied with the argument's 53 bits: 224 bits, so the
// fraction of x * 2/pi is known to 2^-137 even where x lies close to a
// multiple of pi/2.
constexpr int kWindowWords = 7;

// pi, pi/2 and the others as a double and the rest of their value.
constexpr double kPiHi = 0x1.921fb54442d18p+1;
constexpr double kPiLo = 0x1.1a62633145c07p-53;
constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLo = 0x1.1a62633145c07p-54;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

// Taylor coefficients of sine and cosine, (-1)^(k/2) / k!.
constexpr double kSineCosineTerm3 = -0x1.5555555555555p-3;    // -1/3!
constexpr double kSineCosineTerm4 = 0x1.5555555555555p-5;     // 1/4!
constexpr double kSineCosineTerm5 = 0x1.1111111111111p-7;     // 1/5!
constexpr double kSineCosineTerm6 = -0x1.6c16c16c16c17p-10;   // -1/6!
constexpr double kSineCosineTerm7 = -0x1.a01a01a01a01ap-13;   // -1/7!
constexpr double kSineCosineTerm8 = 0x1.a01a01a01a01ap-16;    // 1/8!
constexpr double kSineCosineTerm9 = 0x1.71de3a556c734p-19;    // 1/9!
constexpr double kSineCosineTerm10 = -0x1.27e4fb7789f5cp-22;  // -1/10!
constexpr double kSineCosineTerm11 = -0x1.ae64567f544e4p-26;  // -1/11!
constexpr double kSineCosineTerm12 = 0x1.1eed8eff8d898p-29;   // 1/12!
constexpr double kSineCosineTerm13 = 0x1.6124613a86d09p-33;   // 1/13!
constexpr double kSineCosineTerm14 = -0x1.93974a8c07c9dp-37;  // -1/14!
constexpr double kSineCosineTerm15 = -0x1.ae7f3e733b81fp-41;  // -1/15!
constexpr double kSineCosineTerm16 = 0x1.ae7f3e733b81fp-45;   // 1/16!
constexpr double kSineCosineTerm17 = 0x1.952c77030ad4ap-49;   // 1/17!
constexpr double kSineCosineTerm18 = -0x1.6827863b97d97p-53;  // -1/18!

// Coefficients of the arctangent's series, (-1)^(k/2) / k.
constexpr double kAtanTerm3 = -0x1.5555555555555p-2;   // -1/3
constexpr double kAtanTerm5 = 0x1.999999999999ap-3;    // 1/5
constexpr double kAtanTerm7 = -0x1.2492492492492p-3;   // -1/7
constexpr double kAtanTerm9 = 0x1.c71c71c71c71cp-4;    // 1/9
constexpr double kAtanTerm11 = -0x1.745d1745d1746p-4;  // -1/11
constexpr double kAtanTerm13 = 0x1.3b13b13b13b14p-4;   // 1/13
constexpr double kAtanTerm15 = -0x1.1111111111111p-4;  // -1/15
constexpr double kAtanTerm17 = 0x1.e1e1e1e1e1e1ep-5;   // 1/17
constexpr double kAtanTerm19 = -0x1.af286bca1af28p-5;  // -1/19
constexpr double kAtanTerm21 = 0x1.8618618618618p-5;   // 1/21
constexpr double kAtanTerm23 = -0x1.642c8590b2164p-5;  // -1/23
constexpr double kAtanTerm25 = 0x1.47ae147ae147bp-5;   // 1/25
constexpr double kAtanTerm27 = -0x1.2f684bda12f68p-5;  // -1/27

constexpr double kTinyRatio = 0x1p-27;  // below it the arctangent is its argument, to the last bit

// 2^e for the exponents of normal doubles.
double power_of_two(int e) { return std::bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52); }

// a * b as p + e exactly (Dekker's product: each factor split into halves of
// 26 bits, whose products are exact).
void exact_product(double a, double b, double& p, double& e) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double ca = kSplitter * a;
  const double a_hi = ca - (ca - a);
  const double a_lo = a - a_hi;
  const double cb = kSplitter * b;
  const double b_hi = cb - (cb - b);
  const double b_lo = b - b_hi;
  p = a * b;
  e = (((a_hi * b_hi - p) + a_hi * b_lo) + a_lo * b_hi) + a_lo * b_lo;
}

// A non-negative argument as quadrant * pi/2 + (hi + lo), |hi + lo| <= pi/4.
struct Reduced {
  int quadrant = 0;  // 0..3
  double hi = 0;
  double lo = 0;
};

// 64 bits of a little-endian number of 32-bit words, from bit `pos` up.
uint64_t bits_from(const uint32_t* words, int pos) {
  const int w = pos / 32;
  const int shift = pos % 32;
  const uint64_t low = words[w] | static_cast<uint64_t>(words[w + 1]) << 32;
  if (shift == 0) return low;
  return low >> shift | static_cast<uint64_t>(words[w + 2]) << (64 - shift);
}

Reduced reduce(double ax) {
  if (ax <= kQuarterPi) return {0, ax, 0};
  // ax = m * 2^e with a whole m of 53 bits.
  const uint64_t raw = std::bit_cast<uint64_t>(ax);
  const uint64_t m = (raw & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
  const int e = static_cast<int>(raw >> 52) - 1075;
  // Words of 2/pi whose share of m * 2^e * 2/pi is a multiple of 4 change
  // neither the quadrant nor the fraction: the product starts after them.
  const int first = e >= 2 ? (e - 2) / 32 : 0;
  const int point = 32 * (first + kWindowWords) - e;  // the binary point of the product
  uint32_t window[kWindowWords];
  for (int i = 0; i < kWindowWords; ++i) window[i] = kTwoOverPi[first + kWindowWords - 1 - i];
  uint32_t product[kWindowWords + 4] = {};
  const uint32_t m_words[2] = {static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32)};
  for (int j = 0; j < 2; ++j) {
    uint64_t carry = 0;
    for (int i = 0; i < kWindowWords; ++i) {
      const uint64_t t = static_cast<uint64_t>(m_words[j]) * window[i] + product[i + j] + carry;
      product[i + j] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    product[kWindowWords + j] = static_cast<uint32_t>(carry);
  }
  int quadrant = static_cast<int>(bits_from(product, point) & 3);
  uint64_t f_hi = bits_from(product, point - 64);
  uint64_t f_lo = bits_from(product, point - 128);
  // A fraction of one half or more belongs to the next quadrant, from below.
  const bool below = (f_hi >> 63) != 0;
  if (below) {
    quadrant = (quadrant + 1) & 3;
    f_lo = ~f_lo + 1;
    f_hi = ~f_hi + (f_lo == 0 ? 1 : 0);
  }
  if (f_hi == 0 && f_lo == 0) return {quadrant, 0, 0};
  // The fraction's leading 106 bits as two doubles.
  const int lz = f_hi != 0 ? std::countl_zero(f_hi) : 64 + std::countl_zero(f_lo);
  if (lz >= 64) {
    f_hi = f_lo << (lz - 64);
    f_lo = 0;
  } else if (lz > 0) {
    f_hi = f_hi << lz | f_lo >> (64 - lz);
    f_lo <<= lz;
  }
  const double part_hi = static_cast<double>(f_hi >> 11) * power_of_two(-53 - lz);
  const double part_lo = static_cast<double>((f_hi & 0x7FF) << 42 | f_lo >> 22) * power_of_two(-106 - lz);
  // Times pi/2.
  double p, p_err;
  exact_product(part_hi, kHalfPiHi, p, p_err);
  const double rest = p_err + (part_hi * kHalfPiLo + part_lo * kHalfPiHi);
  const double hi = p + rest;
  const double lo = rest - (hi - p);
  return below ? Reduced{quadrant, -hi, -lo} : Reduced{quadrant, hi, lo};
}

// sin(h + l) for |h + l| <= pi/4, |l| within the last place of h.
double sine_near_zero(double h, double l) {
  const double z = h * h;
  const double p =
      kSineCosineTerm3 +
      z * (kSineCosineTerm5 +
           z * (kSineCosineTerm7 +
                z * (kSineCosineTerm9 +
                     z * (kSineCosineTerm11 + z * (kSineCosineTerm13 + z * (kSineCosineTerm15 + z * kSineCosineTerm17))))));
  return h + (h * z * p + l * (1 - 0.5 * z));
}

// cos(h + l), likewise. 1 - h^2/2 is summed with its rounding error kept.
double cosine_near_zero(double h, double l) {
  double z, z_err;
  exact_product(h, h, z, z_err);
  const double half_z = 0.5 * z;
  const double w = 1 - half_z;
  const double q =
      kSineCosineTerm4 +
      z * (kSineCosineTerm6 +
           z * (kSineCosineTerm8 +
                z * (kSineCosineTerm10 +
                     z * (kSineCosineTerm12 + z * (kSineCosineTerm14 + z * (kSineCosineTerm16 + z * kSineCosineTerm18))))));
  return w + (((1 - w) - half_z) + (z * z * q - (h * l + 0.5 * z_err)));
}

// atan(t) for 0 <= t <= 1.
double atan_unit(double t) {
  if (t < kTinyRatio) return t;
  // atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))), twice.
  t = t / (1 + std::sqrt(1 + t * t));
  t = t / (1 + std::sqrt(1 + t * t));
  const double z = t * t;
  const double p =
      kAtanTerm3 +
      z * (kAtanTerm5 +
           z * (kAtanTerm7 +
                z * (kAtanTerm9 +
                     z * (kAtanTerm11 +
                          z * (kAtanTerm13 +
                               z * (kAtanTerm15 +
                                    z * (kAtanTerm17 +
                                         z * (kAtanTerm19 +
                                              z * (kAtanTerm21 +
                                                   z * (kAtanTerm23 + z * (kAtanTerm25 + z * kAtanTerm27)))))))))));
  return 4 * (t + t * z * p);
}

}  // namespace

double exact_sin(double x) {
  if (!std::isfinite(x)) return x - x;
  const bool negative = std::signbit(x);
  const Reduced r = reduce(std::fabs(x));
  double s = 0;
  switch (r.quadrant) {
    case 0: s = sine_near_zero(r.hi, r.lo); break;
    case 1: s = cosine_near_zero(r.hi, r.lo); break;
    case 2: s = -sine_near_zero(r.hi, r.lo); break;
    default: s = -cosine_near_zero(r.hi, r.lo); break;
  }
  return negative ? -s : s;
}

double exact_cos(double x) {
  if (!std::isfinite(x)) return x - x;
  const Reduced r = reduce(std::fabs(x));
  switch (r.quadrant) {
    case 0: return cosine_near_zero(r.hi, r.lo);
    case 1: return -sine_near_zero(r.hi, r.lo);
    case 2: return -cosine_near_zero(r.hi, r.lo);
    default: return sine_near_zero(r.hi, r.lo);
  }
}

float exact_sin(float x) { return static_cast<float>(exact_sin(static_cast<double>(x))); }

float exact_cos(float x) { return static_cast<float>(exact_cos(static_cast<double>(x))); }

float exact_atan2(float y_in, float x_in) {
  if (std::isnan(y_in) || std::isnan(x_in)) return y_in + x_in;
  const double y = y_in;
  const double x = x_in;
  const bool left = std::signbit(x);
  const double ay = std::fabs(y);
  const double ax = std::fabs(x);
  double a = 0;
  if (ay == 0) {
    a = left ? kPiHi : 0;
  } else if (ax == 0) {
    a = kHalfPiHi;
  } else if (std::isinf(ay)) {
    a = std::isinf(ax) ? (left ? kThreeQuarterPi : kQuarterPi) : kHalfPiHi;
  } else if (std::isinf(ax)) {
    a = left ? kPiHi : 0;
  } else {
    // Every ratio of two floats is a normal double, so nothing underflows.
    a = ay <= ax ? atan_unit(ay / ax) : (kHalfPiHi - atan_unit(ax / ay)) + kHalfPiLo;
    if (left) a = (kPiHi - a) + kPiLo;
  }
  return static_cast<float>(std::signbit(y) ? -a : a);
}

}  // namespace petrica
