// Evens out loudness between files and keeps every sample inside full scale.
#pragma once

#include <vector>

#include "audio.h"

namespace synth {

// Peak level the limiter holds to: 1 dB under full scale, leaving room for
// the small overshoots of MP3 coding.
constexpr double limiter_ceiling = 0.891;

// Loudness in dB relative to a full-scale square wave: the power of the
// sound with its deep bass discounted, averaged over the 50 ms blocks that
// are not much quieter than the rest (pauses do not pull it down).
double loudness_db(const Audio& audio);

// Integrated loudness in LUFS as EBU R128 defines it (ITU-R BS.1770: the
// K-weighted power of 400 ms blocks every 100 ms, gated at -70 LUFS and
// then 10 LU under the mean). -120 for silence.
double integrated_lufs(const Audio& audio);

// The loudness of every 3 s window (every 100 ms), the short-term figures
// EBU R128's loudness range is taken from, in LUFS.
std::vector<double> short_term_lufs(const Audio& audio);

// Loudness range in LU: the spread between the 10th and 95th percentile of
// the short-term loudness, over the windows above -70 LUFS and no more than
// 20 LU under their mean.
double loudness_range(const Audio& audio);

// The true peak: the largest magnitude of the signal between the samples as
// well as on them (four times oversampled), as a linear value.
double true_peak(const Audio& audio);

// Largest absolute sample of either channel.
double peak_level(const Audio& audio);

// A look-ahead peak limiter followed by a soft clipper: afterwards no sample
// exceeds `ceiling`. Quiet passages pass untouched. A looping sound is
// treated as circular so that the gain is continuous across the loop point.
void limit(Audio& audio, double ceiling);

// The same, holding the true peak (between the samples too) under
// `ceiling`; nothing is soft-clipped.
void limit_true_peak(Audio& audio, double ceiling);

// Scales the sound to `level_db` loudness, then limits it.
void master(Audio& audio, double level_db);

// True-peak ceiling of the music before coding: 2 dB under full scale, so
// that after the MP3 coding's small overshoots it stays under -1 dBTP.
constexpr double true_peak_ceiling = 0.794;

// Scales the sound to `lufs` integrated loudness with its true peak held
// under true_peak_ceiling; the gain is found again after the limiting so the
// result lands on the loudness asked for.
void master_lufs(Audio& audio, double lufs);

}  // namespace synth
