// Every score of the game reads within the reader's limits on nesting,
// unrolled length and duration, with room to spare.
#include <gtest/gtest.h>

#include <filesystem>

#include "score_reader.h"

namespace {

TEST(ContentScores, AllReadWellWithinTheLimits) {
  const std::filesystem::path dir = std::filesystem::path(PETRICA_SOURCE_DIR) / "content" / "sound";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".score") continue;
    const synth::Score score = synth::read_score_file(entry.path().string());
    EXPECT_LT(static_cast<double>(score.length_ticks()) * score.seconds_per_tick(), 450) << entry.path();
    size_t notes = 0;
    for (const synth::Track& t : score.tracks) notes += t.notes.size();
    EXPECT_LT(notes, 200000u) << entry.path();
    ++read;
  }
  EXPECT_GT(read, 20);
}

}  // namespace
