#include "app/startup.h"

#include <optional>

#include "game/save_game.h"

#include "app/app_records.h"
#include "game/game.h"
#include "game/sounds.h"
#include "platform/game_exit.h"
#include "app/startup_questions.h"
#include "app/version.h"
#include "render/texts.h"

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
constexpr int kFontThickness = 9;

// The answer the player asked the game to remember, if there is one.
std::optional<bool> remembered(const Game& game, int answer) {
  if (!game.settings.remember_startup_answers || answer < 0) return std::nullopt;
  return answer == 1;
}

// Keeps a fresh answer when the player asked for the answers to be remembered.
void remember(Game& game, int& answer, bool value) {
  if (!game.settings.remember_startup_answers) return;
  answer = value ? 1 : 0;
  keep_settings(game);
}

void choose_input_mode(Game& game, QuestionScreens& q) {
  Platform& p = game.platform;
  bool keyboard = false;
  if (game.command_line.input_mode) {
    keyboard = *game.command_line.input_mode == 0;
  } else if (const auto controller = remembered(game, game.settings.input_device)) {
    keyboard = !*controller;
  } else {
    keyboard = ask_in_window(game, q, kAskControl);
    remember(game, game.settings.input_device, !keyboard);
  }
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
  bool fullscreen = false;
  if (game.command_line.fullscreen) {
    fullscreen = *game.command_line.fullscreen;
  } else if (const auto full = remembered(game, game.settings.fullscreen)) {
    fullscreen = *full;
  } else {
    fullscreen = ask_in_window(game, q, kAskFullscreen);
    remember(game, game.settings.fullscreen, fullscreen);
  }
  if (fullscreen && p.set_fullscreen(true) != 0) notify_in_window(game, q, kFullscreenFailed);
}

void create_fonts(Game& game) {
  Platform& p = game.platform;
  Fonts& f = game.assets.fonts;
  // Each size and style in the Japanese face and its twin in the English
  // face, for English texts; a platform opens a font when it is first
  // written in, so a Japanese run never opens the English ones.
  struct Spec {
    int* japanese;
    int* english;
    int size;
    int style;
  };
  const Spec specs[] = {
      {&f.font_28, &f.en_28, 28, kFontEdged},
      {&f.font_40, &f.en_40, 40, kFontEdged},
      {&f.font_24, &f.en_24, 24, kFontEdged},
      {&f.font_18, &f.en_18, 18, kFontEdged},
      {&f.font_28_aa, &f.en_28_aa, 28, kFontEdgedAntialiased},
      {&f.font_40_aa, &f.en_40_aa, 40, kFontEdgedAntialiased},
      {&f.font_24_aa, &f.en_24_aa, 24, kFontEdgedAntialiased},
      {&f.font_18_aa, &f.en_18_aa, 18, kFontEdgedAntialiased},
  };
  for (const Spec& s : specs) *s.japanese = p.create_font(kJapaneseFace, s.size, kFontThickness, s.style);
  for (const Spec& s : specs) *s.english = p.create_font(kEnglishFace, s.size, kFontThickness, s.style);
}

// The platform's own notes (F10, F12) in the player's language and face.
void word_platform_notes(Game& game) {
  game.platform.set_note_wording([&game](std::string_view ja) {
    const std::string_view shown = localized(game, ja);
    const bool english = game.settings.language == Language::en && !is_japanese_text(shown);
    return NoteText{std::string(shown), english ? kEnglishFace : ""};
  });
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
    const std::string first(localized(game, kInitFailed));
    fatal_error(why.empty() ? first : first + " " + why);
  }
  word_platform_notes(game);
  apply_sound_levels(game);
  p.set_key_bindings(game.settings.keys);
  p.set_pad_bindings(game.settings.pad);
  create_fonts(game);
  QuestionScreens q = start_question_screens();
  choose_input_mode(game, q);
  choose_screen_mode(game, q);
  game.options.high_quality = 1;
  game.difficulty = 0;
  return q;
}

}  // namespace petrica
