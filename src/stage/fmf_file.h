// Reading and writing stage maps in the FMF format of the Platinum map editor.
//
// This file knows nothing of the rest of the game: the TileMap loader, the
// level compiler and the tests all go through it, so every map the game reads
// is checked by exactly one piece of code.
//
// File layout (all integers little-endian):
//
//   offset  size  field
//   0       4     magic, the ASCII characters "FMF_"
//   4       4     data_size (int32): bytes of layer data after the header
//   8       4     width  (int32): map width in cells
//   12      4     height (int32): map height in cells
//   16      1     chip width in pixels   (the game draws 32 whatever it says)
//   17      1     chip height in pixels  (32)
//   18      1     layer count            (3)
//   19      1     bits per cell          (8)
//   20      data_size bytes of layer data
//
// Cell order of the layer data: layer after layer (0 terrain, 1 objects,
// 2 markers); inside a layer, rows from the top row down and each row from
// left to right. So the byte of cell (x, y) in layer k is at data index
//
//   k * width * height + y * width + x
//
// For a 10x5 map, terrain (3, 2) is data byte 23 and markers (3, 2) is data
// byte 123. (The in-game grid stores the cells column by column; that is the
// TileMap's own business, not the file's.)
//
// A map is accepted only when: the file holds the whole 20-byte header; the
// magic is "FMF_"; width and height are 1..1024; data_size is 0..262144 and
// equals 3 * width * height; and the file holds all data_size bytes. Bytes
// after the layer data are ignored. Bytes 16..19 are kept as they are but not
// checked, since the game never reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/map_codes.h"

namespace petrica {

inline constexpr std::size_t kFmfHeaderSize = 20;
inline constexpr std::int32_t kFmfMaxDataSize = 262144;  // bytes, the game's raw map buffer
inline constexpr std::int32_t kFmfMaxSide = 1024;        // cells, the game's grid
inline constexpr int kFmfLayerCount = 3;

// The three layers of a stage map.
using FmfLayer = MapLayer;

struct FmfMap {
  std::int32_t width = 0;   // cells
  std::int32_t height = 0;  // cells
  std::uint8_t chip_width = 32;
  std::uint8_t chip_height = 32;
  std::uint8_t layer_count = kFmfLayerCount;
  std::uint8_t bits_per_cell = 8;
  // The layer data in file order (see the top of this file);
  // 3 * width * height bytes in a well-formed map.
  std::vector<std::uint8_t> cells;

  // A map of the given size with every cell 0.
  static FmfMap blank(std::int32_t width, std::int32_t height);

  // Index into `cells` of cell (x, y) of a layer.
  std::size_t index(FmfLayer layer, std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(static_cast<int>(layer)) * static_cast<std::size_t>(width) *
               static_cast<std::size_t>(height) +
           static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
  std::uint8_t at(FmfLayer layer, std::int32_t x, std::int32_t y) const { return cells[index(layer, x, y)]; }
  void set(FmfLayer layer, std::int32_t x, std::int32_t y, std::uint8_t code) { cells[index(layer, x, y)] = code; }

  bool operator==(const FmfMap&) const = default;
};

// Parses a whole map file. On failure returns nothing and, when `error` is
// given, a one-line reason. Never reads outside `bytes`.
std::optional<FmfMap> parse_fmf(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Checks that a map in memory can be written and read back: the size limits
// above and `cells` holding exactly 3 * width * height bytes.
bool validate_fmf(const FmfMap& map, std::string* error = nullptr);

// Serialises a map that passes validate_fmf; data_size is written as
// cells.size(). parse_fmf(write_fmf(m)) == m for every such map.
std::vector<std::uint8_t> write_fmf(const FmfMap& map);

}  // namespace petrica
