// The stage's background picture and the sweeping wind of windy stages.
#pragma once

namespace petrica {

struct Game;

struct Wind {
  int bg_scroll = 0;    // vertical offset of the scrolling sky; never reset
  int wind_state = 0;   // 0 idle, 1 gust left, 2 pause, 3 gust right, 5 pause, -1 suspended
  int wind_x = 0;       // screen x of the streak picture
  int wind_y = 0;
  int wind_passes = 0;  // passes of the current gust, or frames of the current pause
};

// The background, the wind and the damping of the player's wind drift.
void draw_background(Game& game);

}  // namespace petrica
