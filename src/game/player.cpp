// The player's frame, in the order the steps run.
#include "game/player.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/player_input.h"
#include "game/player_status.h"
#include "game/screen_position.h"
#include "rules/movement.h"

namespace petrica {
namespace {

using namespace movement;

constexpr float kAnimStride = 9.5f;       // px walked per walk frame
constexpr int kWalkFrames = 8;

enum class Row : int { plain = 0, fire = 64, trapped = 128, slowed = 192, suit = 256 };

void apply_friction(float& speed) {
  if (speed > 0) {
    speed -= kFriction;
    if (speed <= 0) speed = 0;
  } else if (speed < 0) {
    speed += kFriction;
    if (speed >= 0) speed = 0;
  }
}

void walk(Game& game) {
  Player& p = game.player;
  if (left_held(game)) {
    p.speed_x -= kWalkStep;
    p.facing = 1;
  }
  if (right_held(game)) {
    p.speed_x += kWalkStep;
    p.facing = 0;
  }
}

void friction(Game& game) {
  Player& p = game.player;
  if (keyboard_mode(game)) {
    if (!(game.platform.key_down(key::kLeft) && game.platform.key_down(key::kRight))) apply_friction(p.speed_x);
  } else {
    if ((game.pad_bits & pad::kLeft) == 0) apply_friction(p.speed_x);
    if ((game.pad_bits & pad::kRight) == 0) apply_friction(p.speed_x);
  }
}

void jump(Game& game) {
  Player& p = game.player;
  if (jump_button_held(game) && p.airborne == 0 && p.jump_held == 0 && p.slowed == 0 && player_can_act(game)) {
    p.airborne = 1;
    p.speed_y = kJumpSpeed;
    p.jump_held = 1;
    play_se(game, Sound::jump);
  }
  p.jump_held = jump_input_value(game);
}

void gravity(Game& game, float relief) {
  Player& p = game.player;
  if (!player_meets_terrain(game) || !stage_live(game)) return;
  p.speed_y += kGravity[p.suit_power][p.jump_power][jump_button_held(game) ? 1 : 0] - relief;
}

void limit_vertical(Player& p) {
  const float cap = kFallCap[p.suit_power][p.in_water];
  if (p.speed_y > cap) {
    p.speed_y = cap;
    p.airborne = 1;
  } else if (p.in_water == 1 && p.speed_y < kSwimRiseCap) {
    p.speed_y = kSwimRiseCap;
  } else if (p.speed_y > 0) {
    p.airborne = 1;
  }
}

void limit_horizontal(Player& p, float cap) { p.speed_x = std::clamp(p.speed_x, -cap, cap); }

void move(Game& game) {
  Player& p = game.player;
  if (p.pipe_state != 0) {
    move_in_pipe(game);
    return;
  }
  if (play_runs(game.flow) && p.trapped == 0) {
    p.x += p.drift_x + p.speed_x;
    p.y += p.speed_y;
    p.anim_distance += p.speed_x;
  }
}

void keep_in_bounds(Game& game) {
  Player& p = game.player;
  const float map_w = static_cast<float>(game.map.width * 32);
  const float map_h = static_cast<float>(game.map.height * 32);
  if (game.camera.camera_follow == 1) {
    if (p.x < 0) p.x = 0;
    if (p.y < 0) p.y = 0;
    if (p.x > map_w - 32) p.x = map_w - 32;
  } else {
    if (p.x < -game.camera.offset_x) p.x = -game.camera.offset_x;
    if (p.y < 0) p.y = 0;
    if (p.x > 608 - game.camera.offset_x) p.x = 608 - game.camera.offset_x;
  }
  if (p.y > map_h - 64) {
    p.y = map_h - 64;
    p.airborne = 0;
    p.jump_held = 0;
  }
}

void animate_walk(Player& p) {
  if (p.anim_distance > kAnimStride || p.anim_distance < -kAnimStride) {
    p.anim_frame = (p.anim_frame + 1) % kWalkFrames;
    p.anim_distance = 0;
  }
}

void draw_row(Game& game, Row row) {
  const Player& p = game.player;
  const ScreenPoint s = screen_position(game, p.x, p.y);
  game.platform.draw_image_part(s.x, s.y, 32 * p.anim_frame, static_cast<int>(row), kPlayerWidth, kPlayerHeight,
                                game.assets.tex(Texture::my_chara), true, p.facing == 0);
}

void draw_overlays(Game& game) {
  if (game.player.trapped == 1) draw_row(game, Row::trapped);
  if (game.player.slowed == 1) draw_row(game, Row::slowed);
}

// Draws the barrier and advances its animation and cooldown.
void draw_and_advance_barrier(Game& game) {
  Player& p = game.player;
  if (p.barrier_on != 1) return;
  game.platform.set_blend(BlendMode::alpha, p.barrier_cooldown == 0 ? 191 : 127);
  if (p.barrier_level >= 1 && p.barrier_level <= 3) {
    const int src_x = 96 * (3 - p.barrier_level);
    const int src_y = p.barrier_cooldown == 0 ? (p.barrier_frame % 2 == 0 ? 0 : 96) : (p.barrier_frame < 2 ? 0 : 96);
    const ScreenPoint s = screen_position(game, p.x - 32, p.y - 16);
    game.platform.draw_image_part(s.x, s.y, src_x, src_y, 96, 96, game.assets.tex(Texture::barrier), true, false);
  }
  p.barrier_frame = (p.barrier_frame + 1) % 4;
  p.barrier_cooldown = std::max(p.barrier_cooldown - 1, 0);
  game.platform.set_blend(BlendMode::none, 0);
}

void restore_drawing(Game& game) {
  game.platform.set_draw_bright(255, 255, 255);
  game.platform.set_blend(BlendMode::none, 0);
}

float relief_of(const Player& p) { return std::min(std::fabs(p.speed_x), kReliefMax); }

void start_player_frame_in_play(Game& game) {
  Player& p = game.player;
  if (p.pipe_state != 0) {
    p.pipe_timer += 1;
  } else {
    if (player_can_act(game)) walk(game);
    if (player_can_act(game) && enter_pipe(game)) p.pipe_timer += 1;
  }
}

void finish_player_frame_in_play(Game& game) {
  Player& p = game.player;
  step_pipe_exit(game);
  if (player_can_act(game)) friction(game);
  const float relief = relief_of(p);
  jump(game);
  gravity(game, relief);
  if (p.returning == 0 && game.flow.stage_cleared == StageClear::result_sliding) p.speed_y += kClearFall;
  if (p.returning == 0) {
    limit_vertical(p);
    limit_horizontal(p, p.slowed == 1 ? kSlowedRunCap : kRunCap);
  }
  move(game);
  keep_in_bounds(game);
  animate_walk(p);
  if (game.progress.hp[game.difficulty] <= 0 && !game_lost(game.flow)) game.flow.game_over_state = GameOverState::fading_in;
  step_immunity(game);
  draw_row(game, static_cast<Row>(figure_row(p)));
  count_trap_escape(game);
  steer_return_flight(game);
  draw_overlays(game);
  draw_and_advance_barrier(game);
  restore_drawing(game);
}

// The title demo: the player runs right by itself and never jumps.
void start_player_frame_in_demo(Game& game) {
  Player& p = game.player;
  if (p.pipe_state != 0) {
    p.pipe_timer += 1;
  } else if (player_can_act(game)) {
    p.facing = 0;
    p.speed_x += kDemoRunStep;
  }
}

void finish_player_frame_in_demo(Game& game) {
  Player& p = game.player;
  const GameFlow& f = game.flow;
  step_pipe_exit(game);
  p.speed_y += kDemoGravity - relief_of(p);
  if (p.returning == 0) {
    if (f.stage_cleared == StageClear::result_sliding) p.speed_y += kClearFall;
    limit_vertical(p);
    limit_horizontal(p, p.slowed == 1 ? kDemoSlowedRunCap : kDemoRunCap);
  }
  move(game);
  keep_in_bounds(game);
  animate_walk(p);
  step_immunity(game);
  draw_row(game, p.fire_power == 1 ? Row::fire : Row::plain);
  steer_return_flight(game);
  draw_overlays(game);
  restore_drawing(game);
}

}  // namespace

int figure_row(const Player& p) {
  return static_cast<int>(p.suit_power == 1 ? Row::suit : p.fire_power == 1 ? Row::fire : Row::plain);
}

void start_player_frame(Game& game) {
  if (game.flow.title_demo == 1) {
    start_player_frame_in_demo(game);
  } else {
    start_player_frame_in_play(game);
  }
}

void finish_player_frame(Game& game) {
  if (game.flow.title_demo == 1) {
    finish_player_frame_in_demo(game);
  } else {
    finish_player_frame_in_play(game);
  }
}

}  // namespace petrica
