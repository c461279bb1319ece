// The heads-up display of play: stage label, hearts, star and air gauges,
// and the boss's name and bar during a boss fight. On the title screen the
// same pass draws the menus instead.
#pragma once

namespace petrica {

struct Game;

void draw_hud(Game& game);

// The play display alone.
void draw_play_hud(Game& game);

}  // namespace petrica
