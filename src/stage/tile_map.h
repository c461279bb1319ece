// The stage's grid of 32x32 cells: a terrain code and a marker code each.
// Column-major storage of 1024x1024 cells; a smaller map leaves the cells
// outside its own rectangle as an earlier map left them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace petrica {

inline constexpr int kMapMaxSide = 1024;        // cells
inline constexpr int kMapMinRows = 2;           // cells, the player's height
inline constexpr int kMapRawSize = 262144;      // bytes of layer data at most
inline constexpr int kCellBytes = 3;

struct TileMap {
  int width = 0;   // cells
  int height = 0;  // cells
  int data_size = 0;
  int layer_cells = 0;
  std::array<uint8_t, kMapRawSize> map_raw{};  // layer data of the last map read
  std::array<uint8_t, kMapMaxSide * kMapMaxSide * kCellBytes> cells{};

  static constexpr size_t cell_index(int x, int y) {
    return (static_cast<size_t>(x) * kMapMaxSide + static_cast<size_t>(y)) * kCellBytes;
  }
  uint8_t tile_at(int x, int y) const { return cells[cell_index(x, y)]; }
  uint8_t marker_at(int x, int y) const { return cells[cell_index(x, y) + 2]; }
  void set_tile(int x, int y, uint8_t code) { cells[cell_index(x, y)] = code; }
};

// Reads a map file into the grid. False (grid untouched) when the bytes are
// not a sound map: wrong magic, sizes beyond the grid or buffer, fewer rows
// than the player is tall, or a file shorter than its header says.
bool read_map(TileMap& map, std::span<const uint8_t> file, std::string* error = nullptr);

}  // namespace petrica
