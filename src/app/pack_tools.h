// The level tools a pack's maps are read with: the compiler of level texts
// and the check that a map is a whole stage, as the build uses them.
#pragma once

#include "stage/pack_folder.h"

namespace petrica {

const PackMapTools& level_pack_tools();

// read_pack with the level tools.
std::optional<Pack> read_pack_folder(const std::filesystem::path& folder, std::string* error);

}  // namespace petrica
