// ghosts/map111.txt beside the save: the inputs of the run kept for a
// stage's time attack (the fastest), as an input script in the format of
// the replays. Its frame 0 is the first frame of the stage start's fade-in,
// as for a script played with --difficulty D --stage N, so the header's
// Play line plays it too:
//
//   # Ghost of a time attack: stage 1-1 on easy (map111), 0:17.43.
//   # Play: petrica --keyboard --windowed --difficulty 0 --stage 1 --input THIS_FILE
//   # Time attack: 1046 frames of play.
//   # map Data/map/map111.fmf 12ce4a8ccdff4a79
//   0
//   345 RIGHT
//   ...
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_script.h"
#include "stage/script_header.h"

namespace petrica {

inline constexpr const char* kGhostsFolderName = "ghosts";
inline constexpr std::size_t kMaxGhostBytes = 8u << 20;  // bytes; an hour of play is far less

// "map111.txt": the ghost of stage 1 on easy.
std::string ghost_file_name(int difficulty, int stage);

struct GhostFacts {
  int difficulty = 0;
  int stage = 1;
  int frames = 0;           // the time attack's time: frames of play
  bool controller = false;  // played with the controller's inputs
  MapStamp map;             // the map it was played on
};

// The file's text for one held-input record a presented frame; a last line
// with nothing held follows the clear.
std::string format_ghost(const GhostFacts& facts, const std::vector<HeldInputs>& frames);

struct GhostScript {
  GhostFacts facts;
  InputScript script;
  int last_frame = 0;  // the frame of its last line
};

// The ghost of stage `stage` of `difficulty` in `text`, or nothing with
// `why` saying what is wrong. Its map's hash is the caller's to check.
std::optional<GhostScript> parse_ghost(std::string_view text, int difficulty, int stage, std::string* why = nullptr);

}  // namespace petrica
