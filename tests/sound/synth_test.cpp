#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "audio_file.h"
#include "mastering.h"
#include "renderer.h"
#include "score_reader.h"

namespace {

// A busy one-bar loop: every wave family, a note ringing past the loop's end
// and a long echo, so that the seam has plenty of sound across it.
std::string busy_score(const std::string& header, const std::string& repeat) {
  return "tempo 120\n" + header +
         "echo 0.5 0.45 0.4\n"
         "instrument lead\n  wave pulse 0.25\n  vibrato 6 30\n  cutoff 5000 900 0.5\n"
         "  adsr 0.01 0.2 0.6 0.4\n  echo 0.6\n  pan -0.4\nend\n"
         "instrument hiss\n  wave noise\n  adsr 0.001 0.1 0 0.01\n  pan 0.5\nend\n"
         "instrument string\n  wave pluck\n  adsr 0.001 1.5 0 0.2\nend\n"
         "instrument bell\n  wave fm\n  fm 3.5 2 0.3\n  adsr 0.001 1.0 0 0.2\n  echo 0.5\nend\n"
         "track a lead\n  o5 l8 [c e g > c < g e c e]" + repeat + "\nend\n"
         "track b hiss\n  [r8 c8]" + (repeat == "1" ? "4" : "12") + "\nend\n"
         "track c string\n  o3 [r2. c4]" + repeat + "\nend\n"
         "track d bell\n  o6 [r4. e8 r2]" + repeat + "\nend\n";
}

TEST(Synth, RenderingAndEncodingAreRepeatable) {
  synth::Score score = synth::parse_score(busy_score("loop\n", "1"), "busy.score");
  synth::Audio a = synth::render_score(score);
  synth::Audio b = synth::render_score(score);
  ASSERT_EQ(a.frames(), 88200u);  // one 4/4 bar at 120 beats a minute
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(synth::encode_mp3(a, 128), synth::encode_mp3(b, 128));
  EXPECT_EQ(synth::encode_wav(a), synth::encode_wav(b));
}

TEST(Synth, LoopEqualsTheSteadyStateOfPlayingItOverAndOver) {
  // Rendered as a loop, the bar must be sample for sample what the third
  // time through sounds like when the bar is simply played three times:
  // the tails of the previous pass already ring over its start.
  synth::Audio loop = synth::render_mix(synth::parse_score(busy_score("loop\n", "1"), "loop.score"));
  synth::Audio thrice = synth::render_mix(synth::parse_score(busy_score("", "3"), "thrice.score"));
  const size_t n = loop.frames();
  ASSERT_GE(thrice.frames(), 3 * n);
  double peak = synth::peak_level(loop);
  ASSERT_GT(peak, 0.1);
  double worst = 0.0;
  for (size_t i = 0; i < n; ++i) {
    worst = std::max(worst, std::fabs(double(loop.left[i]) - thrice.left[2 * n + i]));
    worst = std::max(worst, std::fabs(double(loop.right[i]) - thrice.right[2 * n + i]));
  }
  EXPECT_LT(worst, 1e-3 * peak);
  // And so the join is exactly the step that continuous playing takes there.
  double across = double(loop.left[0]) - loop.left[n - 1];
  double continuous = double(thrice.left[2 * n]) - thrice.left[2 * n - 1];
  EXPECT_NEAR(across, continuous, 2e-3 * peak);
}

TEST(Synth, MP3KeepsTheLoopLengthAndItsSeam) {
  synth::Audio audio = synth::render_score(synth::parse_score(busy_score("loop\n", "1"), "busy.score"));
  synth::Audio back = synth::decode_mp3(synth::encode_mp3(audio, 128));
  ASSERT_EQ(back.channels, 2);
  ASSERT_EQ(back.frames(), audio.frames());
  // Aligned to the sample: the coding noise is well under the signal, and
  // smallest with no shift at all.
  auto noise_db = [&](long shift) {
    double err = 0.0, sig = 0.0;
    for (size_t i = 8; i + 8 < audio.frames(); ++i) {
      double e = back.left[i + shift] - double(audio.left[i]);
      err += e * e;
      sig += double(audio.left[i]) * audio.left[i];
    }
    return 10.0 * std::log10(sig / err);
  };
  double aligned = noise_db(0);
  EXPECT_GT(aligned, 12.0);
  for (long shift : {-2L, -1L, 1L, 2L}) EXPECT_GT(aligned, noise_db(shift) + 3.0) << "shift " << shift;
  // No click where the decoded end meets the decoded start.
  size_t n = back.frames();
  double across = std::fabs(double(back.left[0]) - back.left[n - 1]);
  double around = 0.0;
  for (size_t i = 1; i < 256; ++i) {
    around = std::max(around, std::fabs(double(back.left[i]) - back.left[i - 1]));
    around = std::max(around, std::fabs(double(back.left[n - i]) - back.left[n - i - 1]));
  }
  EXPECT_LE(across, around);
}

struct LimitCase {
  const char* name;
  bool loop;
  std::vector<float> (*make)();
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

std::vector<float> loud_noise() {
  std::vector<float> v(44100);
  uint32_t s = 12345;
  for (float& x : v) {
    s = s * 1664525u + 1013904223u;
    x = (static_cast<float>(s >> 8) / 8388608.0f - 1.0f) * 8.0f;
  }
  return v;
}
std::vector<float> full_square() {
  std::vector<float> v(20000);
  for (size_t i = 0; i < v.size(); ++i) v[i] = (i / 50) % 2 ? 0.999f : -0.999f;
  return v;
}
std::vector<float> lone_spikes() {
  std::vector<float> v(10000, 0.1f);
  v[0] = 5.0f;         // at the very start: the look-ahead must wrap or clamp
  v[5000] = -30.0f;
  v[9999] = 2.0f;      // and at the very end
  return v;
}

class Limiter : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limiter, NeverLetsASampleExceedTheCeiling) {
  synth::Audio a;
  a.loop = GetParam().loop;
  a.left = GetParam().make();
  a.right = a.left;
  for (float& x : a.right) x = -0.5f * x;
  synth::limit(a, synth::limiter_ceiling);
  EXPECT_LE(synth::peak_level(a), synth::limiter_ceiling);
  EXPECT_GT(synth::peak_level(a), 0.5 * synth::limiter_ceiling);  // limited, not silenced
}

INSTANTIATE_TEST_SUITE_P(Cases, Limiter,
                         ::testing::Values(LimitCase{"NoiseOnce", false, loud_noise},
                                           LimitCase{"NoiseLooped", true, loud_noise},
                                           LimitCase{"Square", false, full_square},
                                           LimitCase{"SpikesOnce", false, lone_spikes},
                                           LimitCase{"SpikesLooped", true, lone_spikes}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Limiter, LeavesQuietSoundAlone) {
  synth::Audio a;
  a.left.resize(4410);
  for (size_t i = 0; i < a.left.size(); ++i) a.left[i] = 0.6f * std::sin(0.05f * i);
  a.right = a.left;
  synth::Audio before = a;
  synth::limit(a, synth::limiter_ceiling);
  EXPECT_EQ(a.left, before.left);
}

TEST(Mastering, BringsQuietAndLoudScoresToTheSameLoudness) {
  auto score = [](const char* volume) {
    return std::string("tempo 120\nloop\ninstrument a\n  wave triangle\n  volume ") + volume +
           "\nend\ntrack t a\n  o4 l8 [c e g e]2\nend\n";
  };
  synth::Audio quiet = synth::render_score(synth::parse_score(score("0.05"), "q.score"));
  synth::Audio loud = synth::render_score(synth::parse_score(score("3"), "l.score"));
  EXPECT_NEAR(synth::loudness_db(quiet), -16.0, 0.5);
  EXPECT_NEAR(synth::loudness_db(loud), -16.0, 0.5);
  EXPECT_LE(synth::peak_level(loud), synth::limiter_ceiling);
}

// A sine in both channels at `amplitude` for `seconds`, `cycles_per_sample`
// of a turn each sample, starting `phase` turns in.
synth::Audio sine(double amplitude, double seconds, double cycles_per_sample, double phase = 0.0) {
  synth::Audio a;
  a.left.resize(static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < a.left.size(); ++i) {
    a.left[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * (phase + cycles_per_sample * i)));
  }
  a.right = a.left;
  return a;
}

TEST(Loudness, MeasuresBS1770sReferenceTone) {
  // A 997 Hz sine at -20 dBFS in both channels measures -20 LUFS (one
  // channel alone would be 3 LU less).
  synth::Audio tone = sine(0.1, 5.0, 997.0 / 44100.0);
  EXPECT_NEAR(synth::integrated_lufs(tone), -20.0, 0.1);
  synth::Audio one = tone;
  one.channels = 1;
  one.right.clear();
  EXPECT_NEAR(synth::integrated_lufs(one), -23.01, 0.1);
  // Deep bass counts for little; silence for nothing.
  EXPECT_LT(synth::integrated_lufs(sine(0.1, 5.0, 30.0 / 44100.0)), -25.0);
  EXPECT_EQ(synth::integrated_lufs(sine(0.0, 5.0, 0.01)), -120.0);
}

TEST(Loudness, RangeIsTheSpreadBetweenQuietAndLoudPassages) {
  // Twelve seconds quiet, then twelve loud.
  auto quiet_then_loud = [](double quiet_db) {
    synth::Audio a = sine(0.3 * std::pow(10.0, quiet_db / 20.0), 12.0, 997.0 / 44100.0);
    synth::Audio loud = sine(0.3, 12.0, 997.0 / 44100.0);
    a.left.insert(a.left.end(), loud.left.begin(), loud.left.end());
    a.right.insert(a.right.end(), loud.right.begin(), loud.right.end());
    return a;
  };
  EXPECT_NEAR(synth::loudness_range(sine(0.3, 12.0, 997.0 / 44100.0)), 0.0, 0.1);
  EXPECT_NEAR(synth::loudness_range(quiet_then_loud(-6.0)), 6.0, 0.3);
  EXPECT_NEAR(synth::loudness_range(quiet_then_loud(-20.0)), 20.0, 0.5);
  // A passage more than 20 LU under the mean is left out.
  EXPECT_LT(synth::loudness_range(quiet_then_loud(-30.0)), 5.0);
}

TEST(Loudness, TruePeakFindsWhatLiesBetweenTheSamples) {
  // A quarter of the sample rate, sampled 45 degrees off its crests: every
  // sample is 3 dB under the wave's true peak. (Looped, so it has no edge
  // to ring at.)
  synth::Audio a = sine(0.5, 1.0, 0.25, 0.125);
  a.loop = true;
  EXPECT_NEAR(synth::peak_level(a), 0.5 * std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(20.0 * std::log10(synth::true_peak(a) / 0.5), 0.0, 0.1);
  synth::limit_true_peak(a, 0.25);
  EXPECT_LE(synth::true_peak(a), 0.25 * 1.001);
  EXPECT_GT(synth::true_peak(a), 0.2);
}

TEST(Mastering, LufsScoresLandOnTheirLoudnessUnderTheTruePeakCeiling) {
  auto score = [](const char* volume) {
    return std::string("tempo 120\nloop\nlevel -16 lufs\ninstrument a\n  wave saw\n  volume ") + volume +
           "\nend\ninstrument k\n  wave sine\n  pitch 33\n  sweep 34 0.045\n  adsr 0.001 0.22 0 0.01\n"
           "  volume 3\nend\ntrack t a\n  o4 l8 [c e g e]8\nend\ntrack d k\n  l4 [c]16\nend\n";
  };
  for (const char* volume : {"0.02", "4"}) {
    SCOPED_TRACE(volume);
    synth::Audio a = synth::render_score(synth::parse_score(score(volume), "l.score"));
    EXPECT_NEAR(synth::integrated_lufs(a), -16.0, 0.1);
    EXPECT_LE(synth::true_peak(a), synth::true_peak_ceiling * 1.001);
  }
}

TEST(Mastering, SectionsPlayTheirNotesAtTheirDynamics) {
  const std::string score =
      "tempo 120\nsection loud 1\nsection soft 1 -6\ninstrument a\n  wave square\n  adsr 0.001 0 1 0.001\nend\n"
      "track t a\n  o4 c1 | c1 |\nend\n";
  synth::Audio a = synth::render_mix(synth::parse_score(score, "d.score"));
  double first = 0.0, second = 0.0;
  for (size_t i = 1000; i < 80000; ++i) first = std::max(first, std::fabs(double(a.left[i])));
  for (size_t i = 89200; i < 168000; ++i) second = std::max(second, std::fabs(double(a.left[i])));
  EXPECT_NEAR(20.0 * std::log10(second / first), -6.0, 0.05);
}

TEST(Mastering, CodedFilesStayUnderTheTruePeakLimit) {
  // A square wave just under full scale: the coding rings well over it.
  synth::Audio a;
  a.left.resize(44100);
  for (size_t i = 0; i < a.left.size(); ++i) a.left[i] = (i / 40) % 2 ? 0.95f : -0.95f;
  a.right = a.left;
  EXPECT_GT(20.0 * std::log10(synth::decoded_true_peak(synth::encode_mp3(a, 128))), synth::mp3_true_peak_limit_db);
  std::vector<uint8_t> bytes = synth::encode_mp3_under_true_peak(a, 128);
  EXPECT_LE(20.0 * std::log10(synth::decoded_true_peak(bytes)), synth::mp3_true_peak_limit_db);
  EXPECT_GT(20.0 * std::log10(synth::decoded_true_peak(bytes)), synth::mp3_true_peak_limit_db - 1.0);
  // What passes already is coded once, untouched.
  synth::Audio quiet = sine(0.2, 1.0, 0.01);
  synth::Audio before = quiet;
  EXPECT_EQ(synth::encode_mp3_under_true_peak(quiet, 128), synth::encode_mp3(before, 128));
  EXPECT_EQ(quiet.left, before.left);
}

}  // namespace
