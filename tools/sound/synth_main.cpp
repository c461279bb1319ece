// petrica-synth: renders a score into an MP3 (or WAV) file.
//
//   petrica-synth SCORE OUT.mp3 [--wav COPY.wav]
//   petrica-synth SCORE OUT.wav
//
// Prints one line with the length, loudness and peak of the result.
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "audio_file.h"
#include "mastering.h"
#include "renderer.h"
#include "score_reader.h"

namespace {

// The size test comes first because the subtraction is unsigned and would wrap on a shorter
// string. Case matters: `OUT.WAV` does not match `.wav`.
bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int usage() {
  std::fprintf(stderr, "usage: petrica-synth SCORE OUT.mp3 [--wav COPY.wav]\n"
                       "       petrica-synth SCORE OUT.wav\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program name, so 3 means score and output, and 5 adds `--wav` with its path.
  if (argc != 3 && argc != 5) return usage();
  std::string score_path = argv[1];
  std::string out_path = argv[2];
  std::string wav_copy;
  if (argc == 5) {
    if (std::string(argv[3]) != "--wav") return usage();
    wav_copy = argv[4];
  }
  try {
    synth::Score score = synth::read_score_file(score_path);
    // Filled by whichever branch runs, then read for the WAV copy and the printed figures.
    synth::Audio audio;
    if (ends_with(out_path, ".wav")) {
      audio = synth::render_score(score);
      synth::write_file(out_path, synth::encode_wav(audio));
    } else if (ends_with(out_path, ".mp3")) {
      synth::write_file(out_path, synth::render_mp3(score, audio));
    } else {
      // Reached only after the score has been read, so a faulty score is reported ahead of a wrong
      // output name.
      std::fprintf(stderr, "petrica-synth: %s: the output must end in .mp3 or .wav\n",
                   out_path.c_str());
      return 2;
    }
    if (!wav_copy.empty()) synth::write_file(wav_copy, synth::encode_wav(audio));
    // The small offset keeps silence finite: a peak of 0 prints as -240 dB.
    auto db = [](double v) { return 20.0 * std::log10(v + 1e-12); };
    std::printf("%s: %.2f s%s, loudness %.1f dB (%.1f LUFS, range %.1f LU), true peak %.1f dBTP\n",
                out_path.c_str(), static_cast<double>(audio.frames()) / 44100.0, audio.loop ? " loop" : "",
                synth::loudness_db(audio), synth::integrated_lufs(audio), synth::loudness_range(audio),
                db(synth::true_peak(audio)));
  } catch (const synth::ScoreError& e) {
    // ScoreError has to be caught ahead of its base std::exception. Its text carries its own file
    // and line, so no program name is put before it.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "petrica-synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
