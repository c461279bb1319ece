/*
 * Runs one frame of the title demo or of play as a fixed series of passes, many of which update
 * and draw at once. They share the whole Game, so each sees what the earlier ones changed; moving
 * a pass alters both the game's behaviour and what is drawn on top. A cleared stage is noted in
 * game.flow, and the overlay step near the end decides whether the loop goes on. If it does not,
 * the frame returns without being presented.
 */
#include "app/frame_orders.h"

#include <cmath>

#include "app/frame_clock.h"
#include "app/fades.h"
#include "frontend/menu.h"
#include "game/game.h"
#include "game/hud_gauges.h"
#include "game/sounds.h"
#include "game/bosses/bosses.h"
#include "game/camera.h"
#include "game/enemies/enemies.h"
#include "game/gates.h"
#include "game/lifts.h"
#include "game/pickups.h"
#include "game/switch_blocks.h"
#include "game/player.h"
#include "game/player_status.h"
#include "rules/contact_boxes.h"
#include "game/terrain_collision.h"
#include "game/wind.h"
#include "app/time_attack.h"
#include "frontend/attack_view.h"
#include "render/background.h"
#include "render/hud.h"
#include "render/terrain.h"

namespace petrica {
namespace {

constexpr int kResultStart = -480;

// The demo gets the result without the sound, and its music is left alone. Callers test is_cleared
// first, so a player standing in the goal does not restart the slide every frame.
void clear_stage(Game& game) {
  game.flow.stage_cleared = StageClear::result_sliding;
  game.overlays.result_y = kResultStart;
  if (game.flow.title_demo == 1) return;
  play_se(game, Sound::stageclear);
  if (game.options.music_on == 1) {
    for (Sound s : {Sound::stage1, Sound::stage2, Sound::stage3, Sound::stage4, Sound::boss}) stop_sound(game, s);
  }
}

}  // namespace

void draw_goal_flag(const Game& game, bool whole_pixels) {
  if (game.stage.goal_present != 1) return;
  float x = game.stage.goal_x + game.camera.offset_x;
  float y = game.stage.goal_y + game.camera.offset_y;
  if (whole_pixels) {
    x = std::trunc(x);
    y = std::trunc(y);
  }
  game.platform.draw_image(x, y, game.assets.tex(Texture::goalflag), true);
}

void draw_player_figure(const Game& game) {
  const Player& p = game.player;
  // Pictures lie 32 px apart in a row, with the fire row 64 px down: anim_frame 3 with fire_power
  // 1 is cut from (96, 64).
  game.platform.draw_image_part(std::trunc(p.x + game.camera.offset_x), std::trunc(p.y + game.camera.offset_y),
                                32 * p.anim_frame, p.fire_power == 1 ? 64 : 0, kPlayerWidth, kPlayerHeight,
                                game.assets.tex(Texture::my_chara), true, p.facing == 0);
}

void check_goal(Game& game) {
  const Stage& s = game.stage;
  const Player& p = game.player;
  if (s.goal_present != 1 || is_cleared(game.flow)) return;
  if (boxes::in_goal(static_cast<float>(s.goal_x), static_cast<float>(s.goal_y), p.x, p.y)) {
    clear_stage(game);
  }
}

void check_bosses_beaten(Game& game) {
  for (int b = 0; b < kBossCount; ++b) {
    // is_cleared is asked again for each boss, so two beaten in the same frame clear the stage
    // once.
    if (game.bosses.state(b) == kBossBeaten && !is_cleared(game.flow)) clear_stage(game);
  }
}

void update_and_draw_hud(Game& game) {
  if (game.flow.title_demo == 1) {
    update_and_draw_title_menus(game);
  } else {
    step_hud_gauges(game);
    draw_play_hud(game);
    draw_attack_hud(game);
  }
}

void update_player(Game& game) {
  start_player_frame(game);
  // Both fades run their own frames inside this call, 172 in all when nothing cuts them short, and
  // the warp happens while the screen is dark.
  if (pipe_warp_due(game)) {
    fade_out(game);
    warp_through_pipe(game);
    fade_in(game);
  }
  finish_player_frame(game);
}

bool run_title_demo_frame(Game& game) {
  begin_frame(game);
  blow_wind(game);
  draw_background(game);
  update_camera(game);
  draw_goal_flag(game, game.options.high_quality == 0);
  // The player's pass comes later in the frame, so the goal is checked against the position left
  // by the previous one.
  check_goal(game);
  if (game.bosses.boss_stage == 1) update_bosses(game);
  draw_terrain_extra(game);
  update_player(game);
  draw_terrain(game);
  update_countdown_blocks(game);
  update_enemies(game);
  check_bosses_beaten(game);
  update_pickups(game);
  update_lifts(game);
  if (player_meets_terrain(game)) collide_player_with_terrain(game);
  update_and_draw_hud(game);
  if (step_demo_result(game)) return false;
  finish_live_frame(game);
  return true;
}

StageExit run_play_frame(Game& game) {
  begin_frame(game);
  blow_wind(game);
  draw_background(game);
  update_camera(game);
  draw_goal_flag(game, game.options.high_quality == 0);
  check_goal(game);
  if (game.bosses.boss_stage == 1) update_bosses(game);
  draw_terrain_extra(game);
  // Drawn before the player's pass, so the ghost lies behind the player.
  if (game.attack.active == 1) {
    step_ghost(game);
    draw_ghost(game);
  }
  update_player(game);
  update_pickups(game);
  draw_terrain(game);
  update_countdown_blocks(game);
  update_enemies(game);
  check_bosses_beaten(game);
  update_lifts(game);
  if (player_meets_terrain(game)) collide_player_with_terrain(game);
  update_and_draw_hud(game);
  const StageExit exit = step_stage_overlays(game);
  // No present is needed here: play_stage fades out next, and a fade frame starts by clearing the
  // screen and drawing the scene afresh.
  if (exit != StageExit::none) return exit;
  finish_live_frame(game);
  return StageExit::none;
}

}  // namespace petrica
