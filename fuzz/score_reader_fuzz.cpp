// Any text as a score and two files it may include: the reader gives a score
// or a ScoreError with "file:line: message", within bounded time and memory.
#include <cstdlib>

#include "fuzz_files.h"
#include "score_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  petrica::fuzz::enter_scratch_folder("score");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  petrica::fuzz::write_parts(data, size, {"main.score", "a.inc", "b.inc"});
  try {
    const synth::Score score = synth::read_score_file("main.score");
    (void)score;
  } catch (const synth::ScoreError& e) {
    if (std::string_view(e.what()).find(':') == std::string_view::npos) std::abort();
  }
  return 0;
}
