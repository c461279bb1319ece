// Share codes: one stage and its fields as a short line of text that can be
// pasted anywhere, "PETRICA1-" and then URL-safe base64 (no padding) of
//
//   byte     version (1)
//   texts    label, title, title_en: a length byte, then UTF-8
//   4 bytes  world, background, effect, boss
//   varint   length of the FMF map, then the map packed (below)
//   4 bytes  CRC-32 of everything before, little-endian
//
// The map is packed as runs: a byte n < 128 is followed by n + 1 bytes as
// they are; a byte n >= 128 by one byte repeated n - 125 times (3..130).
// Stage maps are mostly empty cells, so they pack to a small part of their
// size. A code that is damaged, foreign, or unpacks to a map the game could
// not hold is refused with one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/pack_file.h"

namespace petrica {

inline constexpr const char* kShareCodePrefix = "PETRICA1-";

struct SharedStage {
  PackStageFields fields;  // label, title, title_en, world, background, effect, boss
  std::vector<std::uint8_t> fmf;
};

std::string share_code(const SharedStage& stage);
std::optional<SharedStage> read_share_code(std::string_view code, std::string* why);

}  // namespace petrica
