#include "app/game.h"
#include "game/enemies/enemies.h"

namespace petrica {

void update_enemies(Game& game) {
  game.platform.set_draw_bright(255, 255, 255);
}

}  // namespace petrica
