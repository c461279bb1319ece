// The boss pass: bosses 1 to 4, each while it is present.
#pragma once

namespace petrica {

struct Game;

void update_bosses(Game& game);

}  // namespace petrica
