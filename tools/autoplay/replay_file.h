// The replay scripts the automatic player writes: the game's input-script
// format with a header naming the maps played and their content hashes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stage/script_header.h"

namespace petrica::autoplay {

// The maps, their hashes and the header lines are the game's own
// (stage/script_header.h); the game reads them back when it plays a script.
using petrica::file_hash;
using petrica::map_file_of;
using petrica::map_name_of;
using petrica::MapStamp;
using petrica::stamps_of;

// The script's text: header comment lines, then one line each time the held
// keys change, in the game's own format.
std::string script_text(const std::vector<std::string>& header, const std::vector<MapStamp>& maps,
                        const std::vector<uint16_t>& frames);

// The most counted frames a script of ours may run: far past the whole game
// at the slowest pace, and small enough to hold one entry a frame.
inline constexpr long kMaxScriptFrames = 4'000'000;

// A script's held keys, one a counted frame up to its last line; nothing
// when it does not read or its last line is past kMaxScriptFrames.
std::optional<std::vector<uint16_t>> frames_of(const std::string& text);
// The number after "# Live play from frame " in a header, or -1.
int live_from_of(const std::string& text);
inline constexpr const char* kLiveFromWords = "Live play from frame ";
// The number after "# Pace: every input held at least " in a header (a
// replay made at a person's pace), or 0.
int pace_of(const std::string& text);
inline constexpr const char* kPaceWords = "Pace: every input held at least ";

}  // namespace petrica::autoplay
