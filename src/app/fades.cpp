/*
 * Darkens or lightens the running scene under a black overlay. fade_out and fade_in hand run_fade
 * a start value, a signed step and a test for going on; each frame draws the scene, lays the
 * overlay on top and finishes with end_frame. The world keeps moving meanwhile, since the scene
 * passes update enemies, lifts and pickups. Esc or a closing window cuts a fade short, and Esc
 * still held at its end quits the game.
 */
#include "app/fades.h"

#include "app/frame_clock.h"
#include "app/app_records.h"
#include "game/game.h"
#include "app/frame_orders.h"
#include "platform/game_exit.h"
#include "game/bosses/bosses.h"
#include "game/camera.h"
#include "game/enemies/enemies.h"
#include "game/lifts.h"
#include "game/pickups.h"
#include "game/switch_blocks.h"
#include "game/terrain_collision.h"
#include "game/wind.h"
#include "frontend/attack_view.h"
#include "render/background.h"
#include "render/hud.h"
#include "render/terrain.h"
#include "platform/scan_codes.h"

namespace petrica {
namespace {

void draw_black_overlay(Game& game, int a) {
  game.platform.set_blend(BlendMode::alpha, a);
  game.platform.draw_image(0, 0, game.assets.tex(Texture::black), true);
  game.platform.set_blend(BlendMode::none, 0);
}

bool fade_interrupted(Game& game) {
  return game.platform.key_down(key::kEscape) || window_closing(game);
}

void after_fade(Game& game, const char* previous_loop) {
  game.harness.loop = previous_loop;
  if (game.platform.key_down(key::kEscape)) quit_game();
}

// One fade: the overlay parameter moves by `step` each frame, before the
// frame is drawn, and the fade goes on while keep_going(a) holds afterwards.
template <typename KeepGoing>
void run_fade(Game& game, bool fading_out, int start, int step, const char* name, KeepGoing keep_going) {
  const char* previous = game.harness.loop;
  game.harness.loop = name;
  int a = start;
  do {
    if (fade_interrupted(game)) break;
    a += step;
    draw_scene_frame(game, fading_out);
    draw_black_overlay(game, a);
    end_frame(game);
  } while (keep_going(a));
  after_fade(game, previous);
}

}  // namespace

// draw_player_figure stands in for update_player, which starts fades itself and would lead back
// into this function.
void draw_scene_frame(Game& game, bool fading_out) {
  const bool boss_stage = game.bosses.boss_stage == 1;
  begin_frame(game);
  blow_wind(game);
  draw_background(game);
  update_camera(game);
  if (fading_out && boss_stage) update_bosses(game);
  draw_goal_flag(game, true);
  draw_terrain_extra(game);
  draw_ghost(game);
  draw_player_figure(game);
  update_pickups(game);
  draw_terrain(game);
  update_countdown_blocks(game);
  update_enemies(game);
  if (boss_stage) update_bosses(game);
  update_lifts(game);
  // The fades around a pipe warp come through here too; collision is left out unless pipe_state is
  // 0.
  if (game.player.pipe_state == 0) collide_player_with_terrain(game);
  update_and_draw_hud(game);
}

// Overlay values run 4, 7, ... 256, 259: 256 still passes the test, so the 86th frame is the last.
void fade_out(Game& game) {
  run_fade(game, true, kFadeOutStart, kFadeStep, "fade_out", [](int a) { return a <= 256; });
}

// Runs 252, 249, ... 0, -3, which is 86 frames as well.
void fade_in(Game& game) {
  run_fade(game, false, kFadeInStart, -kFadeStep, "fade_in", [](int a) { return a >= 0; });
}

}  // namespace petrica
