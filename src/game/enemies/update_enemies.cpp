/*
 * Runs the enemy kinds' updates, then puts draw brightness back to full.
 */
#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"

namespace petrica {

void update_enemies(Game& game) {
  for_each_enemy_kind([&](const auto& k) { k.update(game); });
  game.platform.set_draw_bright(255, 255, 255);
}

}  // namespace petrica
