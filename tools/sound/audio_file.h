// Writing rendered sound to disk: WAV for inspection, MP3 for the game. The
// MP3 carries a LAME tag with the encoder delay and padding, so decoders that
// read it (the game's does) give back exactly the rendered samples, which is
// what keeps a looping track seamless.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio.h"

namespace synth {

// 16-bit PCM WAV bytes.
std::vector<uint8_t> encode_wav(const Audio& audio);

// LAME's quality settings: the game's files are coded at `mp3_quality`;
// a quick trial coding (to see what the coding does to the loudness, which
// comes out the same) at `mp3_trial_quality`, four times faster.
constexpr int mp3_quality = 2;
constexpr int mp3_trial_quality = 7;

// MP3 bytes at a constant bit rate (kbit/s), with the LAME tag written into
// the first frame.
std::vector<uint8_t> encode_mp3(const Audio& audio, int kbps, int quality = mp3_quality);

// The true peak the MP3 coding may reach, in dBTP (dB of full scale,
// measured between the samples too), with a little room under the -1 dBTP
// that players' meters allow.
constexpr double mp3_true_peak_limit_db = -1.3;

// Like encode_mp3, then decodes the result and measures its true peak: a
// sound the coding's overshoots carry over mp3_true_peak_limit_db is made
// quieter by the excess (and a little more) and coded again. `audio` is
// left as it was coded.
std::vector<uint8_t> encode_mp3_under_true_peak(Audio& audio, int kbps);

// Decodes MP3 bytes with the LAME library's own decoder, trimming the
// encoder delay and padding that the LAME tag records. Throws
// std::runtime_error on data it cannot decode.
Audio decode_mp3(const std::vector<uint8_t>& bytes);

// The true peak (linear) of MP3 bytes as the LAME decoder plays them, from
// its first sample to its last.
double decoded_true_peak(const std::vector<uint8_t>& bytes);

// Writes bytes to a file; throws std::runtime_error on failure.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace synth
