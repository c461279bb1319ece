// What the kinds' steps share inside the enemy pass: the contact gate, the
// terrain scan and drawing. The steps themselves are declared beside the
// list of kinds (enemy_tables.h).
#pragma once

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"

namespace petrica {

// Calls f(c, r) for each enemy-solid cell of the 2x2 block whose top-left
// cell is (col, row), rows first; cells outside the map are skipped.
template <typename F>
void for_each_solid_cell(const Game& game, int col, int row, F f);

// How an enemy's screen position is rounded.
enum class Pixels { by_quality, whole };

// Draws a rectangle of an enemy sheet with transparency at world (x, y).
void draw_enemy(Game& game, Texture sheet, float x, float y, int src_x, int src_y, int w, int h, bool mirrored,
                Pixels pixels);

bool is_solid_for_enemies(const Game& game, int c, int r);

template <typename F>
void for_each_solid_cell(const Game& game, int col, int row, F f) {
  for (int r = row; r <= row + 1; ++r) {
    for (int c = col; c <= col + 1; ++c) {
      if (is_solid_for_enemies(game, c, r)) f(c, r);
    }
  }
}

}  // namespace petrica
