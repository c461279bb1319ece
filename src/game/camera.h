// The view: screen = world + offset.
#pragma once

namespace petrica {

struct Game;

struct Camera {
  float offset_x = 0;
  float offset_y = 0;
  int camera_follow = 1;  // 0 once a boss fixes the view
};

// Puts the player's top-left corner at screen (304, 240).
void centre_camera_on_player(Game& game);
// Follows the player with a lag and a lead, then keeps the map on screen.
void update_camera(Game& game);

}  // namespace petrica
