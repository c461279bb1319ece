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

}  // namespace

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

void limit(Audio& audio, double ceiling) {
  size_t n = audio.frames();
  if (n == 0) return;
  const bool circular = audio.loop;
  const long w = 64;  // look-ahead, about 1.5 ms each side
  std::vector<double> need(n, 1.0);
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    double p = std::fabs(audio.left[i]);
    if (audio.channels == 2) p = std::max(p, static_cast<double>(std::fabs(audio.right[i])));
    if (p > ceiling) {
      need[i] = ceiling / p;
      any = true;
    }
  }
  if (any) {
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
  for_each_channel(audio, [&](std::vector<float>& ch) {
    for (float& s : ch) s = static_cast<float>(soft_clip(s, ceiling));
  });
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
