// The terrain tile sheet tile.png: 16 cells of 32x32 per row; terrain code c
// sits at ((c mod 16) * 32, (c div 16) * 32). Each family file below paints
// its codes into the table; cells left empty stay transparent.
#pragma once

#include <cairo.h>

#include <array>
#include <functional>

namespace scenery::tiles {

inline constexpr int kCell = 32;
inline constexpr int kColumns = 16;
inline constexpr int kRows = 15;  // 240 cells; codes 240..255 draw nothing

// Paints one 32x32 cell with its top-left corner at the origin.
using CellPainter = std::function<void(cairo_t*)>;
using TileTable = std::array<CellPainter, kColumns * kRows>;

void add_ground_tiles(TileTable& t);   // theme ground sets and plain blocks
void add_hazard_tiles(TileTable& t);   // spikes, water, poison, splash, lava, mist
void add_device_tiles(TileTable& t);   // pipes, item blocks, belts, switches, ledges
void add_scenery_tiles(TileTable& t);  // bushes, flowers, fences, clouds, lamps...
void add_plain_blocks(TileTable& t);   // crates, spring block, athletic blocks...

}  // namespace scenery::tiles
