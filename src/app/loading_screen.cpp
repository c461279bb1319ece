// The loading screen: every load is issued at once, then a progress bar runs
// until nothing is pending. A file that fails ends the game at once.
#include "app/loading_screen.h"

#include "app/frame_clock.h"
#include "app/app_records.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "assets/asset_catalogue.h"
#include "render/text.h"
#include "rules/sizes.h"

namespace petrica {
namespace {

constexpr const char* kLoadingText = "読み込み中...";
constexpr const char* kTextureFailed = "テクスチャの読み込みに失敗しました。";
constexpr const char* kSoundFailed = "サウンドの読み込みに失敗しました。";
constexpr int kTextY = 400;
constexpr int kBarTop = 448;
constexpr int kBarBottom = 480;
constexpr Color kWhite{255, 255, 255};
constexpr Color kBarColour{0, 255, 192};
constexpr int kHammerVoices = 3;

// The game's own line, then the file and why it failed, then what to do.
[[noreturn]] void load_failed(Game& game, const char* message, const char* path, const char* kind) {
  std::string why;
  if (game.platform.read_file(path, &why)) why = std::string("is not ") + kind + " the game can read";
  fatal_error(std::string(message) + "\n" + shown_path(path) + ": " + why + "\n" + kReinstallHint);
}

void check_load_states(Game& game) {
  for (int i = 0; i < kTextureCount; ++i) {
    if (game.platform.image_state(game.assets.textures[i]) == kLoadFailed) {
      load_failed(game, kTextureFailed, kTextureFiles[i].path, "a picture");
    }
  }
  for (int i = 0; i < kSoundCount; ++i) {
    if (game.platform.sound_state(game.assets.sounds[i]) == kLoadFailed) {
      load_failed(game, kSoundFailed, kSoundFiles[i].path, "a sound");
    }
  }
}

// Counts the loads done, draws the bar and checks for a failed load.
void count_loads_and_draw_frame(Game& game) {
  Platform& p = game.platform;
  LoadingScreen& ls = game.loading;
  p.clear_screen();
  ls.loads_done = ls.loads_total - p.pending_loads();
  draw_centred(game, kLoadingText, kTextY, game.assets.fonts.font_28_aa, kWhite);
  // With nothing to load the bar is simply full.
  ls.load_ratio = ls.loads_total > 0 ? static_cast<float>(ls.loads_done) / ls.loads_total : 1.0f;
  p.draw_box(0, kBarTop, static_cast<int>(ls.load_ratio * kScreenW), kBarBottom, kBarColour, true);
  check_load_states(game);
  p.present();
}

}  // namespace

void run_loading(Game& game) {
  Platform& p = game.platform;
  game.harness.loop = "loading";
  p.set_async_loading(true);
  load_textures(p, game.assets);
  load_sounds(p, game.assets);
  p.set_async_loading(false);
  game.loading.loads_total = p.pending_loads();
  game.loading.load_ratio = 0;
  if (!window_closing(game)) {
    for (;;) {
      count_loads_and_draw_frame(game);
      if (p.pending_loads() == 0 || window_closing(game)) break;
    }
    // A load that finished after the last frame's check is checked here.
    if (p.pending_loads() == 0) check_load_states(game);
  }
  game.assets.hammer_sound_2 = p.duplicate_sound(game.assets.snd(Sound::hammer), kHammerVoices);
  set_music_volume(p, game.assets);
  game.assets.boss4_cutout = p.derive_image(game.assets.tex(Texture::boss4), 416, 0, 96, 96);
}

}  // namespace petrica
