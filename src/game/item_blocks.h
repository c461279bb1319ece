// Star blocks, made from terrain codes 106..111 at load.
#pragma once

#include <array>

#include "rules/capacities.h"

namespace petrica {

struct ItemBlock {
  int x = 0;
  int y = 0;
  int kind = 0;    // 1 visible, 2 used, 3 invisible
  int amount = 0;  // stars it releases: 6, 20 or 40
};


struct ItemBlocks {
  std::array<ItemBlock, kItemBlockCapacity> blocks{};
  int count = 0;
};

}  // namespace petrica
