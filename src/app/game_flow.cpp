#include "app/game_flow.h"

#include "app/fades.h"
#include "app/frame_orders.h"
#include "app/game.h"
#include "app/game_exit.h"
#include "app/startup.h"
#include "assets/asset_catalogue.h"
#include "platform/scan_codes.h"
#include "save/save_file.h"

namespace petrica {
namespace {

constexpr Sound kWorldMusic[] = {Sound::stage1, Sound::stage2, Sound::stage3, Sound::stage4};

// The part of the stage-start reset that comes before the map is loaded.
void reset_before_load(Game& game) {
  game.flow.paused = 0;
  for (Boss& b : game.bosses.boss) b.state = 0;
  game.bosses.boss_stage = 0;
  game.stage.stage_effect = 0;
}

// The rest of the reset, after the map is loaded; the demo keeps the
// player's pipe state and jump power and starts live.
void reset_after_load(Game& game, bool demo) {
  game.camera.camera_follow = 1;
  game.pickups.power_item_count = 0;
  game.pickups.burst_star_count = 0;
  game.pickups.blue_star_count = 0;
  game.flow.play_state = demo ? 1 : 0;
  Player& p = game.player;
  p.air = 256;
  p.pipe_mask = p.pipe_timer = p.in_water = p.facing = p.trapped = p.trap_presses = 0;
  p.invincible = p.invincible_timer = p.slowed = p.zone_wind = p.fire_power = p.suit_power = 0;
  p.returning = 0;
  p.speed_x = p.speed_y = p.anim_distance = 0;
  p.anim_frame = p.barrier_on = p.barrier_cooldown = p.barrier_level = p.barrier_frame = 0;
  if (!demo) {
    p.pipe_state = 0;
    p.jump_power = 0;
  }
  game.flow.stage_cleared = 0;
  game.flow.game_over_state = 0;
  game.switches.star_switch_on = 0;
  game.switches.toggle_state = 0;
  game.pulse = Pulse{};
}

void stop_all_music(Game& game) {
  for (int i = 0; i < kMusicTrackCount; ++i) game.platform.stop_sound(game.assets.sounds[i]);
}

void run_title_demo_frames(Game& game) {
  game.harness.loop = "title";
  for (;;) {
    if (!run_title_demo_frame(game)) return;
    if (window_closing(game)) return;
  }
}

void run_play_frames(Game& game) {
  game.harness.loop = "play";
  for (;;) {
    if (game.platform.key_down(key::kEscape) || window_closing(game)) {
      fade_out(game);
      return;
    }
    run_play_frame(game);
  }
}

}  // namespace

void enter_title(Game& game) {
  stop_all_music(game);
  play_music(game, Sound::title);
  if (game.options.se_on == 1) stop_sound(game, Sound::wind);
  game.flow.title_demo = 1;
  if (window_closing(game)) quit_game();
  for (;;) {
    reset_before_load(game);
    load_stage(game, kDemoStage);
    reset_after_load(game, true);
    fade_in(game);
    if (!window_closing(game)) run_title_demo_frames(game);
    fade_out(game);
    if (window_closing(game)) quit_game();
  }
}

void start_stage(Game& game, int stage_index) {
  for (;;) {
    if (game.platform.key_down(key::kEscape) || window_closing(game)) quit_game();
    reset_before_load(game);
    if (game.options.se_on == 1) stop_sound(game, Sound::wind);
    load_stage(game, stage_index);
    reset_after_load(game, false);
    const int world = game.stage.stage_world;
    if (world >= 0 && world < 4) play_music(game, kWorldMusic[world]);
    fade_in(game);
    run_play_frames(game);
  }
}

void run_game(Game& game) {
  run_startup(game);
  run_loading(game);
  read_save(game);
  start_frame_count(game);
  if (game.command_line.stage) {
    game.difficulty = *game.command_line.difficulty;
    game.flow.title_demo = 0;
    start_stage(game, *game.command_line.stage);
  }
  enter_title(game);
  quit_game();
}

}  // namespace petrica
