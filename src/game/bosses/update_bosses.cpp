#include "app/game.h"
#include "game/bosses/bosses.h"

namespace petrica {

void update_bosses(Game& /*game*/) {}

}  // namespace petrica
