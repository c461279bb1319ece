// Shell walkers by position: each walker looks for the walkers it can turn
// from or strike among those in the squares around it, in table order.
#pragma once

#include <span>

#include "game/enemies/enemy_tables.h"

namespace petrica {

// Puts every walker still present into its bucket.
void fill_walker_grid(ShellWalkers& t);
// Moves walker i to the bucket of its new position.
void move_in_walker_grid(ShellWalkers& t, int i);
// Indices, in increasing order, of every walker that may lie within 32 px of
// (x, y) in both axes (and maybe a few more).
std::span<const int> walkers_near(ShellWalkers& t, int x, int y);

}  // namespace petrica
