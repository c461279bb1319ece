// The player's frame, in the order the steps run.
#include "game/player.h"

#include <algorithm>

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/player_input.h"
#include "game/player_status.h"
#include "game/screen_position.h"
#include "game/player_body.h"
#include "rules/player_body.h"

namespace petrica {
namespace {

constexpr float kAnimStride = 9.5f;       // px walked per walk frame
constexpr int kWalkFrames = 8;

// Each value is the source y of a 64-pixel row in the player's sheet. draw_row passes it on
// unchanged, so a new row needs its pixel offset here, not an index.
enum class Row : int { plain = 0, fire = 64, trapped = 128, slowed = 192, suit = 256 };

// The controls as the body's steps take them.
body::Controls controls_of(Game& game) {
  body::Controls in;
  in.left = left_held(game);
  in.right = right_held(game);
  in.up = up_held(game);
  in.down = down_held(game);
  // A number rather than a flag: 1 on the keyboard, 16 on the joypad, 0 when released.
  in.jump = jump_input_value(game);
  in.joypad = !keyboard_mode(game);
  return in;
}

body::Flow flow_of(const GameFlow& f) {
  return {f.paused, static_cast<int>(f.play_state), static_cast<int>(f.stage_cleared),
          static_cast<int>(f.game_over_state)};
}

body::Bounds bounds_of(const Game& game) {
  return {game.map.width, game.map.height, game.camera.camera_follow, game.camera.offset_x};
}

// The body's steps supply anim_distance, while anim_frame stays outside the body copy and changes
// here. Either sign advances the frame, which wraps from 7 to 0. The excess is dropped: at 10.2 px
// the frame steps once and the count restarts at 0, not 0.7.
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
    // Level 3 reads the column at 0, level 2 at 96, level 1 at 192.
    const int src_x = 96 * (3 - p.barrier_level);
    // Over frames 0 to 3 a ready barrier alternates 0, 96, 0, 96; during cooldown it shows 0, 0,
    // 96, 96, half as fast.
    const int src_y = p.barrier_cooldown == 0 ? (p.barrier_frame % 2 == 0 ? 0 : 96) : (p.barrier_frame < 2 ? 0 : 96);
    const ScreenPoint s = screen_position(game, p.x - 32, p.y - 16);
    game.platform.draw_image_part(s.x, s.y, src_x, src_y, 96, 96, game.assets.tex(Texture::barrier), true, false);
  }
  // Runs even when the level is outside 1..3 and nothing was drawn.
  p.barrier_frame = (p.barrier_frame + 1) % 4;
  p.barrier_cooldown = std::max(p.barrier_cooldown - 1, 0);
  game.platform.set_blend(BlendMode::none, 0);
}

void restore_drawing(Game& game) {
  game.platform.set_draw_bright(255, 255, 255);
  game.platform.set_blend(BlendMode::none, 0);
}

void start_player_frame_in_play(Game& game) {
  Player& p = game.player;
  // The body is a copy, so its changes reach the player only through set_body.
  body::Body b = body_of(p);
  const body::Started started = body::start_frame(b, powers_of(p), flow_of(game.flow), controls_of(game));
  set_body(p, b);
  if (started.entered_pipe) play_se(game, Sound::pipe);
}

void finish_player_frame_in_play(Game& game) {
  Player& p = game.player;
  // Copied afresh because a warp between the two halves may have moved the player.
  body::Body b = body_of(p);
  const body::Finished moved =
      body::finish_frame(b, powers_of(p), flow_of(game.flow), controls_of(game), bounds_of(game));
  set_body(p, b);
  if (moved.jumped) play_se(game, Sound::jump);
  animate_walk(p);
  // The game_lost test keeps a loss already under way from being set back to fading_in each frame
  // while hp stays at 0.
  if (game.progress.hp[game.difficulty] <= 0 && !game_lost(game.flow)) game.flow.game_over_state = GameOverState::fading_in;
  step_immunity(game);
  draw_row(game, static_cast<Row>(figure_row(p)));
  count_trap_escape(game);
  steer_return_flight(game);
  draw_overlays(game);
  draw_and_advance_barrier(game);
  // Needed even though the barrier resets the blend itself: it returns early when off, and it
  // never touches the brightness.
  restore_drawing(game);
}

// The title demo: the player runs right by itself and never jumps.
void start_player_frame_in_demo(Game& game) {
  Player& p = game.player;
  body::Body b = body_of(p);
  // No controls are passed, so held keys do not steer the demo.
  body::start_demo_frame(b, powers_of(p), flow_of(game.flow));
  set_body(p, b);
}

void finish_player_frame_in_demo(Game& game) {
  Player& p = game.player;
  body::Body b = body_of(p);
  body::finish_demo_frame(b, powers_of(p), flow_of(game.flow), bounds_of(game));
  set_body(p, b);
  animate_walk(p);
  step_immunity(game);
  draw_row(game, p.fire_power == 1 ? Row::fire : Row::plain);
  steer_return_flight(game);
  draw_overlays(game);
  restore_drawing(game);
}

}  // namespace

// The suit wins over fire power: with both set the row is 256.
int figure_row(const Player& p) {
  return static_cast<int>(p.suit_power == 1 ? Row::suit : p.fire_power == 1 ? Row::fire : Row::plain);
}

// Both halves read title_demo separately, so it must not change between them, or a frame begun in
// one mode would finish in the other.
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
