// The one player: a 32x64 body whose top-left corner is (x, y) in world
// pixels, speeds in pixels per frame.
#pragma once

#include <array>

namespace petrica {

struct Player {
  float x = 0;
  float y = 0;
  float speed_x = 0;
  float speed_y = 0;
  float drift_x = 0;
  int airborne = 0;
  int jump_held = 0;
  int facing = 0;  // 0 right, 1 left
  int anim_frame = 0;
  float anim_distance = 0;
  int in_water = 0;
  int air = 256;
  int fire_power = 0;
  int jump_power = 0;
  int suit_power = 0;
  int barrier_on = 0;
  int barrier_level = 0;
  int barrier_cooldown = 0;
  int barrier_frame = 0;
  int invincible = 0;
  int invincible_timer = 0;
  int trapped = 0;
  int trap_presses = 0;
  int trap_key_held = 0;
  int slowed = 0;
  int pipe_state = 0;
  int pipe_timer = 0;
  int pipe_mask = 0;
  int returning = 0;
  int zone_wind = 0;
  float safe_x = 0;
  float safe_y = 0;
  float warp_x = 0;
  float warp_y = 0;
  int landed_on_solid = 0;
};

inline constexpr int kPlayerWidth = 32;   // px
inline constexpr int kPlayerHeight = 64;  // px

}  // namespace petrica
