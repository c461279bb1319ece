// Evens out loudness between files and keeps every sample inside full scale.
#pragma once

#include "audio.h"

namespace synth {

// Peak level the limiter holds to: 1 dB under full scale, leaving room for
// the small overshoots of MP3 coding.
constexpr double limiter_ceiling = 0.891;

// Loudness in dB relative to a full-scale square wave: the power of the
// sound with its deep bass discounted, averaged over the 50 ms blocks that
// are not much quieter than the rest (pauses do not pull it down).
double loudness_db(const Audio& audio);

// Largest absolute sample of either channel.
double peak_level(const Audio& audio);

// A look-ahead peak limiter followed by a soft clipper: afterwards no sample
// exceeds `ceiling`. Quiet passages pass untouched. A looping sound is
// treated as circular so that the gain is continuous across the loop point.
void limit(Audio& audio, double ceiling);

// Scales the sound to `level_db` loudness, then limits it.
void master(Audio& audio, double level_db);

}  // namespace synth
