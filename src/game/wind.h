// The sweeping wind of windy stages: its gusts, pauses and the streak
// picture's place. The background pass draws it and drives it.
#pragma once

namespace petrica {

struct Wind {
  int bg_scroll = 0;    // vertical offset of the scrolling sky; never reset
  int wind_state = 0;   // 0 idle, 1 gust left, 2 pause, 3 gust right, 5 pause, -1 suspended
  int wind_x = 0;       // screen x of the streak picture
  int wind_y = 0;
  int wind_passes = 0;  // passes of the current gust, or frames of the current pause
};

}  // namespace petrica
