/*
 * Rolls a fixed list of text lines up a black 640 by 480 screen, then fades the music. Control
 * stays in the loop of run_credits: each pass draws a whole frame, moves game.credits.credits_y up
 * and, past a fixed point, lowers overlays.credits_volume by one until it reaches zero. Held keys
 * or the pad button speed the roll up; a closing window ends it early.
 */
#include "app/credits.h"

#include <array>
#include <cmath>

#include "app/frame_clock.h"
#include "app/app_records.h"
#include "game/game.h"
#include "game/sounds.h"
#include "game/player_input.h"
#include "render/text.h"

namespace petrica {
namespace {

// Who made this game and with what: its own team, its own pictures, music
// and sounds, and the free software that builds and runs it.
constexpr std::array<const char*, 16> kLines = {
    "【スタッフクレジット】",
    "プログラミング : ペトリカ制作チーム",
    "ゲームデザイン : ペトリカ制作チーム",
    "音楽 : 自作のシンセサイザーで作曲しました。",
    "効果音 : 自作のシンセサイザーで作りました。",
    "【使用ソフト】",
    "【プログラム開発ソフト】",
    "GCC・CMake・GoogleTest",
    "SDL2・SDL_image・SDL_mixer・SDL_ttf",
    "【画像制作】",
    "cairo で描いた自作の絵・IPAフォント",
    "【マップエディタ】",
    "自作のテキスト形式マップコンパイラ",
    "楽しんで頂けましたか？",
    "楽しんでくれた人はうれしいです。",
    "                          by【ペトリカ制作チーム】",
};

constexpr int kLineSpacing = 80;    // px
constexpr float kScroll = 0.5f;     // px per frame
constexpr float kFastScroll = 1.5f; // extra px per frame while held
// The last of the 16 lines sits 15 * 80 = 1200 px below the first, so at -1280 it stands at y =
// -80.
constexpr float kFadeStart = -1280; // the last line has left the screen
constexpr int kLastSleep = 16;      // ms

void draw_credits_frame(Game& game) {
  begin_frame(game);
  game.platform.draw_box(0, 0, 640, 480, Color{0, 0, 0}, true);
  const int font = hud_font(game, FontSize::s24);
  for (size_t i = 0; i < kLines.size(); ++i) {
    const int y = static_cast<int>(std::trunc(game.credits.credits_y + kLineSpacing * static_cast<float>(i)));
    draw_centred(game, kLines[i], y, font, Color{255, 255, 255});
  }
  end_frame(game);
}

// Outside keyboard mode this also refreshes game.pad_bits, which the rest of the game shares.
bool fast_held(Game& game) {
  if (keyboard_mode(game)) return game.platform.key_down(key::kEnter) || game.platform.key_down(key::kZ);
  game.pad_bits = game.platform.joypad_bits();
  return (game.pad_bits & pad::button(1)) != 0;
}

}  // namespace

void run_credits(Game& game) {
  Credits& c = game.credits;
  const int music = game.assets.snd(Sound::staffcredit);
  const char* previous = game.harness.loop;
  game.harness.loop = "credits";
  c.credits_done = 0;
  c.credits_y = 480;
  if (game.options.music_on == 1) {
    game.platform.set_sound_volume(music, kMusicVolume);
    game.platform.play_sound(music, PlayType::background);
  }
  while (!window_closing(game)) {
    draw_credits_frame(game);
    // From 480 to -1280 is 3520 frames at 0.5 px, a little under a minute; with the key held, 2 px
    // a frame makes it 880.
    c.credits_y -= kScroll;
    if (fast_held(game)) c.credits_y -= kFastScroll;
    if (c.credits_y < kFadeStart && c.credits_done == 0) {
      if (game.options.music_on == 1) game.platform.set_sound_volume(music, game.overlays.credits_volume);
      // Counts down with the music off as well, so the screen lasts equally long either way.
      game.overlays.credits_volume -= 1;
      if (game.overlays.credits_volume <= 0) {
        game.platform.sleep_ms(kLastSleep);
        if (game.options.music_on == 1) game.platform.stop_sound(music);
        c.credits_done = 1;
        break;
      }
    }
  }
  game.harness.loop = previous;
}

}  // namespace petrica
