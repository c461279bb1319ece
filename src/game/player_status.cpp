/*
 * Runs the player's pipe travel, hits and immunity, trap escape and return flight as small steps
 * on the Player held in Game. Pipe travel goes by pipe_state: entering sets it, the warp adds an
 * offset that makes it a leaving state, and the exit clears it. The warp works out the arrival
 * from the entering state, so it has to do that before adding the offset.
 */
#include "game/player_status.h"

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/camera.h"
#include "game/player_input.h"
#include "rules/pipes.h"
#include "rules/exact_math.h"

namespace petrica {
namespace {

constexpr int kTrapEscapePresses = 10;
constexpr int kImmunityAfterEscape = 180;  // frames
constexpr float kReturnSpeed = 12.5f;      // px per frame
constexpr float kReturnArrival = 8;        // px
constexpr int kBlinkParam = 127;

using namespace pipes;

}  // namespace

void hurt_player(Game& game, int frames) {
  game.progress.hp[game.difficulty] -= 1;
  game.player.invincible = 1;
  game.player.invincible_timer = frames;
  play_se(game, Sound::statusdown);
}

// Without a barrier a hit costs hp; with one it costs a barrier level, or nothing during the
// cooldown. Neither this nor hurt_player tests for immunity, so that check is the caller's.
void damage_player(Game& game) {
  Player& p = game.player;
  if (p.barrier_on != 1) {
    hurt_player(game, 120);
    return;
  }
  if (p.barrier_cooldown != 0) return;
  const int before = p.barrier_level;
  p.barrier_level -= 1;
  // From level 2, the first hit leaves 1 and a cooldown of 120, the second 0 and 45, the third -1
  // and 0, which turns the barrier off. Level 0 still absorbs a hit.
  p.barrier_cooldown = before >= 2 ? 120 : before == 1 ? 45 : 0;
  if (before != 1 && p.barrier_level == -1) p.barrier_on = 0;
}

bool enter_pipe(Game& game) {
  Player& p = game.player;
  const int state = entered_state(p.pipe_mask, down_held(game), up_held(game), right_held(game), left_held(game),
                                  p.airborne == 0 && p.speed_y == 0);
  if (state == none) return false;
  p.pipe_state = state;
  play_se(game, Sound::pipe);
  return true;
}

bool pipe_warp_due(const Game& game) { return warp_due(game.player.pipe_state, game.player.pipe_timer); }

void warp_through_pipe(Game& game) {
  Player& p = game.player;
  const Point arrival = warp_arrival(p.pipe_state, p.warp_x, p.warp_y);
  p.x = arrival.x;
  p.y = arrival.y;
  p.speed_x = p.speed_y = 0;
  p.pipe_timer = 0;
  p.pipe_state += kLeaveOffset;
  game.stage.background = game.stage.zone_background;
  p.pipe_mask = 0;
  Wind& w = game.wind;
  // State -1 makes blow() in wind.cpp do nothing. A windy zone restarts a suspended wind at the
  // start of a left gust and leaves a running one alone.
  if (p.zone_wind == 0) {
    w.wind_state = -1;
  } else if (w.wind_state == -1) {
    w.wind_x = 640;
    w.wind_state = 1;
    w.wind_passes = 0;
  }
  for (CountdownGroup& g : game.switches.groups) g = CountdownGroup{};
  centre_camera_on_player(game);
}

void step_pipe_exit(Game& game) {
  Player& p = game.player;
  if (exit_due(p.pipe_state, p.pipe_timer)) {
    p.pipe_mask = 0;
    p.pipe_state = 0;
    p.pipe_timer = 0;
    p.speed_x = p.speed_y = 0;
  }
}

void move_in_pipe(Game& game) {
  Player& p = game.player;
  switch (p.pipe_state) {
    case enter_down: case leave_down: p.y += kSpeed; break;
    case enter_up: case leave_up: p.y -= kSpeed; break;
    case enter_right: case leave_right: p.x += kSpeed; break;
    case enter_left: case leave_left: p.x -= kSpeed; break;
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
    // Two frames inverse, then two plain: 117 and 116 give phases 1 and 0, 115 and 114 give 3 and
    // 2. The timer stands still in a pause, so the blink holds its phase.
    const int phase = p.invincible_timer % 4;
    if (phase == 0 || phase == 1) {
      game.platform.set_blend(BlendMode::inverse, kBlinkParam);
    } else {
      game.platform.set_blend(BlendMode::none, 0);
    }
  } else if (time_runs(game)) {
    game.platform.set_blend(BlendMode::none, 0);
  }
}

void count_trap_escape(Game& game) {
  Player& p = game.player;
  if (p.trapped != 1 || !time_runs(game)) return;
  const int held = jump_input_value(game);
  // Counts the change from not held to held, so keeping the key down adds one press.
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
  // Aimed anew on each call. The arrival window is 16 px wide, so a 12.5 px step cannot jump over
  // it.
  const float angle = exact_atan2(p.safe_y - p.y, p.safe_x - p.x);
  p.speed_x = kReturnSpeed * exact_cos(angle);
  p.speed_y = kReturnSpeed * exact_sin(angle);
  p.drift_x = 0;
  if (p.safe_x - kReturnArrival < p.x && p.x < p.safe_x + kReturnArrival &&
      p.safe_y - kReturnArrival < p.y && p.y < p.safe_y + kReturnArrival) {
    p.returning = 0;
    p.speed_x = p.speed_y = 0;
    // The safe spot is where the player last stood. A flight that arrives
    // from below would leave the feet inside that ground, deeper than a
    // landing catches, and the walls would then push the player out through
    // the floor: it ends at the standing height instead.
    if (p.y > p.safe_y) p.y = p.safe_y;
  }
}

}  // namespace petrica
