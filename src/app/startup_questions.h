// The start-up questions, asked inside the game window in the menus' style:
// the question in white, "はい" and "いいえ" under it with the cyan cursor,
// answered with the arrows and Enter or Z, or the pad's up/down and button 1.
// Esc or closing the window ends the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace petrica {

struct Game;
class GameExit;

// The question screens' own frame count and the inputs held in the previous
// frame, for fresh presses. Script frames before 0 belong to these screens
// (the start-up questions, then a damaged save's question after loading):
// the first is kFirstStartupFrame (platform/input_script.h).
struct QuestionScreens {
  int frame;
  long waited = 0;  // question frames shown so far
  bool up_held = true;  // nothing counts as pressed until it was let go once
  bool down_held = true;
  bool confirm_held = true;
};

QuestionScreens start_question_screens();

// true for "はい". The cursor starts on "はい", as the message box's default did.
bool ask_in_window(Game& game, QuestionScreens& q, std::string_view question);
// A notice with one "OK", dismissed by a confirm.
void notify_in_window(Game& game, QuestionScreens& q, std::string_view notice);
// A question about a message of any length (long lines are broken to fit);
// a headless run whose script does not answer it ends with `unanswered`.
bool ask_about_message(Game& game, QuestionScreens& q, std::string_view question, const GameExit& unanswered);

// One question screen's picture: the lines in white, the answers under them,
// the one under the cursor in cyan between the cursor's marks.
void draw_question_screen(Game& game, const std::vector<std::string>& lines, const char* const* items, int count,
                          int cursor);
// A message's lines as a question screen shows them: broken to fit the screen.
std::vector<std::string> message_lines(Game& game, std::string_view message);

}  // namespace petrica
