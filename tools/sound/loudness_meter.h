// Measures a sound file the way players' loudness meters do: EBU R128 as
// Debian's ffmpeg computes it (its ebur128 filter), the figures the game's
// music is held to. The synthesiser aims with its own measure
// (mastering.h); this is the independent check of what it made.
#pragma once

#include <string>

namespace synth {

struct R128Figures {
  double integrated_lufs = -70.0;  // integrated loudness, LUFS
  double range_lu = 0.0;           // loudness range, LU
  double true_peak_dbtp = -200.0;  // true peak, dBTP (-200 when not measured)
};

// Measures `path` from `start` seconds on, for `length` seconds (0: to the
// end), with the true peak when asked (it costs a 192 kHz pass). Throws
// std::runtime_error when ffmpeg cannot be run or says nothing readable.
R128Figures measure_r128(const std::string& path, double start = 0.0, double length = 0.0,
                         bool true_peak = true);

}  // namespace synth
