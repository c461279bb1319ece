// The stage's background picture and the streak of the sweeping wind, as
// the wind's step (game/wind.h) left them this frame.
#pragma once

namespace petrica {

struct Game;

// The background picture, then the streak while a gust sweeps. The frame
// order runs it right after blow_wind, first of the frame's drawing.
void draw_background(const Game& game);

}  // namespace petrica
