// The sweeping wind of the windy stage.
#pragma once

namespace petrica {

struct Wind {
  int wind_state = 0;  // -1 suspended
  float wind_x = 0;
  float wind_y = 0;
  int wind_passes = 0;
};

}  // namespace petrica
