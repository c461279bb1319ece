// The game's own sine, cosine and arctangent: the same bits on every
// machine, and close to the C library's everywhere. The float values of the
// tables are the correctly rounded ones, the double ones within a unit of
// them; a change of any of them may move the game.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "rules/exact_math.h"

namespace petrica {
namespace {

// Inputs and results are kept as bit patterns, because comparing floats with == would treat 0 and
// -0 as equal, and a decimal literal hides which exact value is meant.
struct FloatCase {
  const char* name;
  uint32_t x, sin, cos;  // bits
};

std::ostream& operator<<(std::ostream& out, const FloatCase& c) { return out << c.name; }

class FloatSineCosine : public testing::TestWithParam<FloatCase> {};

// Compares bits, not values, so a result one unit off fails. The decimal value is streamed in only
// to make a failure readable.
TEST_P(FloatSineCosine, GivesTheCheckedInBits) {
  const FloatCase& c = GetParam();
  const float x = std::bit_cast<float>(c.x);
  EXPECT_EQ(std::bit_cast<uint32_t>(exact_sin(x)), c.sin) << exact_sin(x);
  EXPECT_EQ(std::bit_cast<uint32_t>(exact_cos(x)), c.cos) << exact_cos(x);
}

// The rows cover signed zeros, quadrant edges and the ends of the range. The sine of float pi is a
// tiny negative number, not 0, because the float nearest pi lies slightly above it. For the
// smallest subnormal the sine is the input itself, so flushing subnormals to zero would break that
// row. The input of a_speed_angle is the very result of return_flight in the arctangent table,
// which pins the two functions in a chain.
constexpr FloatCase kFloatCases[] = {
    {"zero", 0x00000000, 0x00000000, 0x3F800000},
    {"negative_zero", 0x80000000, 0x80000000, 0x3F800000},
    {"pi", 0x40490FDB, 0xB3BBBD2E, 0xBF800000},
    {"minus_pi", 0xC0490FDB, 0x33BBBD2E, 0xBF800000},
    {"half_pi", 0x3FC90FDB, 0x3F800000, 0xB33BBD2E},
    {"quarter_pi", 0x3F490FDB, 0x3F3504F3, 0x3F3504F3},
    {"three_quarter_pi", 0x4016CBE4, 0x3F3504F3, 0xBF3504F3},
    {"one", 0x3F800000, 0x3F576AA4, 0x3F0A5140},
    {"minus_one", 0xBF800000, 0xBF576AA4, 0x3F0A5140},
    {"a_speed_angle", 0xC02B6374, 0xBEE4F92B, 0xBF64F92F},
    {"tiny", 0x0DA24260, 0x0DA24260, 0x3F800000},
    {"smallest_subnormal", 0x00000001, 0x00000001, 0x3F800000},
    {"hundred", 0x42C80000, 0xBF01A12E, 0x3F5CC0EE},
    {"near_pi_multiple", 0x43B18000, 0xB7FCDE82, 0xBF800000},
    {"large", 0x501502F9, 0xBEF99A64, 0x3F5F84C5},
    {"largest", 0x7F7FFFFF, 0xBF0599B3, 0x3F5A5F96},
    {"two_pow_22_and_half", 0x4AC00000, 0x3F667F25, 0xBEDEC6AB},
};

// The row's name becomes part of the test's name, so names have to be unique within a table and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FloatSineCosine, testing::ValuesIn(kFloatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same layout in 64 bits. Float rows cannot be reused by widening them, as pi rounded to a
// double is another number than pi rounded to a float.
struct DoubleCase {
  const char* name;
  uint64_t x, sin, cos;  // bits
};

std::ostream& operator<<(std::ostream& out, const DoubleCase& c) { return out << c.name; }

class DoubleSineCosine : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleSineCosine, GivesTheCheckedInBits) {
  const DoubleCase& c = GetParam();
  // The type of x picks the overload: declared as a float, it would test the float functions a
  // second time.
  const double x = std::bit_cast<double>(c.x);
  EXPECT_EQ(std::bit_cast<uint64_t>(exact_sin(x)), c.sin) << exact_sin(x);
  EXPECT_EQ(std::bit_cast<uint64_t>(exact_cos(x)), c.cos) << exact_cos(x);
}

// The phases are those of the floaters' sweeps and bobs; near_pi_multiple is
// a double very close to a multiple of pi/2, whose reduction cancels 61 bits.
constexpr DoubleCase kDoubleCases[] = {
    {"zero", 0x0000000000000000, 0x0000000000000000, 0x3FF0000000000000},
    {"negative_zero", 0x8000000000000000, 0x8000000000000000, 0x3FF0000000000000},
    {"pi", 0x400921FB54442D18, 0x3CA1A62633145C07, 0xBFF0000000000000},
    {"half_pi", 0x3FF921FB54442D18, 0x3FF0000000000000, 0x3C91A62633145C07},
    {"minus_quarter_pi", 0xBFE921FB54442D18, 0xBFE6A09E667F3BCC, 0x3FE6A09E667F3BCD},
    {"phase", 0x405EDCCCC0000000, 0xBFE99C7D7CB976C2, 0xBFE32F58143970B6},
    {"doubled_phase", 0x40C3880CC0000000, 0xBFD985B71291B9C0, 0xBFED586C65550B51},
    {"quadrupled_phase", 0x41099999A0000000, 0x3FEF0E00A60059B8, 0x3FCEE1C4CD231BD6},
    {"tiny", 0x16687E92154EF7AC, 0x16687E92154EF7AC, 0x3FF0000000000000},
    {"smallest_subnormal", 0x0000000000000001, 0x0000000000000001, 0x3FF0000000000000},
    {"ten_pow_22", 0x4480F0CF064DD592, 0xBFEB453AB76BF397, 0x3FE0BE2CEF01C8F4},
    {"near_pi_multiple", 0x7506AC5B262CA1FF, 0x3FF0000000000000, 0xBC214AE72E6BA22F},
    {"largest", 0x7FEFFFFFFFFFFFFF, 0x3F7452FC98B34E97, 0xBFEFFFE62ECFAB75},
};

INSTANTIATE_TEST_SUITE_P(Cases, DoubleSineCosine, testing::ValuesIn(kDoubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The y comes before the x, in the argument order of atan2.
struct AngleCase {
  const char* name;
  uint32_t y, x, angle;  // bits
};

std::ostream& operator<<(std::ostream& out, const AngleCase& c) { return out << c.name; }

class Atan2 : public testing::TestWithParam<AngleCase> {};

TEST_P(Atan2, GivesTheCheckedInBits) {
  const AngleCase& c = GetParam();
  const float a = exact_atan2(std::bit_cast<float>(c.y), std::bit_cast<float>(c.x));
  EXPECT_EQ(std::bit_cast<uint32_t>(a), c.angle) << a;
}

// The sign of a zero matters: with x negative or -0, a y of 0 gives pi and a y of -0 gives -pi.
// Infinities give ordinary angles, such as pi/4 for inf_inf, as in the C library. In
// tiny_over_huge the quotient underflows to 0, and in huge_over_tiny it would overflow, yet the
// answer has to be -pi/2.
constexpr AngleCase kAngleCases[] = {
    {"zero_zero", 0x00000000, 0x00000000, 0x00000000},
    {"zero_minus_zero", 0x00000000, 0x80000000, 0x40490FDB},
    {"minus_zero_zero", 0x80000000, 0x00000000, 0x80000000},
    {"minus_zero_minus_zero", 0x80000000, 0x80000000, 0xC0490FDB},
    {"zero_left", 0x00000000, 0xC0400000, 0x40490FDB},
    {"minus_zero_left", 0x80000000, 0xC0400000, 0xC0490FDB},
    {"zero_right", 0x00000000, 0x40400000, 0x00000000},
    {"minus_zero_right", 0x80000000, 0x40400000, 0x80000000},
    {"up_zero", 0x40000000, 0x00000000, 0x3FC90FDB},
    {"down_minus_zero", 0xC0000000, 0x80000000, 0xBFC90FDB},
    {"first_quadrant", 0x3F800000, 0x3F800000, 0x3F490FDB},
    {"second_quadrant", 0x3F800000, 0xBF800000, 0x4016CBE4},
    {"third_quadrant", 0xBF800000, 0xBF800000, 0xC016CBE4},
    {"fourth_quadrant", 0xBF800000, 0x3F800000, 0xBF490FDB},
    {"steep", 0x43EFC000, 0xC1440000, 0x3FCC54D0},
    {"shallow", 0xC0400000, 0x44200000, 0xBB999950},
    {"return_flight", 0xC2C00000, 0xC3400000, 0xC02B6374},
    {"three_four", 0x40400000, 0x40800000, 0x3F24BC7D},
    {"tiny_left", 0x0DA24260, 0xBF800000, 0x40490FDB},
    {"tiny_over_huge", 0x00000001, 0x7F7FFFFF, 0x00000000},
    {"huge_over_tiny", 0xFF7FFFFF, 0x00000001, 0xBFC90FDB},
    {"inf_inf", 0x7F800000, 0x7F800000, 0x3F490FDB},
    {"inf_minus_inf", 0x7F800000, 0xFF800000, 0x4016CBE4},
    {"minus_inf_inf", 0xFF800000, 0x7F800000, 0xBF490FDB},
    {"minus_inf_minus_inf", 0xFF800000, 0xFF800000, 0xC016CBE4},
    {"inf_one", 0x7F800000, 0x3F800000, 0x3FC90FDB},
    {"one_inf", 0x3F800000, 0x7F800000, 0x00000000},
    {"minus_one_minus_inf", 0xBF800000, 0xFF800000, 0xC0490FDB},
};

INSTANTIATE_TEST_SUITE_P(Cases, Atan2, testing::ValuesIn(kAngleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses isnan because a NaN equals nothing, not even itself, and its bits are not fixed. The cast
// to double selects the other overload, so both are covered.
TEST(ExactMath, NotANumberAndTheInfinitiesGiveNotANumber) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(exact_sin(inf)));
  EXPECT_TRUE(std::isnan(exact_cos(-inf)));
  EXPECT_TRUE(std::isnan(exact_sin(nan)));
  EXPECT_TRUE(std::isnan(exact_sin(static_cast<double>(inf))));
  EXPECT_TRUE(std::isnan(exact_cos(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(exact_atan2(nan, 1.0f)));
  EXPECT_TRUE(std::isnan(exact_atan2(1.0f, nan)));
}

// Units in the last place between two values of one sign or across zero.
int64_t ulps_apart(float a, float b) {
  // Maps float bits to integers that rise with the value, so neighbouring floats differ by 1.
  // Negative floats have bits that run the other way and are mirrored: -0 becomes 0, the same as
  // +0, and the smallest negative subnormal becomes -1. The result is 64 bits wide because the
  // difference of two such numbers can exceed 32 bits.
  auto ordered = [](float v) {
    const int32_t i = std::bit_cast<int32_t>(v);
    return i < 0 ? int64_t{INT32_MIN} - i : int64_t{i};
  };
  return std::llabs(ordered(a) - ordered(b));
}

// There is no wider integer here, so the subtraction must itself fit in 64 bits. It does for sines
// and cosines: 1.0 maps to 0x3FF0000000000000, and the distance from -1 to 1 is twice that, still
// below INT64_MAX. Large values of opposite sign would overflow.
int64_t ulps_apart(double a, double b) {
  auto ordered = [](double v) {
    const int64_t i = std::bit_cast<int64_t>(v);
    return i < 0 ? INT64_MIN - i : i;
  };
  const int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// The C library's functions are not exact either: a unit or two apart.
constexpr int64_t kLibraryUlps = 2;

TEST(ExactMath, FloatSineAndCosineStayWithinTwoUnitsOfTheLibrarys) {
  int64_t worst = 0;
  // The factor 0.999 keeps the step off an exact 1/256, so the points, about 32,800 of them, do
  // not all fall on round binary fractions.
  for (float x = -64.0f; x <= 64.0f; x += 0.00390625f * 0.999f) {
    worst = std::max({worst, ulps_apart(exact_sin(x), std::sin(x)), ulps_apart(exact_cos(x), std::cos(x))});
  }
  // Multiplying instead of adding visits every order of magnitude in a few hundred steps, starting
  // from a subnormal. The last product stays below 1.37e38, within the range of a float.
  for (float x = 1e-38f; x < 1e38f; x *= 1.37f) {
    for (float s : {x, -x}) {
      worst = std::max({worst, ulps_apart(exact_sin(s), std::sin(s)), ulps_apart(exact_cos(s), std::cos(s))});
    }
  }
  // Only the worst distance is checked, once, so a failure tells how far off the functions are but
  // not at which input.
  EXPECT_LE(worst, kLibraryUlps);
}

TEST(ExactMath, DoubleSineAndCosineStayWithinTwoUnitsOfTheLibrarys) {
  int64_t worst = 0;
  // The floaters' phases run up in steps of 0.05 for as long as a stage lasts.
  float phase = 0;
  // The phase is summed as a float on purpose, rounding errors included, and widened only
  // afterwards. The factors 2.0 and 4.0 are doubles, so the products are formed in double and call
  // the double overloads.
  for (int i = 0; i < 200000; ++i, phase += 0.05f) {
    for (double x : {static_cast<double>(phase), 2.0 * phase, 4.0 * phase}) {
      worst = std::max({worst, ulps_apart(exact_sin(x), std::sin(x)), ulps_apart(exact_cos(x), std::cos(x))});
    }
  }
  // About 113,000 points over 600 orders of magnitude. The cosine takes -x, so negative arguments
  // are covered without a second loop.
  for (double x = 1e-300; x < 1e300; x *= 1.0123) {
    worst = std::max({worst, ulps_apart(exact_sin(x), std::sin(x)), ulps_apart(exact_cos(-x), std::cos(-x))});
  }
  EXPECT_LE(worst, kLibraryUlps);
}

TEST(ExactMath, Atan2StaysWithinTwoUnitsOfTheLibrarys) {
  int64_t worst = 0;
  // Every sign and slope, at the distances of a stage and far beyond.
  for (float y = -700.0f; y <= 700.0f; y += 3.3f) {
    // The two steps differ so that the grid, some 205,000 pairs, gives many different slopes in
    // all four quadrants.
    for (float x = -700.0f; x <= 700.0f; x += 2.9f) {
      worst = std::max(worst, ulps_apart(exact_atan2(y, x), std::atan2(y, x)));
    }
  }
  for (float m = 1e-38f; m < 1e38f; m *= 3.7f) {
    for (float y : {m, -m}) {
      // These x values push the quotient past both ends of the float range: 1e-38 / 1e30
      // underflows to 0, while 1e38 / -1e-30 overflows. The angle has to stay right in both cases.
      for (float x : {1.0f, -1.0f, 1e30f, -1e-30f}) worst = std::max(worst, ulps_apart(exact_atan2(y, x), std::atan2(y, x)));
    }
  }
  EXPECT_LE(worst, kLibraryUlps);
}

}  // namespace
}  // namespace petrica
