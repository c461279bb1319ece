#include "app/frame_orders.h"

#include <cmath>

#include "app/game.h"
#include "game/camera.h"
#include "game/player.h"
#include "game/terrain_collision.h"
#include "render/terrain.h"

namespace petrica {

void draw_goal_flag(Game& game, bool whole_pixels) {
  if (game.stage.goal_present != 1) return;
  float x = game.stage.goal_x + game.camera.offset_x;
  float y = game.stage.goal_y + game.camera.offset_y;
  if (whole_pixels) {
    x = std::trunc(x);
    y = std::trunc(y);
  }
  game.platform.draw_image(x, y, game.assets.tex(Texture::goalflag), true);
}

void draw_player_figure(Game& game) {
  const Player& p = game.player;
  game.platform.draw_image_part(std::trunc(p.x + game.camera.offset_x), std::trunc(p.y + game.camera.offset_y),
                                32 * p.anim_frame, p.fire_power == 1 ? 64 : 0, kPlayerWidth, kPlayerHeight,
                                game.assets.tex(Texture::my_chara), true, p.facing == 0);
}

namespace {

bool player_meets_terrain(const Game& game) {
  return game.player.pipe_state == 0 && game.player.returning == 0;
}

}  // namespace

bool run_title_demo_frame(Game& game) {
  begin_frame(game);
  update_camera(game);
  draw_goal_flag(game, game.options.high_quality == 0);
  draw_terrain_extra(game);
  update_player(game);
  draw_terrain(game);
  if (player_meets_terrain(game)) collide_player_with_terrain(game);
  finish_live_frame(game);
  return true;
}

void run_play_frame(Game& game) {
  begin_frame(game);
  update_camera(game);
  draw_goal_flag(game, game.options.high_quality == 0);
  draw_terrain_extra(game);
  update_player(game);
  draw_terrain(game);
  if (player_meets_terrain(game)) collide_player_with_terrain(game);
  finish_live_frame(game);
}

}  // namespace petrica
