#include "app/startup_questions.h"

#include <cstdio>
#include <string>

#include "app/frame_clock.h"
#include "game/game.h"
#include "app/run_harness.h"
#include "platform/game_exit.h"
#include "platform/input_script.h"
#include "platform/scan_codes.h"
#include "render/text.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kCyan{0, 255, 255};
constexpr const char* kMarker = ">              <";
constexpr int kFirstLineY = 140;  // px
constexpr int kLineStep = 32;     // px between the question's lines
constexpr int kFirstItemY = 280;  // px
constexpr int kItemStep = 40;     // px between the answers
constexpr const char* kUnanswered = "入力スクリプトが起動時の質問に答えませんでした。";

struct Answers {
  bool up = false;
  bool down = false;
  bool confirm = false;
};

// Both devices, whatever the input mode will be: it is not chosen yet.
Answers read_answers(Game& game, QuestionScreens& q) {
  Platform& p = game.platform;
  const int bits = p.joypad_count() > 0 ? p.joypad_bits() : 0;
  const bool up = p.key_down(key::kUp) || (bits & pad::kUp) != 0;
  const bool down = p.key_down(key::kDown) || (bits & pad::kDown) != 0;
  const bool confirm = p.key_down(key::kEnter) || p.key_down(key::kZ) || (bits & pad::button(1)) != 0;
  const Answers fresh{up && !q.up_held, down && !q.down_held, confirm && !q.confirm_held};
  q.up_held = up;
  q.down_held = down;
  q.confirm_held = confirm;
  return fresh;
}

void draw_lines(Game& game, std::string_view text, int font) {
  int y = kFirstLineY;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    draw_centred(game, text.substr(start, end - start), y, font, kWhite);
    if (end == std::string_view::npos) break;
    start = end + 1;
    y += kLineStep;
  }
}

// Runs question frames until a choice is confirmed; returns its index.
int choose(Game& game, QuestionScreens& q, std::string_view text, const char* const* items, int count) {
  Platform& p = game.platform;
  const int font = game.assets.fonts.font_24_aa;
  int cursor = 0;
  for (;;) {
    p.set_input_frame(q.frame);
    if (p.key_down(key::kEscape) || window_closing(game)) quit_game();
    const Answers a = read_answers(game, q);
    if (a.up && cursor > 0) cursor -= 1;
    if (a.down && cursor < count - 1) cursor += 1;
    want_picture_of(game, q.frame);
    begin_frame(game);
    draw_lines(game, text, font);
    draw_centred(game, kMarker, kFirstItemY + kItemStep * cursor, font, kCyan);
    for (int i = 0; i < count; ++i) {
      draw_centred(game, items[i], kFirstItemY + kItemStep * i, font, i == cursor ? kCyan : kWhite);
    }
    take_screenshots(game, q.frame);
    end_frame(game);
    if (a.confirm) return cursor;
    q.waited += 1;
    if (q.frame < -1) {
      q.frame += 1;  // a long wait stays on the last start-up frame
    } else if (game.command_line.headless || !game.command_line.input_file.empty()) {
      // Nobody else can answer a headless run, nor a scripted one (its
      // script stands for the keyboard): the script missed the question.
      fatal_error(kUnanswered);
    }
    // The frames spent waiting here count toward --frames, as any other.
    const std::optional<long>& limit = game.command_line.frames;
    if (limit && q.waited >= *limit) fatal_error(kUnanswered);
  }
}

}  // namespace

QuestionScreens start_question_screens() { return QuestionScreens{kFirstStartupFrame}; }

bool ask_in_window(Game& game, QuestionScreens& q, std::string_view question) {
  static constexpr const char* kItems[] = {"はい", "いいえ"};
  return choose(game, q, question, kItems, 2) == 0;
}

void notify_in_window(Game& game, QuestionScreens& q, std::string_view notice) {
  static constexpr const char* kItems[] = {"OK"};
  choose(game, q, notice, kItems, 1);
}

}  // namespace petrica
