// A stage pack: a folder of maps that anyone can make, with a pack.ini
// saying what the pack and each of its stages are called:
//
//   [pack]
//   title = 草原めぐり
//   author = Aki
//   version = 1
//   language = ja
//
//   [stage 1]
//   map = meadow.txt          # a level text or an FMF map, inside the folder
//   label = P-1
//   title = はじめの丘
//   title_en = The first hill
//   world = 0                 # 0..3, the music
//   background = 1            # 0..9
//   effect = 0                # 0 none, 1 strong wind, 2 low gravity
//   boss = 0                  # 9..12 when the map places that boss
//
// Lines are `key = value`, `#` starts a comment line, blank lines are
// skipped. A key this version does not know is kept as it was. Every fault
// is told as "pack.ini:LINE: message".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/stage_table.h"

namespace petrica {

inline constexpr const char* kPackIniName = "pack.ini";
inline constexpr std::size_t kMaxPackIniBytes = 64u << 10;
inline constexpr int kMaxPackStages = 20;

using KeptFields = std::vector<std::pair<std::string, std::string>>;

struct PackStageFields {
  int number = 0;   // N of [stage N], 1..kMaxPackStages
  int line = 0;     // the line of its section, for messages
  std::string map;  // relative to the pack's folder
  int map_line = 0;
  std::string label;
  std::string title;
  std::string title_en;
  int world = 0;
  int background = 1;
  StageEffect effect = StageEffect::none;
  int boss = 0;  // 0, or the boss code 9..12 the map places
  KeptFields other;
  bool operator==(const PackStageFields&) const = default;
};

struct PackIni {
  std::string title;
  std::string author;
  std::string version;
  std::string language;
  KeptFields other;
  std::vector<PackStageFields> stages;  // in the order of their numbers
  bool operator==(const PackIni&) const = default;
};

// The pack.ini in `text`, or nothing with `error` as "FILE:LINE: message"
// (FILE as given in `file`).
std::optional<PackIni> parse_pack_ini(std::string_view text, const std::string& file, std::string* error);

// pack.ini again, with the kept keys; parse_pack_ini reads back the same.
std::string format_pack_ini(const PackIni& pack);

// Whether a text is UTF-8 without control characters (a newline, an escape),
// as pack.ini's values are.
bool plain_text(std::string_view s);

// Whether a map path of pack.ini stays inside the pack's folder as written:
// relative, no "..", no empty part, no backslash; the reason when not.
bool pack_path_inside(std::string_view path, std::string* why);

}  // namespace petrica
