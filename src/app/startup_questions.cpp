#include "app/startup_questions.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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
constexpr int kLastLineY = 236;   // px: the lowest a question's line may start
constexpr int kTopMargin = 8;     // px
constexpr int kWrapWidth = 600;   // px: wider lines of a long message are broken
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

// The lines start at kFirstLineY; a longer text starts higher so that its
// last line stays above the answers.
void draw_lines(Game& game, const std::vector<std::string>& lines, int font) {
  const int count = static_cast<int>(lines.size());
  int y = std::max(kTopMargin, std::min(kFirstLineY, kLastLineY - kLineStep * (count - 1)));
  for (const std::string& line : lines) {
    draw_centred(game, line, y, font, kWhite);
    y += kLineStep;
  }
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// What the player is told when a headless run reaches a question that
// neither the command line nor the script answers.
std::string unanswered_message(const Game& game) {
  const std::string& script = game.command_line.input_file;
  if (script.empty()) {
    const std::string why = game.command_line.headless ? "--headless: nothing answers the question"
                                                       : "--frames: the frames ran out while the question waited";
    return std::string(kUnanswered) + "\n" + why + "\ngive --keyboard or --controller, and --windowed or --fullscreen";
  }
  return std::string(kUnanswered) + "\n" + script + ": no line before frame 0 answers the question\n" +
         "add a line such as \"-998 ENTER\" (the first question shows at frame -1000)";
}

// Ends a run whose question nobody answered: with the question's own
// message when it has one (a damaged save's), else with the start-up's.
[[noreturn]] void unanswered_end(const Game& game, const GameExit* unanswered) {
  if (unanswered) throw GameExit(unanswered->status(), unanswered->what());
  fatal_error(unanswered_message(game));
}

// Runs question frames until a choice is confirmed; returns its index.
int choose(Game& game, QuestionScreens& q, const std::vector<std::string>& lines, const char* const* items, int count,
           const GameExit* unanswered) {
  Platform& p = game.platform;
  int cursor = 0;
  for (;;) {
    p.set_input_frame(q.frame);
    if (p.key_down(key::kEscape) || window_closing(game)) quit_game();
    const Answers a = read_answers(game, q);
    if (a.up && cursor > 0) cursor -= 1;
    if (a.down && cursor < count - 1) cursor += 1;
    want_picture_of(game, q.frame);
    begin_frame(game);
    draw_question_screen(game, lines, items, count, cursor);
    take_screenshots(game, q.frame);
    end_frame(game);
    if (a.confirm) return cursor;
    q.waited += 1;
    if (q.frame < -1) {
      q.frame += 1;  // a long wait stays on the last start-up frame
    } else if (game.command_line.headless || !game.command_line.input_file.empty()) {
      // Nobody else can answer a headless run, nor a scripted one (its
      // script stands for the keyboard): the script missed the question.
      unanswered_end(game, unanswered);
    }
    // The frames spent waiting here count toward --frames, as any other.
    const std::optional<long>& limit = game.command_line.frames;
    if (limit && q.waited >= *limit) unanswered_end(game, unanswered);
  }
}

}  // namespace

QuestionScreens start_question_screens() { return QuestionScreens{kFirstStartupFrame}; }

void draw_question_screen(Game& game, const std::vector<std::string>& lines, const char* const* items, int count,
                          int cursor) {
  const int font = game.assets.fonts.font_24_aa;
  draw_lines(game, lines, font);
  draw_marker(game, kMarker, kFirstItemY + kItemStep * cursor, font, kCyan);
  for (int i = 0; i < count; ++i) {
    draw_centred(game, items[i], kFirstItemY + kItemStep * i, font, i == cursor ? kCyan : kWhite);
  }
}

std::vector<std::string> message_lines(Game& game, std::string_view message) {
  // Each line in the player's language, broken where it is too wide in the font it is shown in.
  const int font = game.assets.fonts.font_24_aa;
  std::vector<std::string> lines;
  for (const std::string& line : split_lines(localized_lines(game.settings.language, message))) {
    for (std::string& part : wrap_text(game.platform, line, shown_font(game, line, font), kWrapWidth)) {
      lines.push_back(std::move(part));
    }
  }
  return lines;
}

bool ask_in_window(Game& game, QuestionScreens& q, std::string_view question) {
  static constexpr const char* kItems[] = {"はい", "いいえ"};
  return choose(game, q, split_lines(question), kItems, 2, nullptr) == 0;
}

bool ask_about_message(Game& game, QuestionScreens& q, std::string_view question, const GameExit& unanswered) {
  static constexpr const char* kItems[] = {"はい", "いいえ"};
  return choose(game, q, message_lines(game, question), kItems, 2, &unanswered) == 0;
}

void notify_in_window(Game& game, QuestionScreens& q, std::string_view notice) {
  static constexpr const char* kItems[] = {"OK"};
  choose(game, q, split_lines(notice), kItems, 1, nullptr);
}

}  // namespace petrica
