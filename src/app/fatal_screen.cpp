#include "app/fatal_screen.h"

#include <cstdio>
#include <string>

#include "app/startup_questions.h"
#include "app/version.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/scan_codes.h"
#include "render/texts.h"

namespace petrica {
namespace {

constexpr int kFrameMs = 16;  // ms between the screen's frames

bool confirm_held(Platform& p) {
  const int bits = p.joypad_count() > 0 ? p.joypad_bits() : 0;
  return p.key_down(key::kEnter) || p.key_down(key::kZ) || p.key_down(key::kEscape) ||
         (bits & pad::button(1)) != 0;
}

}  // namespace

bool show_error_in_window(Game& game, std::string_view message) {
  Platform& p = game.platform;
  const int font = game.assets.fonts.font_24_aa;
  if (!p.window_open() || font < 0 || p.text_width("OK", font) <= 0) return false;
  // The player answers now, not a script; the run's sounds and any fade stop.
  p.set_input_script(nullptr);
  for (int sound : game.assets.sounds) {
    if (sound >= 0) p.stop_sound(sound);
  }
  p.set_blend(BlendMode::none, 255);
  p.set_draw_bright(255, 255, 255);
  p.set_picture_wanted(true);
  const std::vector<std::string> lines = message_lines(game, message);
  static constexpr const char* kItems[] = {"OK"};
  bool held = true;  // a key already down when the error came must be let go first
  // process_messages() is false once the window closes or SIGTERM arrives.
  while (p.process_messages()) {
    const bool down = confirm_held(p);
    if (down && !held) break;
    held = down;
    p.clear_screen();
    draw_question_screen(game, lines, kItems, 1, 0);
    p.present();
    p.sleep_ms(kFrameMs);
  }
  return true;
}

void report_fatal_error(Platform& platform, Game* game, std::string_view message, bool headless,
                        Language language) {
  const std::string shown = localized_lines(game ? game->settings.language : language, message);
  // Always on stderr, for a terminal, a log or a test.
  std::fprintf(stderr, "%s: %s\n", kWindowTitle, shown.c_str());
  if (headless) return;
  if (game && show_error_in_window(*game, shown)) return;
  // No display at all: nowhere for a box either.
  if (!platform.start_problem().empty()) return;
  platform.message_box(shown, kBoxError);
}

}  // namespace petrica
