#include "app/game.h"
#include "game/switch_blocks.h"

namespace petrica {

void update_countdown_blocks(Game& /*game*/) {}

}  // namespace petrica
