// The one player: a 32x64 body whose top-left corner is (x, y) in world
// pixels, speeds in pixels per frame.
#pragma once

#include "rules/sizes.h"

namespace petrica {

struct Game;

inline constexpr int kAirFull = 256;  // a full breath: the air the player has out of the water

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
  int air = kAirFull;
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

// How a stage start treats a field of the player.
enum class AtStageStart {
  kept,               // placement or the previous frames set it
  reset,              // back to the fresh player's value
  reset_unless_demo,  // reset, except that the title demo keeps it
};

// Every field of Player, in declaration order, with its name in the trace
// and what a stage start does with it. The trace and the stage-start reset
// are made from this list, and a test checks that it names every field.
template <typename F>
void for_each_player_field(F&& f) {
  using enum AtStageStart;
  f("x", &Player::x, kept);
  f("y", &Player::y, kept);
  f("speed_x", &Player::speed_x, reset);
  f("speed_y", &Player::speed_y, reset);
  f("drift_x", &Player::drift_x, kept);
  f("airborne", &Player::airborne, kept);
  f("jump_held", &Player::jump_held, kept);
  f("facing", &Player::facing, reset);
  f("anim_frame", &Player::anim_frame, reset);
  f("anim_distance", &Player::anim_distance, reset);
  f("in_water", &Player::in_water, reset);
  f("air", &Player::air, reset);
  f("fire_power", &Player::fire_power, reset);
  f("jump_power", &Player::jump_power, reset_unless_demo);
  f("suit_power", &Player::suit_power, reset);
  f("barrier_on", &Player::barrier_on, reset);
  f("barrier_level", &Player::barrier_level, reset);
  f("barrier_cooldown", &Player::barrier_cooldown, reset);
  f("barrier_frame", &Player::barrier_frame, reset);
  f("invincible", &Player::invincible, reset);
  f("invincible_timer", &Player::invincible_timer, reset);
  f("trapped", &Player::trapped, reset);
  f("trap_presses", &Player::trap_presses, reset);
  f("trap_key_held", &Player::trap_key_held, kept);
  f("slowed", &Player::slowed, reset);
  f("pipe_state", &Player::pipe_state, reset_unless_demo);
  f("pipe_timer", &Player::pipe_timer, reset);
  f("pipe_mask", &Player::pipe_mask, reset);
  f("returning", &Player::returning, reset);
  f("zone_wind", &Player::zone_wind, reset);
  f("safe_x", &Player::safe_x, kept);
  f("safe_y", &Player::safe_y, kept);
  f("warp_x", &Player::warp_x, kept);
  f("warp_y", &Player::warp_y, kept);
  f("landed_on_solid", &Player::landed_on_solid, kept);
}

// The stage start's reset of the player, as the list above says.
inline void reset_player_for_stage(Player& p, bool demo) {
  const Player fresh;
  for_each_player_field([&](const char*, auto field, AtStageStart at_start) {
    if (at_start == AtStageStart::reset || (at_start == AtStageStart::reset_unless_demo && !demo))
      p.*field = fresh.*field;
  });
}

// The player's pass moves and draws the player for one frame: input, pipes,
// friction, jump, gravity, limits, movement, bounds (the body's steps of
// rules/player_body.h, which the level checker runs too), animation,
// statuses and overlays. It runs in two halves around a pipe warp, whose fades belong to
// the frame order (update_player in app/frame_orders.h): the pipe timer with
// walking and pipe entry (or the demo's run), then everything after the warp.
void start_player_frame(Game& game);
void finish_player_frame(Game& game);


// The row of the player's sheet (my_chara.png) its figure is drawn from in
// play: the suit's, the fire power's or the plain one.
int figure_row(const Player& p);

// The plain hit: one hit point, immunity for `frames`, the hit sound.
void hurt_player(Game& game, int frames);
// An enemy's or boss's hit: taken by the barrier if there is one.
void damage_player(Game& game);

}  // namespace petrica
