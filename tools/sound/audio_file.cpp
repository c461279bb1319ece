/*
 * Turns float samples into WAV or MP3 bytes, and MP3 bytes back into samples or a peak figure.
 * Both decoding functions go through decode_raw: decode_mp3 then trims the codec's delay and
 * padding, while decoded_true_peak measures everything that came out. The peak-limited encoder
 * closes the circle by encoding, measuring the decoded result, turning the samples down and
 * encoding again. Failures are thrown as std::runtime_error, and the LAME handles sit in
 * unique_ptrs so that a throw still releases them.
 */
#include "audio_file.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "mastering.h"

namespace synth {
namespace {

// Low byte first, as WAV wants: 0x1234 goes out as 34 12. Bits above the lowest 16 are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// Clamping comes first so that a sample over full scale flattens instead of wrapping to the other
// sign. The scale is symmetric: 1.0 gives 32767, -1.0 gives -32767, and 0.5 rounds to 16384.
int16_t to_pcm(float s) {
  double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
  return static_cast<int16_t>(std::lround(v));
}

struct LameDeleter {
  void operator()(lame_global_flags* g) const { lame_close(g); }
};

struct HipDeleter {
  void operator()(hip_global_flags* h) const { hip_decode_exit(h); }
};

}  // namespace

std::vector<uint8_t> encode_wav(const Audio& audio) {
  const uint32_t channels = static_cast<uint32_t>(audio.channels);
  // Two bytes per sample and channel: one second of stereo is 44100 * 2 * 2 = 176400 bytes.
  const uint32_t data = static_cast<uint32_t>(audio.frames() * channels * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + data);
  for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
  // The RIFF size leaves out its own 8 bytes of name and length, hence 36 of the 44 header bytes
  // plus the data.
  put32(out, 36 + data);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  put32(out, 16);
  // Format 1 is plain integer PCM, whose fmt block is the 16 bytes announced just before.
  put16(out, 1);
  put16(out, channels);
  put32(out, 44100);
  put32(out, 44100 * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  put32(out, data);
  for (size_t i = 0; i < audio.frames(); ++i) {
    put16(out, static_cast<uint16_t>(to_pcm(audio.left[i])));
    if (channels == 2) put16(out, static_cast<uint16_t>(to_pcm(audio.right[i])));
  }
  return out;
}

std::vector<uint8_t> encode_mp3(const Audio& audio, int kbps, int quality) {
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
  lame_global_flags* g = lame.get();
  lame_set_in_samplerate(g, 44100);
  lame_set_out_samplerate(g, 44100);
  lame_set_num_channels(g, audio.channels);
  lame_set_mode(g, audio.channels == 2 ? JOINT_STEREO : MONO);
  lame_set_brate(g, kbps);
  lame_set_quality(g, quality);
  lame_set_bWriteVbrTag(g, 1);  // the Info/LAME tag with delay and padding
  // Keeps LAME from adding ID3 data by itself, so the output starts with the frame that the tag
  // overwrites at the end.
  lame_set_write_id3tag_automatic(g, 0);
  // The settings above take effect here, so they must all be made before this call and before any
  // encoding.
  if (lame_init_params(g) < 0) throw std::runtime_error("the MP3 encoder refused its settings");

  std::vector<uint8_t> out;
  const size_t chunk = 8192;
  // LAME's documented worst case of 1.25 bytes per sample plus 7200: 17440 bytes for a chunk of
  // 8192.
  std::vector<unsigned char> buf(chunk * 5 / 4 + 7200);
  std::vector<float> silence;
  for (size_t pos = 0; pos < audio.frames(); pos += chunk) {
    size_t n = std::min(chunk, audio.frames() - pos);
    const float* l = audio.left.data() + pos;
    const float* r = audio.channels == 2 ? audio.right.data() + pos : l;
    int bytes = lame_encode_buffer_ieee_float(g, l, r, static_cast<int>(n), buf.data(),
                                              static_cast<int>(buf.size()));
    // Zero is a normal result: LAME holds samples back until it has enough for a frame.
    if (bytes < 0) throw std::runtime_error("MP3 encoding failed");
    out.insert(out.end(), buf.begin(), buf.begin() + bytes);
  }
  int bytes = lame_encode_flush(g, buf.data(), static_cast<int>(buf.size()));
  if (bytes < 0) throw std::runtime_error("MP3 encoding failed at the end");
  out.insert(out.end(), buf.begin(), buf.begin() + bytes);

  // The encoder left room for the tag in the first frame; fill it in now
  // that the delay, padding and length are known.
  unsigned char tag[2880];
  size_t tag_size = lame_get_lametag_frame(g, tag, sizeof tag);
  // The copy overwrites bytes in place, so out must already hold at least tag_size of them.
  if (tag_size == 0 || tag_size > out.size()) throw std::runtime_error("no room for the LAME tag");
  std::copy(tag, tag + tag_size, out.begin());
  return out;
}

std::vector<uint8_t> encode_mp3_under_true_peak(Audio& audio, int kbps) {
  std::vector<uint8_t> bytes = encode_mp3(audio, kbps);
  // Each round costs a full encode and decode, so there are at most six. The gains add up in audio
  // itself, which keeps it in step with the returned bytes.
  for (int round = 0; round < 6; ++round) {
    // The tiny addend keeps the logarithm finite for silence, which reads as -240 dB and ends the
    // loop.
    double peak_db = 20.0 * std::log10(decoded_true_peak(bytes) + 1e-12);
    if (peak_db <= mp3_true_peak_limit_db) break;
    // Aims 0.2 dB below the limit, because coding the quieter sound again can overshoot
    // differently. A peak of -0.5 dB is brought towards -1.5 dB, a gain of about 0.89.
    const float gain = static_cast<float>(std::pow(10.0, (mp3_true_peak_limit_db - 0.2 - peak_db) / 20.0));
    for (float& s : audio.left) s *= gain;
    for (float& s : audio.right) s *= gain;
    bytes = encode_mp3(audio, kbps);
  }
  return bytes;
}

namespace {

// Everything the LAME decoder gives back, not yet trimmed: it lags 529
// samples behind the encoder.
struct RawDecode {
  std::vector<float> left, right;
  int channels = 0;
  // Both stay at -1 unless the decoder reports them from a LAME tag; decode_mp3 then trims
  // nothing.
  int delay = -1, padding = -1;
};

RawDecode decode_raw(const std::vector<uint8_t>& bytes) {
  std::unique_ptr<hip_global_flags, HipDeleter> hip(hip_decode_init());
  if (!hip) throw std::runtime_error("cannot start the MP3 decoder");
  // A copy, because the decoder takes a pointer to non-const bytes.
  std::vector<unsigned char> data(bytes.begin(), bytes.end());
  std::vector<short> pl(1152 * 4), pr(1152 * 4);
  RawDecode raw;
  mp3data_struct info{};
  // Feed the data a piece at a time; each call decodes at most one frame.
  // Once everything is fed, a call that returns nothing means the end.
  size_t pos = 0;
  for (;;) {
    // Becomes 0 once all data is fed; the calls that follow drain the frames still buffered in the
    // decoder.
    size_t piece = std::min<size_t>(512, data.size() - pos);
    int n = hip_decode1_headersB(hip.get(), data.data() + pos, piece, pl.data(), pr.data(), &info,
                                 &raw.delay, &raw.padding);
    pos += piece;
    if (n < 0) throw std::runtime_error("the MP3 data does not decode");
    if (info.header_parsed) raw.channels = info.stereo;
    // With data still left, n == 0 only means that the frame is incomplete, so both conditions are
    // needed to stop.
    if (n == 0 && piece == 0) break;
    for (int i = 0; i < n; ++i) {
      raw.left.push_back(pl[i] / 32768.0f);
      // The right side is filled for mono too; callers look at channels before using it.
      raw.right.push_back(pr[i] / 32768.0f);
    }
  }
  if (raw.channels == 0) throw std::runtime_error("no MP3 frame found");
  return raw;
}

}  // namespace

Audio decode_mp3(const std::vector<uint8_t>& bytes) {
  RawDecode raw = decode_raw(bytes);
  // The decoder itself lags 529 samples behind the encoder's output.
  size_t skip = raw.delay >= 0 ? static_cast<size_t>(raw.delay) + 529 : 0;
  // The lag has already moved the end by 529 samples, so only the rest of the padding is cut: 1000
  // leaves 471, and anything up to 529 leaves 0. At the front, a delay of 576 skips 1105.
  size_t cut = raw.padding >= 0 ? static_cast<size_t>(std::max(0, raw.padding - 529)) : 0;
  // Keeps the two iterators below from crossing or leaving the buffer.
  if (skip + cut > raw.left.size()) throw std::runtime_error("MP3 shorter than its own padding");
  Audio audio;
  audio.channels = raw.channels;
  audio.left.assign(raw.left.begin() + skip, raw.left.end() - cut);
  if (raw.channels == 2) audio.right.assign(raw.right.begin() + skip, raw.right.end() - cut);
  return audio;
}

double decoded_true_peak(const std::vector<uint8_t>& bytes) {
  RawDecode raw = decode_raw(bytes);
  Audio audio;
  audio.channels = raw.channels;
  audio.left = std::move(raw.left);
  if (raw.channels == 2) audio.right = std::move(raw.right);
  return true_peak(audio);
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  size_t written = std::fwrite(bytes.data(), 1, bytes.size(), f);
  bool ok = written == bytes.size();
  // fclose stands first so that the file is closed even after a short write, and because buffered
  // data may fail to reach the disk only then.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
