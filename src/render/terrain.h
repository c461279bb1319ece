// The two terrain passes: the back pass before the player, the front pass
// after it (so water and other front tiles cover the character).
#pragma once

namespace petrica {

struct Game;

void draw_terrain_extra(const Game& game);
void draw_terrain(const Game& game);

}  // namespace petrica
