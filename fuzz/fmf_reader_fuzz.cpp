// Any bytes as a map file: the reader either refuses them or gives a map
// that writes back to the same bytes and fills the grid inside its bounds.
#include <cstdlib>
#include <memory>

#include "stage/fmf_file.h"
#include "stage/tile_map.h"

using namespace petrica;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto grid = std::make_unique<TileMap>();
  const std::span<const uint8_t> bytes(data, size);
  const auto map = parse_fmf(bytes);
  const bool read = read_map(*grid, bytes);
  if (read && !map) std::abort();  // the game never takes what the reader refuses
  if (!map) return 0;
  if (!validate_fmf(*map)) std::abort();
  const auto written = write_fmf(*map);
  if (written.size() > size || !std::equal(written.begin(), written.end(), data)) std::abort();
  if (parse_fmf(written) != map) std::abort();
  return 0;
}
