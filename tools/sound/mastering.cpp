#include "mastering.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr int rate = 44100;

void for_each_channel(Audio& audio, auto&& fn) {
  fn(audio.left);
  if (audio.channels == 2) fn(audio.right);
}

double soft_clip(double x, double ceiling) {
  double knee = 0.9 * ceiling;
  double a = std::fabs(x);
  if (a <= knee) return x;
  double room = ceiling - knee;
  double y = knee + room * std::tanh((a - knee) / room);
  return x < 0 ? -y : y;
}

constexpr double pi = 3.14159265358979323846;

// One biquad section, direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// BS.1770's K-weighting at our sample rate: a high shelf (+4 dB above about
// 1.7 kHz, the head's effect) and a high-pass near 38 Hz.
void k_weighting(Biquad& shelf, Biquad& high_pass) {
  double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(pi * f0 / rate);
  double vh = std::pow(10.0, gain / 20.0);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  shelf = Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  f0 = 38.13547087602444;
  q = 0.5003270373238773;
  k = std::tan(pi * f0 / rate);
  a0 = 1.0 + k / q + k * k;
  high_pass = Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The K-weighted power of every 100 ms step, summed over the channels.
std::vector<double> weighted_steps(const Audio& audio) {
  const size_t step = rate / 10;
  size_t n = audio.frames();
  std::vector<double> steps(n / step, 0.0);
  auto add = [&](const std::vector<float>& ch) {
    Biquad shelf{}, high_pass{};
    k_weighting(shelf, high_pass);
    for (size_t i = 0; i < steps.size() * step; ++i) {
      double y = high_pass.run(shelf.run(ch[i]));
      steps[i / step] += y * y;
    }
  };
  add(audio.left);
  if (audio.channels == 2) add(audio.right);
  for (double& p : steps) p /= static_cast<double>(step);
  return steps;
}

// Mean power over windows of `width` steps, one starting at every step.
std::vector<double> windows(const std::vector<double>& steps, size_t width) {
  std::vector<double> out;
  for (size_t i = 0; i + width <= steps.size(); ++i) {
    double sum = 0.0;
    for (size_t k = 0; k < width; ++k) sum += steps[i + k];
    out.push_back(sum / static_cast<double>(width));
  }
  return out;
}

double to_lufs(double power) { return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -120.0; }

// Windowed-sinc taps for the three points between two samples (a quarter,
// a half and three quarters of the way), eight samples either side.
struct Interpolator {
  static constexpr int half = 8;
  float taps[3][2 * half];
  Interpolator() {
    for (int p = 0; p < 3; ++p) {
      double frac = (p + 1) / 4.0, sum = 0.0;
      for (int k = 0; k < 2 * half; ++k) {
        double t = (k - half + 1) - frac;  // distance from the point to sample i-half+1+k
        double sinc = std::fabs(t) < 1e-9 ? 1.0 : std::sin(pi * t) / (pi * t);
        double window = 0.5 * (1.0 + std::cos(pi * t / half));
        taps[p][k] = static_cast<float>(sinc * window);
        sum += sinc * window;
      }
      for (int k = 0; k < 2 * half; ++k) taps[p][k] = static_cast<float>(taps[p][k] / sum);
    }
  }
};

// Each frame's true peak over both channels: the larger of the sample and
// the three points after it. Where the samples around a frame are too small
// for any point between them to pass `floor`, the frame keeps its sample's
// magnitude (exact enough for a limiter whose ceiling is `floor`, and much
// cheaper on quiet passages).
std::vector<float> frame_true_peaks(const Audio& audio, float floor = 0.0f) {
  static const Interpolator interp;
  const int h = Interpolator::half;
  float gain_bound = 0.0f;  // the most an interpolated point can exceed its neighbours
  for (int p = 0; p < 3; ++p) {
    float sum = 0.0f;
    for (int k = 0; k < 2 * h; ++k) sum += std::fabs(interp.taps[p][k]);
    gain_bound = std::max(gain_bound, sum);
  }
  size_t n = audio.frames();
  std::vector<float> peaks(n, 0.0f);
  auto scan = [&](const std::vector<float>& ch) {
    std::vector<float> padded(n + 2 * h, 0.0f);
    for (size_t i = 0; i < n; ++i) padded[i + h] = ch[i];
    if (audio.loop && n > 0) {
      for (int k = 0; k < h; ++k) {
        padded[h - 1 - k] = ch[(n - 1 - (k % n))];
        padded[n + h + k] = ch[k % n];
      }
    }
    const size_t block = 64;
    for (size_t b0 = 0; b0 < n; b0 += block) {
      const size_t b1 = std::min(n, b0 + block);
      float near = 0.0f;  // the largest sample any point of the block is made from
      for (size_t j = b0; j < b1 + 2 * h; ++j) near = std::max(near, std::fabs(padded[j]));
      if (near * gain_bound <= floor) {
        for (size_t i = b0; i < b1; ++i) peaks[i] = std::max(peaks[i], std::fabs(ch[i]));
        continue;
      }
      for (size_t i = b0; i < b1; ++i) {
        const float* x = padded.data() + i + 1;  // sample i-h+1 .. i+h
        float m = std::fabs(ch[i]);
        for (int p = 0; p < 3; ++p) {
          float v = 0.0f;
          for (int k = 0; k < 2 * h; ++k) v += interp.taps[p][k] * x[k];
          m = std::max(m, std::fabs(v));
        }
        peaks[i] = std::max(peaks[i], m);
      }
    }
  };
  scan(audio.left);
  if (audio.channels == 2) scan(audio.right);
  return peaks;
}

// Turns each frame's peak into a gain that keeps it under the ceiling,
// smoothed so it never clicks; see limit().
void apply_limiter(Audio& audio, const std::vector<float>& peaks, double ceiling);

}  // namespace

double integrated_lufs(const Audio& audio) {
  std::vector<double> blocks = windows(weighted_steps(audio), 4);
  auto gated_mean = [&](double gate) {
    double sum = 0.0;
    size_t count = 0;
    for (double p : blocks) {
      if (to_lufs(p) > gate) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  double mean = gated_mean(-70.0);
  if (mean <= 0.0) return -120.0;
  return to_lufs(gated_mean(to_lufs(mean) - 10.0));
}

std::vector<double> short_term_lufs(const Audio& audio) {
  std::vector<double> out;
  for (double p : windows(weighted_steps(audio), 30)) out.push_back(to_lufs(p));
  return out;
}

double loudness_range(const Audio& audio) {
  std::vector<double> st = short_term_lufs(audio);
  std::vector<double> kept;
  double sum = 0.0;
  size_t count = 0;
  for (double l : st) {
    if (l > -70.0) {
      sum += std::pow(10.0, (l + 0.691) / 10.0);
      ++count;
    }
  }
  if (count == 0) return 0.0;
  double gate = to_lufs(sum / static_cast<double>(count)) - 20.0;
  for (double l : st) {
    if (l > -70.0 && l > gate) kept.push_back(l);
  }
  if (kept.empty()) return 0.0;
  std::sort(kept.begin(), kept.end());
  auto at = [&](double q) { return kept[static_cast<size_t>(std::lround(q * static_cast<double>(kept.size() - 1)))]; };
  return at(0.95) - at(0.10);
}

double true_peak(const Audio& audio) {
  double peak = 0.0;
  for (float p : frame_true_peaks(audio)) peak = std::max(peak, static_cast<double>(p));
  return peak;
}

double peak_level(const Audio& audio) {
  double peak = 0.0;
  for (float s : audio.left) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  for (float s : audio.right) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

double loudness_db(const Audio& audio) {
  const size_t block = rate / 20;
  size_t n = audio.frames();
  if (n == 0) return -120.0;
  // A one-pole high-pass near 100 Hz: bass carries much power but little
  // loudness.
  const double a = std::exp(-2.0 * 3.14159265358979 * 100.0 / rate);
  std::vector<double> blocks((n + block - 1) / block, 0.0);
  auto add_channel = [&](const std::vector<float>& ch) {
    double prev_in = 0.0, prev_out = 0.0;
    for (size_t i = 0; i < n; ++i) {
      double out = a * (prev_out + ch[i] - prev_in);
      prev_in = ch[i];
      prev_out = out;
      blocks[i / block] += out * out;
    }
  };
  add_channel(audio.left);
  if (audio.channels == 2) add_channel(audio.right);
  for (size_t b = 0; b < blocks.size(); ++b) {
    size_t len = std::min(block, n - b * block);
    blocks[b] /= static_cast<double>(len * audio.channels);
  }
  auto gated_mean = [&](double gate) {
    double sum = 0.0;
    size_t count = 0;
    for (double p : blocks) {
      if (p > gate) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  double mean = gated_mean(1e-7);
  if (mean <= 0.0) return -120.0;
  mean = gated_mean(mean * 0.1);
  return 10.0 * std::log10(mean);
}

namespace {

void apply_limiter(Audio& audio, const std::vector<float>& peaks, double ceiling) {
  size_t n = audio.frames();
  const bool circular = audio.loop;
  const long w = 64;  // look-ahead, about 1.5 ms each side
  std::vector<double> need(n, 1.0);
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    double p = peaks[i];
    if (p > ceiling) {
      need[i] = ceiling / p;
      any = true;
    }
  }
  if (!any) return;
  auto index = [&](long k) -> long {
    long len = static_cast<long>(n);
    if (circular) return ((k % len) + len) % len;
    return std::clamp(k, 0L, len - 1);
  };
  // Each sample's gain may not exceed the need of any sample near it...
  std::vector<double> low(n, 1.0);
  for (size_t i = 0; i < n; ++i) {
    if (need[i] >= 1.0) continue;
    for (long k = -w; k <= w; ++k) {
      long j = index(static_cast<long>(i) + k);
      low[j] = std::min(low[j], need[i]);
    }
  }
  // ...then a moving average over half that width turns the steps into
  // ramps without rising above any need...
  std::vector<double> gain(n);
  const long h = w / 2;
  double sum = 0.0;
  for (long k = -h; k <= h; ++k) sum += low[index(k)];
  for (size_t i = 0; i < n; ++i) {
    gain[i] = sum / static_cast<double>(2 * h + 1);
    sum += low[index(static_cast<long>(i) + h + 1)] - low[index(static_cast<long>(i) - h)];
  }
  // ...and the gain comes back up slowly (80 ms) so the limiting does not
  // flutter. A loop runs this twice so its start knows its end.
  const double back = 1.0 / (0.08 * rate);
  double g = 1.0;
  for (int pass = 0; pass < (circular ? 2 : 1); ++pass) {
    for (size_t i = 0; i < n; ++i) {
      g = std::min(gain[i], g + (1.0 - g) * back);
      if (pass + 1 == (circular ? 2 : 1)) gain[i] = g;
    }
  }
  for_each_channel(audio, [&](std::vector<float>& ch) {
    for (size_t i = 0; i < n; ++i) ch[i] = static_cast<float>(ch[i] * gain[i]);
  });
}

}  // namespace

void limit(Audio& audio, double ceiling) {
  size_t n = audio.frames();
  if (n == 0) return;
  std::vector<float> peaks(n);
  for (size_t i = 0; i < n; ++i) {
    float p = std::fabs(audio.left[i]);
    if (audio.channels == 2) p = std::max(p, std::fabs(audio.right[i]));
    peaks[i] = p;
  }
  apply_limiter(audio, peaks, ceiling);
  for_each_channel(audio, [&](std::vector<float>& ch) {
    for (float& s : ch) s = static_cast<float>(soft_clip(s, ceiling));
  });
}

void limit_true_peak(Audio& audio, double ceiling) {
  if (audio.frames() == 0) return;
  apply_limiter(audio, frame_true_peaks(audio, static_cast<float>(ceiling)), ceiling);
}

void master(Audio& audio, double level_db) {
  double loud = loudness_db(audio);
  if (loud <= -119.0) return;
  double gain = std::pow(10.0, (level_db - loud) / 20.0);
  for_each_channel(audio, [&](std::vector<float>& ch) {
    for (float& s : ch) s = static_cast<float>(s * gain);
  });
  limit(audio, limiter_ceiling);
}

}  // namespace synth

namespace synth {

void master_lufs(Audio& audio, double lufs) {
  const Audio source = audio;
  double loud = integrated_lufs(source);
  if (loud <= -119.0) return;
  // The true peaks scale with the gain: found once, on the mix itself.
  const std::vector<float> source_peaks = frame_true_peaks(source);
  std::vector<float> peaks(source_peaks.size());
  double gain = std::pow(10.0, (lufs - loud) / 20.0);
  // The limiter takes a little off the loud passages; a few rounds find the
  // gain whose limited result measures what was asked.
  for (int round = 0; round < 4; ++round) {
    audio = source;
    const float g = static_cast<float>(gain);
    for_each_channel(audio, [&](std::vector<float>& ch) {
      for (float& s : ch) s *= g;
    });
    for (size_t i = 0; i < peaks.size(); ++i) peaks[i] = source_peaks[i] * g;
    if (!audio.left.empty()) apply_limiter(audio, peaks, true_peak_ceiling);
    double now = integrated_lufs(audio);
    if (std::fabs(now - lufs) < 0.05) break;
    gain *= std::pow(10.0, (lufs - now) / 20.0);
  }
}

}  // namespace synth
