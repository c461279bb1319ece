// The heads-up display of play: stage label, hearts, star and air gauges,
// and the boss's name and bar during a boss fight. (On the title screen the
// frame order runs the title menus in its place.)
#pragma once

namespace petrica {

struct Game;

// Draws the display as the gauges' step (game/hud_gauges.h) left it this
// frame: the frame order runs that step right before.
void draw_play_hud(const Game& game);

}  // namespace petrica
