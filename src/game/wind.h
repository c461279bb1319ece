// The sweeping wind of windy stages: its gusts, pauses and the streak
// picture's place, and the scrolling sky. The wind's step drives them at the
// start of every frame; the background pass (render/background.h) draws
// what the step left.
#pragma once

namespace petrica {

struct Game;

struct Wind {
  int bg_scroll = 0;    // vertical offset of the scrolling sky; never reset
  int wind_state = 0;   // 0 idle, 1 gust left, 2 pause, 3 gust right, 5 pause, -1 suspended
  int wind_x = 0;       // screen x of the streak picture
  int wind_y = 0;
  int wind_passes = 0;  // passes of the current gust, or frames of the current pause
  // What this frame shows, as the step found it before moving on: the sky's
  // offset, and whether and where the streak sweeps.
  int sky_y = 0;
  int streak_shown = 0;
  int streak_x = 0;
};

// The sky scrolls; on a windy stage the wind advances its gust and pushes
// the player (the frame order runs it first, so the push is part of the
// player's frame); then the player's wind drift is damped, on every stage.
void blow_wind(Game& game);

}  // namespace petrica
