/*
 * Answers whether a map cell blocks enemies; cells outside the map count as open.
 */
#include "game/enemies/enemy_steps.h"
#include "rules/tile_catalogue.h"

namespace petrica {

bool is_solid_for_enemies(const Game& game, int c, int r) {
  if (c < 0 || r < 0 || c >= game.map.width || r >= game.map.height) return false;
  return is_enemy_wall(game.map.tile_at(c, r));
}

}  // namespace petrica
