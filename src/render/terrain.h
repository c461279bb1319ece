// The two terrain passes: the back pass before the player, the front pass
// after it (so water and other front tiles cover the character).
#pragma once

namespace petrica {

struct Game;

void draw_terrain_extra(Game& game);
void draw_terrain(Game& game);

}  // namespace petrica
