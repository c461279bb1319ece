// The heads-up display of play: stage label, hearts, star and air gauges,
// and the boss's name and bar during a boss fight. (On the title screen the
// frame order runs the title menus in its place.)
#pragma once

namespace petrica {

struct Game;

// Draws the display; it also clamps the hit points to 0..20 and moves each
// boss bar's shown value a step towards the boss's hit points.
void draw_play_hud_and_step_boss_bars(Game& game);

}  // namespace petrica
