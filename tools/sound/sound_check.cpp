// petrica-sound-check: decodes MP3 files the way the game does (SDL_mixer)
// and reports what a player would hear at the edges of each file.
//
//   petrica-sound-check FILE.mp3 [SCORE]...
//
// For every file: decoded length, peak, RMS, and the step across the loop
// point (last sample to first) against the largest step next to it. Given
// the score it was made from, also the length and alignment against a fresh
// render. Then the figures of EBU R128 as ffmpeg measures them (integrated
// loudness, loudness range, true peak), and with the score, each section's
// bars, dynamics, instruments and integrated loudness. Run with
// SDL_AUDIODRIVER=dummy on a machine without sound.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "loudness_meter.h"
#include "renderer.h"
#include "score_reader.h"

namespace {

struct Decoded {
  std::vector<float> left, right;
};

bool load(const std::string& path, Decoded& out) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return false;
  const int16_t* s = reinterpret_cast<const int16_t*>(chunk->abuf);
  size_t frames = chunk->alen / 4;
  for (size_t i = 0; i < frames; ++i) {
    out.left.push_back(s[2 * i] / 32768.0f);
    out.right.push_back(s[2 * i + 1] / 32768.0f);
  }
  Mix_FreeChunk(chunk);
  return true;
}

double db(double v) { return 20.0 * std::log10(v + 1e-12); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: petrica-sound-check FILE.mp3 [SCORE] ...\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "petrica-sound-check: no audio: %s\n", SDL_GetError());
    return 1;
  }
  int failures = 0;
  for (int a = 1; a < argc; ++a) {
    std::string path = argv[a];
    std::string score_path;
    if (a + 1 < argc && std::string(argv[a + 1]).find(".mp3") == std::string::npos) {
      score_path = argv[++a];
    }
    Decoded d;
    if (!load(path, d)) {
      std::printf("%s: does not load: %s\n", path.c_str(), Mix_GetError());
      ++failures;
      continue;
    }
    size_t n = d.left.size();
    double peak = 0, power = 0;
    for (size_t i = 0; i < n; ++i) {
      peak = std::max({peak, std::fabs(double(d.left[i])), std::fabs(double(d.right[i]))});
      power += d.left[i] * d.left[i] + d.right[i] * d.right[i];
    }
    double rms = std::sqrt(power / (2.0 * std::max<size_t>(n, 1)));
    // The step across the loop point against the largest ordinary step in
    // the 64 samples either side of it.
    double seam = 0, near = 0;
    for (const auto* ch : {&d.left, &d.right}) {
      const std::vector<float>& x = *ch;
      seam = std::max(seam, std::fabs(double(x[0]) - x[n - 1]));
      for (size_t i = 1; i < 64; ++i) {
        near = std::max(near, std::fabs(double(x[i]) - x[i - 1]));
        near = std::max(near, std::fabs(double(x[n - i]) - x[n - i - 1]));
      }
    }
    std::printf("%s: %zu frames (%.2f s), peak %.1f dBFS, rms %.1f dBFS, seam step %.4f vs nearby %.4f",
                path.c_str(), n, n / 44100.0, db(peak), db(rms), seam, near);
    if (!score_path.empty()) {
      try {
        synth::Audio r;
        synth::render_mp3(synth::read_score_file(score_path), r);
        // Coding noise at the best alignment; anything but offset 0 means the
        // decoder did not trim the encoder delay exactly.
        size_t m = std::min(n, r.frames());
        double best = 1e300;
        int best_offset = 0;
        double sig = 0;
        for (size_t i = 0; i < m; ++i) sig += double(r.left[i]) * r.left[i];
        for (int off = -3; off <= 3; ++off) {
          double err = 0;
          for (size_t i = 3; i + 3 < m; ++i) {
            double e = d.left[i + off] - double(r.left[i]);
            err += e * e;
          }
          if (err < best) {
            best = err;
            best_offset = off;
          }
        }
        std::printf(", rendered %zu frames, best offset %d, coding noise %.1f dB under the signal",
                    r.frames(), best_offset, -10.0 * std::log10(best / std::max(sig, 1e-20)));
        if (best_offset != 0) ++failures;
        if (r.frames() != n) ++failures;
      } catch (const std::exception& e) {
        std::printf(": %s", e.what());
        ++failures;
      }
    }
    std::printf("\n");
    try {
      const synth::R128Figures f = synth::measure_r128(path);
      std::printf("  EBU R128: integrated %.1f LUFS, loudness range %.1f LU, true peak %.1f dBTP\n",
                  f.integrated_lufs, f.range_lu, f.true_peak_dbtp);
      if (!score_path.empty()) {
        const synth::Score score = synth::read_score_file(score_path);
        const double spt = score.seconds_per_tick();
        for (const synth::Section& sec : score.sections) {
          double start = static_cast<double>(sec.start) * spt;
          double length = static_cast<double>(sec.length) * spt;
          const synth::R128Figures part = synth::measure_r128(path, start, length, false);
          std::string used;
          for (int k : score.instruments_in(sec)) used += " " + score.instruments[k].name;
          std::printf("  section %-10s %6.2f s + %6.2f s (%3lld bars), dynamics %+5.1f .. %+5.1f dB: %6.1f LUFS;%s\n",
                      sec.name.c_str(), start, length, static_cast<long long>(sec.length / score.ticks_per_bar),
                      sec.gain_db, sec.gain_end_db, part.integrated_lufs, used.c_str());
        }
      }
    } catch (const std::exception& e) {
      std::printf("  %s\n", e.what());
      ++failures;
    }
  }
  Mix_CloseAudio();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
