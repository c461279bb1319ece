// Reading a stage pack from its folder: pack.ini, then each stage's map,
// made into the FMF bytes the game plays. A pack's files stay inside its
// folder: a path that leaves it is refused in pack.ini, and a link whose
// target lies outside is not followed. A map the game could not hold (too
// large, too many things, no start or goal) is refused like a broken one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stage/pack_file.h"

namespace petrica {

struct PackStage {
  PackStageFields fields;
  std::vector<std::uint8_t> fmf;  // the map as the game reads it
  std::string hash;               // map_hash of those bytes
};

struct Pack {
  std::filesystem::path folder;
  std::string name;  // the folder's name, as records and ghosts are kept under it
  PackIni ini;
  std::vector<PackStage> stages;
};

// What reading a pack needs from the level tools, which the floors of the
// game do not hold: the compiler of level texts (which reads the map and the
// legends it includes, named in `sources`) and the check that a map is a
// whole stage. Each answers a fault as "file:line: message".
struct PackMapTools {
  std::function<std::optional<std::vector<std::uint8_t>>(const std::filesystem::path& file,
                                                         std::vector<std::filesystem::path>& sources,
                                                         std::string& error)>
      compile_text;
  std::function<bool(std::span<const std::uint8_t> fmf, std::string& why)> check_stage;
};

// The pack in `folder`, or nothing with `error` as one line "FILE:LINE: message".
std::optional<Pack> read_pack(const std::filesystem::path& folder, const PackMapTools& tools, std::string* error);

// Whether `file` (after following every link) lies inside `folder`.
bool inside_folder(const std::filesystem::path& folder, const std::filesystem::path& file);

// A pack's name as a folder's name of the records: letters, digits, '-', '_'
// and '.' kept, anything else '_'; never empty, never "." or "..".
std::string pack_record_name(const std::string& name);

}  // namespace petrica
