// The stage's background picture and the sweeping wind of windy stages.
#pragma once

#include "game/wind.h"

namespace petrica {

struct Game;

// The background picture, then the wind: it advances its gust and pushes
// the player (the frame order runs it first, so the push is part of the
// player's frame), and the player's wind drift is damped.
void draw_background_and_blow_wind(Game& game);

}  // namespace petrica
