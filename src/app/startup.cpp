#include "app/startup.h"

#include "game/game.h"
#include "platform/game_exit.h"
#include "app/startup_questions.h"
#include "app/version.h"

namespace petrica {
namespace {

constexpr const char* kInitFailed = "Direct3Dの初期化に失敗しました。";
constexpr const char* kAskControl =
    "操作方法を選択してください。\nはいボタンはキーボード\nいいえボタンはゲームコントローラー";
constexpr const char* kNoController =
    "ゲームコントローラーを認識できませんでした。\nゲームコントローラーが接続されているか確認してください。\n"
    "操作方法はキーボードになります。";
constexpr const char* kAskFullscreen = "フルスクリーンモードにしますか？";
constexpr const char* kFullscreenFailed = "フルスクリーンモードの切り替えに失敗しました。";
constexpr const char* kFontFace = "Meiryo";
constexpr int kFontThickness = 9;

void choose_input_mode(Game& game, QuestionScreens& q) {
  Platform& p = game.platform;
  const bool keyboard = game.command_line.input_mode ? *game.command_line.input_mode == 0
                                                     : ask_in_window(game, q, kAskControl);
  if (keyboard) {
    game.input_mode = InputMode::keyboard;
    return;
  }
  game.input_mode = InputMode::controller;
  if (p.joypad_count() >= 1) game.pad_bits = p.joypad_bits();
  if (p.joypad_count() == 0) {
    notify_in_window(game, q, kNoController);
    game.input_mode = InputMode::keyboard;
  }
}

void choose_screen_mode(Game& game, QuestionScreens& q) {
  Platform& p = game.platform;
  const bool fullscreen = game.command_line.fullscreen ? *game.command_line.fullscreen
                                                       : ask_in_window(game, q, kAskFullscreen);
  if (fullscreen && p.set_fullscreen(true) != 0) notify_in_window(game, q, kFullscreenFailed);
}

void create_fonts(Game& game) {
  Platform& p = game.platform;
  Fonts& f = game.assets.fonts;
  struct Spec {
    int* handle;
    int size;
    int style;
  };
  const Spec specs[] = {
      {&f.font_28, 28, kFontEdged},
      {&f.font_40, 40, kFontEdged},
      {&f.font_24, 24, kFontEdged},
      {&f.font_18, 18, kFontEdged},
      {&f.font_28_aa, 28, kFontEdgedAntialiased},
      {&f.font_40_aa, 40, kFontEdgedAntialiased},
      {&f.font_24_aa, 24, kFontEdgedAntialiased},
      {&f.font_18_aa, 18, kFontEdgedAntialiased},
  };
  for (const Spec& s : specs) *s.handle = p.create_font(kFontFace, s.size, kFontThickness, s.style);
}

}  // namespace

QuestionScreens run_startup(Game& game) {
  Platform& p = game.platform;
  p.set_window_title(kWindowTitle);
  // The questions are asked inside the window, so it shows from the start;
  // the fonts come first because the questions are written with them.
  p.set_window_visible(true);
  if (!p.init()) {
    const std::string why = p.start_problem();
    fatal_error(why.empty() ? std::string(kInitFailed) : std::string(kInitFailed) + " " + why);
  }
  create_fonts(game);
  QuestionScreens q = start_question_screens();
  choose_input_mode(game, q);
  choose_screen_mode(game, q);
  game.options.high_quality = 1;
  game.difficulty = 0;
  return q;
}

}  // namespace petrica
