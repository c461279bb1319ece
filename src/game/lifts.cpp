#include "game/lifts.h"

#include "app/game.h"

namespace petrica {

void update_lifts(Game& /*game*/) {}

}  // namespace petrica
