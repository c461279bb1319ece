// Small maps built in memory for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/fmf_file.h"
#include "support/fake_platform.h"

namespace petrica::test {

// A map of the given size with every cell 0 and a player start at (1, 1).
FmfMap small_map(int width, int height);

// Makes the map the file of a stage on the fake platform.
void install_map(FakePlatform& p, const std::string& path, const FmfMap& map);

}  // namespace petrica::test
