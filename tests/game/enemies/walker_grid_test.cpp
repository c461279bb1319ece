#include "game/enemies/walker_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace petrica {
namespace {

// Every walker within 32 px in both axes is offered, in table order, also
// after walkers have moved; walkers that are gone are never among them.
TEST(WalkerGrid, OffersEveryWalkerWithinReachInTableOrder) {
  auto t = std::make_unique<ShellWalkers>();
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  t->count = 3000;
  for (int i = 0; i < t->count; ++i) {
    t->records[i].x = next(2000) - 300;
    t->records[i].y = next(600) - 100;
    t->records[i].alive = i % 97 == 0 ? -1 : 1;
  }
  fill_walker_grid(*t);
  for (int round = 0; round < 2; ++round) {
    for (int j = 0; j < t->count; j += 7) {
      const ShellWalker& w = t->records[j];
      const auto near = walkers_near(*t, w.x, w.y);
      EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
      for (int k = 0; k < t->count; ++k) {
        const ShellWalker& o = t->records[k];
        const bool within = std::abs(o.x - w.x) <= 32 && std::abs(o.y - w.y) <= 32;
        const bool offered = std::find(near.begin(), near.end(), k) != near.end();
        if (o.alive == 1 && within) {
          EXPECT_TRUE(offered) << j << " " << k;
        }
        if (o.alive != 1) {
          EXPECT_FALSE(offered) << k;
        }
      }
    }
    // Everyone moves, some far, and the grid follows.
    for (int i = 0; i < t->count; ++i) {
      t->records[i].x += next(81) - 40;
      t->records[i].y += next(21) - 10;
      move_in_walker_grid(*t, i);
    }
  }
}

}  // namespace
}  // namespace petrica
