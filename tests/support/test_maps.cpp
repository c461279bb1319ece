/*
 * Builds blank maps with a player start and stores maps as FMF bytes in the fake platform's files.
 */
#include "support/test_maps.h"

namespace petrica::test {

FmfMap small_map(int width, int height) {
  FmfMap m = FmfMap::blank(width, height);
  m.set(FmfLayer::objects, 1, 1, object::kPlayerStart);
  return m;
}

void install_map(FakePlatform& p, const std::string& path, const FmfMap& map) {
  p.files[local_path(path)] = write_fmf(map);
}

}  // namespace petrica::test
