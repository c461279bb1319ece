#include "renderer.h"

#include <algorithm>
#include <cmath>

#include "audio_file.h"
#include "mastering.h"
#include "voice.h"

namespace synth {
namespace {

constexpr double pi = 3.14159265358979323846;

size_t to_samples(double seconds) { return static_cast<size_t>(std::llround(seconds * sample_rate)); }

// Folds everything past `length` back onto the start, as the next time round
// the loop would play it over its beginning.
void fold(std::vector<double>& buf, size_t length) {
  for (size_t i = length; i < buf.size(); ++i) buf[i % length] += buf[i];
  buf.resize(length);
}

// Ping-pong echo: the first repeat on the left, the next on the right, each
// a little duller than the last.
void add_echo(const Score& score, const std::vector<double>& send, std::vector<double>& left,
              std::vector<double>& right) {
  size_t n = send.size();
  size_t delay = std::max<size_t>(1, to_samples(score.echo_beats * 60.0 / score.tempo));
  double fb = score.echo_feedback;
  std::vector<double> el(n, 0.0), er(n, 0.0);
  const double damp = 0.35;  // one-pole smoothing of what is fed back
  double state = 0.0;
  // A loop is circular: a few passes let the echoes from the end settle onto
  // the start.
  int passes = score.loop ? 3 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      double in = 0.0, from_r = 0.0, from_l = 0.0;
      if (i >= delay || score.loop) {
        size_t j = (i + n - delay % n) % n;
        in = send[j];
        from_r = er[j];
        from_l = el[j];
      }
      state += (1.0 - damp) * ((in + fb * from_r) - state);
      el[i] = state;
      er[i] = fb * from_l;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    left[i] += score.echo_mix * el[i];
    right[i] += score.echo_mix * er[i];
  }
}

}  // namespace

Audio render_mix(const Score& score) {
  const double spt = score.seconds_per_tick();
  const size_t piece = to_samples(static_cast<double>(score.length_ticks()) * spt);
  std::vector<double> left(piece, 0.0), right(piece, 0.0), send(piece, 0.0);
  for (const Track& track : score.tracks) {
    for (const Note& note : track.notes) {
      const Instrument& in = score.instruments[note.instrument];
      std::vector<float> v =
          render_voice(in, in.fixed_pitch >= 0.0 ? in.fixed_pitch : note.pitch, note.velocity,
                       static_cast<double>(note.gate) * spt);
      // The section's dynamics: the whole note, tail included, at the gain
      // of the moment it starts.
      const float dynamics = static_cast<float>(std::pow(10.0, score.gain_db_at(note.start) / 20.0));
      if (dynamics != 1.0f) {
        for (float& s : v) s *= dynamics;
      }
      size_t start = to_samples(static_cast<double>(note.start) * spt);
      size_t end = start + v.size();
      if (end > left.size()) {
        left.resize(end, 0.0);
        right.resize(end, 0.0);
        send.resize(end, 0.0);
      }
      // Constant-power pan, unity in both channels at the centre.
      double angle = (in.pan + 1.0) * pi / 4.0;
      double gl = std::cos(angle) * std::sqrt(2.0);
      double gr = std::sin(angle) * std::sqrt(2.0);
      for (size_t i = 0; i < v.size(); ++i) {
        left[start + i] += gl * v[i];
        right[start + i] += gr * v[i];
        send[start + i] += in.echo_send * v[i];
      }
    }
  }
  if (score.loop) {
    fold(left, piece);
    fold(right, piece);
    fold(send, piece);
  } else if (score.echo_mix > 0.0 && score.echo_feedback > 0.0) {
    // Room for the echoes to die away (to -60 dB).
    double repeats = std::ceil(std::log(0.001) / std::log(score.echo_feedback)) + 1.0;
    size_t tail = to_samples(repeats * score.echo_beats * 60.0 / score.tempo);
    left.resize(left.size() + tail, 0.0);
    right.resize(right.size() + tail, 0.0);
    send.resize(send.size() + tail, 0.0);
  }
  if (score.echo_mix > 0.0) add_echo(score, send, left, right);

  if (!score.loop) {
    if (score.fade_out_beats > 0.0) {
      size_t fade = to_samples(score.fade_out_beats * 60.0 / score.tempo);
      fade = std::min(fade, piece);
      for (size_t i = 0; i < left.size(); ++i) {
        double g = i < piece - fade ? 1.0 : i >= piece ? 0.0 : static_cast<double>(piece - i) / fade;
        left[i] *= g;
        right[i] *= g;
      }
      left.resize(piece);
      right.resize(piece);
    }
    // Cut the silence after the last sound (60 dB under its peak), ending
    // with a 5 ms fade so the cut cannot click.
    double peak = 0.0;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    size_t last = 0;
    for (size_t i = 0; i < left.size(); ++i) {
      if (std::max(std::fabs(left[i]), std::fabs(right[i])) > peak * 1e-3) last = i + 1;
    }
    left.resize(std::max<size_t>(last, 1));
    right.resize(left.size());
    size_t ramp = std::min<size_t>(to_samples(0.005), left.size());
    for (size_t k = 0; k < ramp; ++k) {
      double g = static_cast<double>(k) / static_cast<double>(ramp);
      left[left.size() - 1 - k] *= g;
      right[right.size() - 1 - k] *= g;
    }
  }

  Audio out;
  out.loop = score.loop;
  out.channels = score.mono ? 1 : 2;
  out.left.resize(left.size());
  if (score.mono) {
    for (size_t i = 0; i < left.size(); ++i) out.left[i] = static_cast<float>(0.5 * (left[i] + right[i]));
  } else {
    out.right.resize(right.size());
    for (size_t i = 0; i < left.size(); ++i) {
      out.left[i] = static_cast<float>(left[i]);
      out.right[i] = static_cast<float>(right[i]);
    }
  }
  return out;
}

namespace {

void master_score(const Score& score, Audio& audio, double level_db) {
  if (score.level_lufs) {
    master_lufs(audio, level_db);
  } else {
    master(audio, level_db);
  }
}

}  // namespace

Audio render_score(const Score& score) {
  Audio audio = render_mix(score);
  master_score(score, audio, score.level_db);
  return audio;
}

std::vector<uint8_t> render_mp3(const Score& score, Audio& coded) {
  const Audio mix = render_mix(score);
  const int kbps = mix.channels == 2 ? 128 : 96;
  coded = mix;
  master_score(score, coded, score.level_db);
  if (score.level_lufs) {
    const double missed =
        integrated_lufs(decode_mp3(encode_mp3(coded, kbps, mp3_trial_quality))) - score.level_db;
    if (std::fabs(missed) > 0.1) {
      coded = mix;
      master_score(score, coded, score.level_db - missed);
    }
  }
  return encode_mp3_under_true_peak(coded, kbps);
}

}  // namespace synth
