// The one player: a 32x64 body whose top-left corner is (x, y) in world
// pixels, speeds in pixels per frame.
#pragma once

namespace petrica {

struct Game;

struct Player {
  float x = 0;
  float y = 0;
  float speed_x = 0;
  float speed_y = 0;
  float drift_x = 0;  // the wind's push
  int airborne = 0;
  int jump_held = 0;  // jump input of the previous frame; 2 under a low ceiling
  int facing = 0;     // 0 right, 1 left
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
  int pipe_state = 0;  // 0 none; entering 1 down, 2 up, 3 right, 4 left; leaving 5..8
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

// Moves and draws the player for one frame: input, pipes, friction, jump,
// gravity, limits, movement, bounds, animation, statuses and overlays.
void update_player(Game& game);

// The player can act: nothing pauses, freezes or carries it.
bool player_controllable(const Game& game);

// The plain hit: one hit point, immunity for `frames`, the hit sound.
void hurt_player(Game& game, int frames);
// An enemy's or boss's hit: taken by the barrier if there is one.
void damage_player(Game& game);

}  // namespace petrica
