/*
 * Converts an enemy's world position to the screen and draws its sheet rectangle there.
 */
#include <cmath>

#include "game/enemies/enemy_steps.h"
#include "game/screen_position.h"

namespace petrica {

void draw_enemy(Game& game, Texture sheet, float x, float y, int src_x, int src_y, int w, int h, bool mirrored,
                Pixels pixels) {
  ScreenPoint s = screen_position(game, x, y);
  if (pixels == Pixels::whole) {
    // Truncation goes toward zero: 10.7 becomes 10 and -10.7 becomes -10.
    s.x = std::trunc(s.x);
    s.y = std::trunc(s.y);
  }
  game.platform.draw_image_part(s.x, s.y, src_x, src_y, w, h, game.assets.tex(sheet), true, mirrored);
}

}  // namespace petrica
