// The search for the input that clears a stage from a given moment: a beam
// over short held-input segments, run on a twin of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"

namespace petrica::autoplay {

struct SearchConfig {
  int beam_width = 96;             // states kept per segment
  int segment_frames = 8;          // frames one choice of input is held
  long frame_budget = 20'000'000;  // simulated frames at most, then the search gives up
  int max_frames = 36'000;         // the longest clearing run looked for, in play frames
  int per_cell = 3;                // states kept per 32x32 cell: keeps the beam spread out
  // A person's pace: every input held at least this many frames (a segment
  // is at least this long, and a tap is held for the whole segment); 0 none.
  int pace = 0;
  int max_hp_lost = -1;            // states that lost more hit points are dropped; -1 no limit
  double time_limit_s = 0;         // wall seconds before giving up; 0 none (never changes a result)
  bool progress = true;            // a progress line on stderr
  std::string name;                // what the progress line calls the stage
};

struct SearchResult {
  bool found = false;
  std::vector<uint16_t> inputs;  // held keys per play frame from the start moment; the last clears
  long simulated_frames = 0;
  int hp_lost = 0;  // the most hit points down from the start at any moment
  std::string why;  // when not found
};

// Searches from the moment `from` is in (live play of a stage). `from` is
// only read; the search runs on games of its own.
SearchResult search_stage(const Game& from, const std::filesystem::path& data_root, const SearchConfig& config);

// Plays known inputs (one a counted frame) from that moment: found when they
// clear the stage without losing the game; the inputs up to the clear.
SearchResult try_inputs(const Game& from, const std::filesystem::path& data_root, const std::vector<uint16_t>& inputs);

}  // namespace petrica::autoplay
