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

  // Every field, in the trace's order.
  template <typename F>
  static void for_each_field(F&& f) {
    f("x", &ItemBlock::x);
    f("y", &ItemBlock::y);
    f("kind", &ItemBlock::kind);
    f("amount", &ItemBlock::amount);
  }
};


struct ItemBlocks {
  std::array<ItemBlock, kItemBlockCapacity> blocks{};
  int count = 0;
};

}  // namespace petrica
