#include "game/player_status.h"

#include <cmath>

#include "app/fades.h"
#include "app/game.h"
#include "assets/asset_catalogue.h"
#include "game/camera.h"
#include "game/player_input.h"

namespace petrica {
namespace {

constexpr int kPipeWarpFrame = 39;  // the warp comes when the timer passes this
constexpr int kPipeExitFrame = 31;
constexpr float kPipeSpeed = 2;         // px per frame
constexpr int kTrapEscapePresses = 10;
constexpr int kImmunityAfterEscape = 180;  // frames
constexpr float kReturnSpeed = 12.5f;      // px per frame
constexpr float kReturnArrival = 8;        // px
constexpr int kBlinkParam = 127;

enum PipeState : int { none = 0, enter_down, enter_up, enter_right, enter_left, leave_down, leave_up,
                       leave_right, leave_left };

}  // namespace

void hurt_player(Game& game, int frames) {
  game.progress.hp[game.difficulty] -= 1;
  game.player.invincible = 1;
  game.player.invincible_timer = frames;
  play_se(game, Sound::statusdown);
}

void damage_player(Game& game) {
  Player& p = game.player;
  if (p.barrier_on != 1) {
    hurt_player(game, 120);
    return;
  }
  if (p.barrier_cooldown != 0) return;
  const int before = p.barrier_level;
  p.barrier_level -= 1;
  p.barrier_cooldown = before >= 2 ? 120 : before == 1 ? 45 : 0;
  if (before != 1 && p.barrier_level == -1) p.barrier_on = 0;
}

bool enter_pipe(Game& game) {
  Player& p = game.player;
  bool entered = false;
  auto enter = [&](int state) {
    p.pipe_state = state;
    play_se(game, Sound::pipe);
    entered = true;
  };
  if (down_held(game) && p.pipe_mask == 3) enter(enter_down);
  if (up_held(game) && p.pipe_mask == 12) enter(enter_up);
  if (right_held(game) && p.airborne == 0 && p.pipe_mask == 48 && p.speed_y == 0) enter(enter_right);
  if (left_held(game) && p.airborne == 0 && p.pipe_mask == 192 && p.speed_y == 0) enter(enter_left);
  return entered;
}

void step_pipe_warp_and_exit(Game& game) {
  Player& p = game.player;
  if (p.pipe_timer > kPipeWarpFrame && p.pipe_state >= enter_down && p.pipe_state <= enter_left) {
    fade_out(game);
    switch (p.pipe_state) {
      case enter_down:
        p.x = p.warp_x + 16;
        p.y = p.warp_y - 64;
        break;
      case enter_up:
        p.x = p.warp_x + 16;
        p.y = p.warp_y + 32;
        break;
      case enter_right:
        p.x = p.warp_x - 64;
        p.y = p.warp_y - 32;
        break;
      default:
        p.x = p.warp_x + 64;
        p.y = p.warp_y - 32;
        break;
    }
    p.speed_x = p.speed_y = 0;
    p.pipe_timer = 0;
    p.pipe_state += 4;
    game.stage.background = game.stage.zone_background;
    p.pipe_mask = 0;
    Wind& w = game.wind;
    if (p.zone_wind == 0) {
      w.wind_state = -1;
    } else if (w.wind_state == -1) {
      w.wind_x = 640;
      w.wind_state = 1;
      w.wind_passes = 0;
    }
    for (CountdownGroup& g : game.switches.groups) g = CountdownGroup{};
    centre_camera_on_player(game);
    fade_in(game);
  }
  if (p.pipe_timer > kPipeExitFrame && p.pipe_state >= leave_down && p.pipe_state <= leave_left) {
    p.pipe_mask = 0;
    p.pipe_state = 0;
    p.pipe_timer = 0;
    p.speed_x = p.speed_y = 0;
  }
}

void move_in_pipe(Game& game) {
  Player& p = game.player;
  switch (p.pipe_state) {
    case enter_down: case leave_down: p.y += kPipeSpeed; break;
    case enter_up: case leave_up: p.y -= kPipeSpeed; break;
    case enter_right: case leave_right: p.x += kPipeSpeed; break;
    case enter_left: case leave_left: p.x -= kPipeSpeed; break;
    default: break;
  }
}

void step_immunity(Game& game) {
  Player& p = game.player;
  if (p.invincible == 1 && game.flow.paused == 0) {
    p.invincible_timer -= 1;
    if (p.invincible_timer <= 0) {
      p.invincible_timer = 0;
      p.invincible = 0;
    }
  }
  if (p.invincible == 1) {
    const int phase = p.invincible_timer % 4;
    if (phase == 0 || phase == 1) {
      game.platform.set_blend(BlendMode::inverse, kBlinkParam);
    } else {
      game.platform.set_blend(BlendMode::none, 0);
    }
  } else if (game.flow.paused == 0 && game.flow.game_over_state == 0) {
    game.platform.set_blend(BlendMode::none, 0);
  }
}

void count_trap_escape(Game& game) {
  Player& p = game.player;
  if (p.trapped != 1 || game.flow.paused != 0 || game.flow.game_over_state != 0) return;
  const int held = jump_input_value(game);
  if (held != 0 && p.trap_key_held == 0) p.trap_presses += 1;
  p.trap_key_held = held;
  if (p.trap_presses > kTrapEscapePresses) {
    p.trapped = 0;
    p.trap_presses = 0;
    p.invincible_timer = kImmunityAfterEscape;
  }
}

void steer_return_flight(Game& game) {
  Player& p = game.player;
  if (p.returning != 1) return;
  const float angle = std::atan2(p.safe_y - p.y, p.safe_x - p.x);
  p.speed_x = kReturnSpeed * std::cos(angle);
  p.speed_y = kReturnSpeed * std::sin(angle);
  p.drift_x = 0;
  if (p.safe_x - kReturnArrival < p.x && p.x < p.safe_x + kReturnArrival &&
      p.safe_y - kReturnArrival < p.y && p.y < p.safe_y + kReturnArrival) {
    p.returning = 0;
    p.speed_x = p.speed_y = 0;
  }
}

}  // namespace petrica
