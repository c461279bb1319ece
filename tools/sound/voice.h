// One note of one instrument, rendered on its own: oscillator, pitch
// movement, low-pass filter and envelope. The renderer places and pans it.
#pragma once

#include <vector>

#include "score.h"

namespace synth {

constexpr int sample_rate = 44100;

// Renders a note held for gate_seconds, including its release. The result is
// mono and starts at the key press.
std::vector<float> render_voice(const Instrument& in, double pitch, double velocity,
                                double gate_seconds);

// Envelope level at time t (seconds) of a key held for gate seconds; 0 once
// the note has died away.
double envelope_level(const Instrument& in, double t, double gate);

// How long a note held for gate seconds keeps sounding.
double voice_seconds(const Instrument& in, double gate);

}  // namespace synth
