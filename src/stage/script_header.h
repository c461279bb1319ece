// The header of an input script made for stages (the replays in
// content/replays, the ghosts of time attacks): comment lines, among them
// one per map the script was made for with the FNV-1a hash of its bytes,
//
//   # map Data/map/map111.fmf 12ce4a8ccdff4a79
//
// and the command line it is played with ("# Play: petrica ... --controller ...").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace petrica {

// "map223", or "map000" for the test stage.
std::string map_name_of(int difficulty, int stage);
// The map of a stage from the data root, "Data/map/map223.fmf".
std::string map_file_of(int difficulty, int stage);

// The stage a map file names: mapDWS for stages 1..20, map000 for the test
// stage (difficulty 0); nothing for any other name.
struct StageOfMap {
  int difficulty = 0;
  int stage = 0;
  bool operator==(const StageOfMap&) const = default;
};
std::optional<StageOfMap> stage_of_map_file(std::string_view map_file);

// FNV-1a, 64 bits, of the bytes, as 16 hex digits.
std::string map_hash(std::span<const uint8_t> bytes);
// The same of a file's bytes; nothing when it cannot be read.
std::optional<std::string> file_hash(const std::string& file);

struct MapStamp {
  std::string map_file;
  std::string hash;
  bool operator==(const MapStamp&) const = default;
};

// The header: each line as "# line", then one "# map FILE HASH" a map.
std::string script_header_text(const std::vector<std::string>& lines, const std::vector<MapStamp>& maps);
// The map stamps named in a script's header.
std::vector<MapStamp> stamps_of(std::string_view text);
// Whether the header's "# Play:" line plays the script with --controller.
bool played_with_controller(std::string_view text);

}  // namespace petrica
