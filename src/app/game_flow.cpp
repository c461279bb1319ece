#include "app/game_flow.h"

#include "app/replay_view.h"
#include "app/stage_records.h"
#include "app/time_attack.h"
#include "frontend/settings_screen.h"
#include "frontend/menu.h"

#include "app/run_harness.h"
#include "app/frame_clock.h"
#include "app/credits.h"
#include "app/fades.h"
#include "app/frame_orders.h"
#include "game/game.h"
#include "game/load_stage.h"
#include "platform/game_exit.h"
#include "app/loading_screen.h"
#include "app/startup.h"
#include "app/first_save.h"
#include "game/sounds.h"
#include "platform/scan_codes.h"
#include "game/save_game.h"
#include "save/save_file.h"

namespace petrica {
namespace {

constexpr Sound kWorldMusic[] = {Sound::stage1, Sound::stage2, Sound::stage3, Sound::stage4};
constexpr int kLastStage = 20;

// The part of the stage-start reset that comes before the map is loaded.
void reset_before_load(Game& game) {
  game.flow.paused = 0;
  for (int b = 0; b < kBossCount; ++b) game.bosses.state(b) = kBossAbsent;
  game.bosses.boss_stage = 0;
  game.stage.stage_effect = 0;
}

// The rest of the reset, after the map is loaded; the demo starts live and
// keeps the player's pipe state and jump power.
void reset_after_load(Game& game, bool demo) {
  game.camera.camera_follow = 1;
  game.pickups.power_item_count = 0;
  game.pickups.burst_star_count = 0;
  game.pickups.blue_star_count = 0;
  game.air_counter = 0;
  game.flow.play_state = demo ? PlayState::live : PlayState::intro;
  Overlays& o = game.overlays;
  o.intro_phase = 0;
  o.intro_hold = 0;
  o.intro_x = 640;
  reset_player_for_stage(game.player, demo);
  game.flow.stage_cleared = StageClear::not_cleared;
  game.flow.game_over_state = GameOverState::none;
  o.result_y = 0;
  o.game_over_timer = 0;
  o.continue_choice = 0;
  game.switches.star_switch_on = 0;
  game.switches.toggle_state = 0;
  game.wind.wind_state = game.wind.wind_x = game.wind.wind_y = game.wind.wind_passes = 0;
  game.pulse = Pulse{};
}

void stop_all_music(Game& game) {
  for (int i = 0; i < kMusicTrackCount; ++i) game.platform.stop_sound(game.assets.sounds[i]);
}

// Title-demo frames until a stage is chosen, the window closes or the demo's
// stage ends.
void run_title_demo_frames(Game& game) {
  game.harness.loop = "title";
  for (;;) {
    if (game.menu.menu_page == kPageLeave) return;
    if (!run_title_demo_frame(game)) return;
    if (window_closing(game)) return;
  }
}

// What follows a cleared stage. A time attack goes back to the title's
// stage select, neither saving nor rolling the credits.
Scene finish_stage(Game& game) {
  Progress& pr = game.progress;
  const int d = game.difficulty;
  if (game.attack.active == 1) {
    read_save(game);
    return Scene::title;
  }
  if (pr.play_stage[d] >= kLastStage) {
    run_credits(game);
    game.menu.menu_cursor = 0;
    game.menu.menu_page = kPageTitle;
    if (pr.play_stage[d] <= kLastStage) {
      pr.reached_stage[d] += 1;
      pr.play_stage[d] = pr.reached_stage[d];
    }
    if (game.flow.replay_mode == 0) {
      write_save(game);
    } else {
      read_save(game);
    }
    return Scene::title;
  }
  pr.reached_stage[d] += 1;
  pr.play_stage[d] = pr.reached_stage[d];
  if (game.flow.replay_mode == 0) {
    write_save(game);
    return Scene::stage;
  }
  read_save(game);
  read_save(game);
  return Scene::title;
}

}  // namespace

Scene run_title(Game& game) {
  stop_all_music(game);
  game.menu.menu_cursor = 0;
  game.menu.menu_page = kPageTitle;
  if (game.attack.back_to_select == 1) {
    // After a time attack, the stage select on its stage, ready to try again.
    game.attack.back_to_select = 0;
    game.menu.menu_page = kPageStageSelect;
    game.menu.menu_cursor = game.attack.stage - 1;
  }
  play_music(game, Sound::title);
  if (game.options.se_on == 1) stop_sound(game, Sound::wind);
  game.flow.title_demo = 1;
  if (window_closing(game)) quit_game();
  while (game.menu.menu_page != kPageLeave) {
    reset_before_load(game);
    load_stage(game, kDemoStage);
    reset_after_load(game, true);
    fade_in(game);
    if (!window_closing(game)) run_title_demo_frames(game);
    fade_out(game);
    if (window_closing(game)) quit_game();
  }
  stop_sound(game, Sound::title);
  game.flow.title_demo = 0;
  return Scene::stage;
}

void start_stage(Game& game) {
  reset_before_load(game);
  if (game.options.se_on == 1) stop_sound(game, Sound::wind);
  load_stage(game, game.progress.play_stage[game.difficulty]);
  reset_after_load(game, false);
  start_stage_run(game);
  const int world = game.stage.stage_world;
  if (world >= 0 && world < 4) play_music(game, kWorldMusic[world]);
  fade_in(game);
  game.harness.loop = "play";
}

namespace {

// The play frames of a started stage, up to one of the exits.
Scene play_stage(Game& game) {
  for (;;) {
    if (escape_quits(game) || window_closing(game)) {
      // Exit A: the fade ends the program if Esc is still held.
      fade_out(game);
      if (game.flow.stage_cleared == StageClear::result_shown) return finish_stage(game);
      return Scene::stage;  // the stage start sees the closing window and quits
    }
    switch (run_play_frame(game)) {
      case StageExit::none:
        break;
      case StageExit::to_title:
        play_se(game, Sound::select2);
        fade_out(game);
        read_save(game);
        game.flow.title_demo = 1;
        return Scene::title;
      case StageExit::cleared:
        if (game.options.music_on == 1) stop_all_music(game);
        fade_out(game);
        return finish_stage(game);
      case StageExit::give_up:
        fade_out(game);
        read_save(game);
        return Scene::title;
    }
  }
}

// The ghost's game lives as long as its stage; the time attack ends with it.
struct TimeAttackScope {
  Game& game;
  std::unique_ptr<GhostRun> ghost;
  ~TimeAttackScope() { end_time_attack(game); }
};

}  // namespace

Scene run_stage(Game& game) {
  if (game.platform.key_down(key::kEscape) || window_closing(game)) quit_game();
  TimeAttackScope attack{game, begin_time_attack(game)};
  start_stage(game);
  return play_stage(game);
}

void run_game(Game& game) {
  QuestionScreens questions = run_startup(game);
  run_loading(game);
  read_save_at_start(game, questions);
  load_records(game);
  start_frame_count(game);
  Scene next = Scene::title;
  if (game.command_line.stage) {
    // A stage asked for on the command line starts as if chosen in the stage
    // select: the reached stage is saved when cleared, any other is a replay.
    const int d = *game.command_line.difficulty;
    const int stage = *game.command_line.stage;
    game.difficulty = d;
    game.progress.play_stage[d] = stage;
    // A watched replay never moves the progress on.
    game.flow.replay_mode = stage == game.progress.reached_stage[d] && game.replay_view.on == 0 ? 0 : 1;
    next = Scene::stage;
  }
  for (;;) {
    ReplayView& v = game.replay_view;
    if (v.on == 1 && next == Scene::title && v.played_stage == 1) end_replay(game, questions);
    if (v.on == 1 && next == Scene::stage) v.played_stage = 1;
    next = next == Scene::title ? run_title(game) : run_stage(game);
  }
}

}  // namespace petrica
