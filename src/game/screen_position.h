// Where a world point lands on the screen: world + camera offset, truncated
// to whole pixels in low quality and left fractional in high quality.
#pragma once

#include <cmath>

#include "game/game.h"

namespace petrica {

struct ScreenPoint {
  float x;
  float y;
};

inline ScreenPoint screen_position(const Game& game, float world_x, float world_y) {
  ScreenPoint s{world_x + game.camera.offset_x, world_y + game.camera.offset_y};
  if (game.options.high_quality == 0) {
    s.x = std::trunc(s.x);
    s.y = std::trunc(s.y);
  }
  return s;
}

}  // namespace petrica
