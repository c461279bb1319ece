/*
 * Synthesises a single note as a run of mono samples. render_voice sizes the buffer with
 * voice_seconds, then for each sample works out the pitch offset, draws a value from an Oscillator
 * or a PluckedString, passes it through the LowPass if a cutoff is set, and scales it by
 * envelope_level. Oscillators, string and filter carry state from one sample to the next, so
 * samples must be produced in order, with fresh objects for each note.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

constexpr double pi = 3.14159265358979323846;

// Softens the steps of the pulse and saw so high notes do not alias harshly.
double poly_blep(double t, double dt) {
  // t is the phase since the step and dt the phase per sample, so only samples within one sample
  // of a step are altered. At t = 0 the result is -1, which brings a pulse's jump to +1 down to
  // the midpoint 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// One oscillator of the wave families that need only a phase.
class Oscillator {
 public:
  explicit Oscillator(const Instrument& in) : in_(in) {}

  double next(double freq) {
    double dt = std::min(freq / sample_rate, 0.5);
    double v = 0.0;
    switch (in_.wave) {
      case Wave::pulse: {
        double d = in_.duty;
        v = phase_ < d ? 1.0 : -1.0;
        v += poly_blep(phase_, dt);
        double p2 = phase_ + 1.0 - d;
        v -= poly_blep(p2 - std::floor(p2), dt);
        v -= 2.0 * d - 1.0;  // keep the wave centred whatever the duty
        break;
      }
      case Wave::saw:
        v = 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
        break;
      case Wave::triangle:
        v = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
        break;
      case Wave::sine:
        v = std::sin(2.0 * pi * phase_);
        break;
      case Wave::fm:
        v = std::sin(2.0 * pi * phase_ + fm_index_ * std::sin(2.0 * pi * mod_phase_));
        // The modulator keeps its own phase: scaling the wrapped phase_ instead would jump at each
        // wrap when fm_ratio is not whole.
        mod_phase_ += dt * in_.fm_ratio;
        mod_phase_ -= std::floor(mod_phase_);
        break;
      case Wave::noise:
      case Wave::metal: {
        // The shift register is clocked 32 times per cycle of the note.
        noise_clock_ += freq * 32.0 / sample_rate;
        while (noise_clock_ >= 1.0) {
          noise_clock_ -= 1.0;
          // Feedback enters at bit 14, making a 15-bit register. Tap 1 gives a long, noise-like
          // sequence; tap 6 repeats much sooner and is heard as a buzz.
          int tap = in_.wave == Wave::metal ? 6 : 1;
          uint32_t bit = (lfsr_ ^ (lfsr_ >> tap)) & 1u;
          lfsr_ = (lfsr_ >> 1) | (bit << 14);
        }
        return (lfsr_ & 1u) ? 1.0 : -1.0;
      }
      case Wave::pluck:
        break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return v;
  }

  void set_fm_index(double i) { fm_index_ = i; }

 private:
  const Instrument& in_;
  double phase_ = 0.0;
  double mod_phase_ = 0.0;
  double fm_index_ = 0.0;
  double noise_clock_ = 0.0;
  // Must not start at zero, or the feedback would stay zero for good.
  uint32_t lfsr_ = 1;
};

// A plucked string: a burst of noise circulating in a delay line one period
// long, smoothed a little on every pass.
class PluckedString {
 public:
  PluckedString(const Instrument& in, double freq, double velocity) {
    period_ = sample_rate / std::max(freq, 20.0);
    size_t size = static_cast<size_t>(period_) + 4;
    line_.assign(size, 0.0);
    double t60 = 4.0 - 3.7 * in.pluck_damping;
    // Gain per trip round the line, set so the level falls by 60 dB in t60 seconds, smoothing
    // aside. Damping 0 gives 4 s: at 100 Hz, 400 trips of about 0.983 each.
    loss_ = std::pow(0.001, 1.0 / (freq * t60));
    // Harder plucks are brighter: less smoothing of the burst.
    double smooth = 0.75 - 0.5 * std::clamp(velocity, 0.0, 1.0);
    uint32_t lfsr = 0x5a5au ^ static_cast<uint32_t>(freq * 16.0);
    double prev = 0.0, sum = 0.0;
    for (size_t i = 0; i < size; ++i) {
      lfsr ^= lfsr << 13;
      lfsr ^= lfsr >> 17;
      lfsr ^= lfsr << 5;
      double white = static_cast<double>(lfsr & 0xffffu) / 32767.5 - 1.0;
      prev = smooth * prev + (1.0 - smooth) * white;
      line_[i] = prev;
      sum += prev;
    }
    // A mean left in the burst would circulate as an offset, since averaging neighbours does not
    // reduce it.
    for (double& s : line_) s -= sum / static_cast<double>(size);
  }

  double next() {
    size_t n = line_.size();
    double y;
    if (count_ < static_cast<size_t>(period_)) {
      y = line_[write_];  // the first period plays the burst itself
    } else {
      // The value a is read period_ - 0.5 samples back and b one sample further. Their average
      // smooths the wave with a total delay of period_, which keeps the string in tune.
      double pos = static_cast<double>(write_) - (period_ - 0.5);
      while (pos < 0) pos += static_cast<double>(n);
      size_t i0 = static_cast<size_t>(pos) % n;
      double frac = pos - std::floor(pos);
      size_t i1 = (i0 + 1) % n;
      size_t i2 = (i0 + n - 1) % n;
      double a = line_[i0] + frac * (line_[i1] - line_[i0]);
      double b = line_[i2] + frac * (line_[i0] - line_[i2]);
      y = loss_ * 0.5 * (a + b);
      line_[write_] = y;
    }
    write_ = (write_ + 1) % n;
    ++count_;
    return y * 1.6;
  }

 private:
  std::vector<double> line_;
  double period_ = 100.0;
  double loss_ = 0.999;
  size_t write_ = 0;
  size_t count_ = 0;
};

// Two-pole state-variable low-pass (trapezoidal form, stable under glides).
class LowPass {
 public:
  void set(double cutoff, double resonance) {
    double fc = std::clamp(cutoff, 20.0, 0.45 * sample_rate);
    g_ = std::tan(pi * fc / sample_rate);
    // Resonance 0 gives the flat Butterworth damping of root two; the floor of 0.1 stops the
    // ringing from growing endless as resonance nears 1.
    k_ = std::max(0.1, 1.41421356 * (1.0 - resonance));
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }
  double run(double v0) {
    double v3 = v0 - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return v2;
  }

 private:
  double g_ = 0, k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

double cube(double x) { return x * x * x; }

// Level while the key is held, ignoring the release.
double held_level(const Instrument& in, double t) {
  if (t < in.attack) return t / in.attack;
  double d = t - in.attack;
  if (d >= in.decay) return in.sustain;
  // The fall is cubic, fast at first: with sustain 0.5, halfway through the decay gives 0.5 + 0.5
  // * 0.125 = 0.5625.
  return in.sustain + (1.0 - in.sustain) * cube(1.0 - d / in.decay);
}

}  // namespace

double envelope_level(const Instrument& in, double t, double gate) {
  if (t < 0) return 0.0;
  if (t < gate) return held_level(in, t);
  if (in.release <= 0) return 0.0;
  double x = (t - gate) / in.release;
  if (x >= 1.0) return 0.0;
  // The release starts from the level reached at the gate, so a key let go during the attack fades
  // without a jump.
  return held_level(in, gate) * cube(1.0 - x);
}

double voice_seconds(const Instrument& in, double gate) {
  // With no sustain the note is silent once the decay ends, so a longer gate adds nothing to
  // render.
  if (in.sustain <= 0.0 && in.attack + in.decay < gate) return in.attack + in.decay;
  return gate + in.release;
}

std::vector<float> render_voice(const Instrument& in, double pitch, double velocity,
                                double gate_seconds) {
  size_t count = static_cast<size_t>(std::ceil(voice_seconds(in, gate_seconds) * sample_rate));
  std::vector<float> out(count);
  double base = 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0);
  Oscillator osc(in);
  Oscillator osc2(in);
  bool twin = in.detune_cents != 0.0 && in.wave != Wave::pluck && in.wave != Wave::noise &&
              in.wave != Wave::metal;
  double twin_ratio = std::pow(2.0, in.detune_cents / 1200.0);
  PluckedString string(in, base, velocity);
  LowPass filter;
  bool filtered = in.cutoff_start > 0.0;
  double amp = in.volume * velocity;
  // The pitch often holds still (no glide, vibrato or arpeggio, or not
  // yet): the power is taken again only when it moves.
  double last_semis = std::nan("");
  double freq = base;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double semis = in.bend * t;
    if (in.sweep_time > 0.0 && t < in.sweep_time) {
      // The offset closes linearly on the written note: 12 semitones over 0.1 s stands at 6 after
      // 0.05 s. With no sweep time it stays constant.
      semis += in.sweep_semitones * (1.0 - t / in.sweep_time);
    } else if (in.sweep_time <= 0.0) {
      semis += in.sweep_semitones;
    }
    if (in.vibrato_cents > 0.0 && t > in.vibrato_delay) {
      // The depth grows from zero and the sine counts from the end of the delay, so vibrato enters
      // without a pitch jump.
      double ramp = std::min(1.0, (t - in.vibrato_delay) / 0.15);
      semis += ramp * in.vibrato_cents / 100.0 *
               std::sin(2.0 * pi * in.vibrato_rate * (t - in.vibrato_delay));
    }
    if (!in.arp.empty()) {
      size_t step = static_cast<size_t>(t / in.arp_step);
      semis += in.arp[step % in.arp.size()];
    }
    // NaN compares unequal to everything, so the first sample always computes freq.
    if (semis != last_semis) {
      freq = base * std::pow(2.0, semis / 12.0);
      last_semis = semis;
    }
    double v;
    if (in.wave == Wave::pluck) {
      // The string's period was fixed from base, so the pitch movements above do not reach it.
      v = string.next();
    } else {
      if (in.wave == Wave::fm) {
        double index = in.fm_index * (in.fm_decay > 0.0 ? std::exp(-t / in.fm_decay) : 1.0);
        osc.set_fm_index(index);
        osc2.set_fm_index(index);
      }
      v = osc.next(freq);
      if (twin) v = 0.5 * (v + osc2.next(freq * twin_ratio));
    }
    if (filtered) {
      // Renewing the coefficients every eighth sample spares a tan and a pow; i = 0 is included,
      // so the filter is set before its first run.
      if (i % 8 == 0) {
        double x = in.cutoff_time > 0.0 ? std::min(1.0, t / in.cutoff_time) : 1.0;
        // The glide is even in pitch, not in hertz: from 4000 to 1000 it passes 2000 halfway. With
        // no glide time, cutoff_end alone decides.
        double fc = in.cutoff_start * std::pow(in.cutoff_end / in.cutoff_start, x);
        filter.set(fc, in.resonance);
      }
      v = filter.run(v);
    }
    out[i] = static_cast<float>(v * amp * envelope_level(in, t, gate_seconds));
  }
  return out;
}

}  // namespace synth
