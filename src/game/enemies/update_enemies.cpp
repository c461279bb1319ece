#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"

namespace petrica {

void update_enemies(Game& game) {
  update_patrollers(game);
  update_hammer_throwers(game);
  update_shell_walkers(game);
  update_burnable_patrollers(game);
  update_binders(game);
  update_curse_floaters(game);
  update_leapers(game);
  update_burst_floaters(game);
  game.platform.set_draw_bright(255, 255, 255);
}

}  // namespace petrica
