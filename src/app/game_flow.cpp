#include "app/game_flow.h"

#include "app/fades.h"
#include "app/game.h"
#include "app/game_exit.h"
#include "app/startup.h"
#include "assets/asset_catalogue.h"

namespace petrica {
namespace {

void title_demo_frames(Game& game) {
  game.harness.loop = "title";
  for (;;) {
    begin_frame(game);
    finish_live_frame(game);
    if (window_closing(game)) return;
  }
}

}  // namespace

void enter_title(Game& game) {
  for (int i = 0; i < kMusicTrackCount; ++i) game.platform.stop_sound(game.assets.sounds[i]);
  play_music(game, Sound::title);
  if (game.options.se_on == 1) stop_sound(game, Sound::wind);
  if (window_closing(game)) quit_game();
  for (;;) {
    game.pulse = Pulse{};
    fade_in(game);
    if (!window_closing(game)) title_demo_frames(game);
    fade_out(game);
    if (window_closing(game)) quit_game();
  }
}

void run_game(Game& game) {
  run_startup(game);
  run_loading(game);
  start_frame_count(game);
  enter_title(game);
  quit_game();
}

}  // namespace petrica
