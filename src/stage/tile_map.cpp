#include "stage/tile_map.h"

#include <algorithm>

#include "stage/fmf_file.h"

namespace petrica {

bool read_map(TileMap& map, std::span<const uint8_t> file, std::string* error) {
  const std::optional<FmfMap> fmf = parse_fmf(file, error);
  if (!fmf) return false;
  // The player is two cells tall and is kept that far above the map's bottom
  // edge: on a map of one row it would stand above the top, outside the grid.
  if (fmf->height < kMapMinRows) {
    if (error) *error = "map height " + std::to_string(fmf->height) + " is below " + std::to_string(kMapMinRows) + " rows";
    return false;
  }
  map.width = fmf->width;
  map.height = fmf->height;
  map.data_size = static_cast<int>(fmf->cells.size());
  map.layer_cells = map.data_size / kCellBytes;
  std::copy(fmf->cells.begin(), fmf->cells.end(), map.map_raw.begin());
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const size_t cell = TileMap::cell_index(x, y);
      map.cells[cell] = map.map_raw[y * map.width + x];
      map.cells[cell + 2] = map.map_raw[2 * map.layer_cells + y * map.width + x];
    }
  }
  return true;
}

}  // namespace petrica
