// The start-up questions, asked inside the game window in the menus' style:
// the question in white, "はい" and "いいえ" under it with the cyan cursor,
// answered with the arrows and Enter or Z, or the pad's up/down and button 1.
// Esc or closing the window ends the game.
#pragma once

#include <string_view>

namespace petrica {

struct Game;

// The question screens' own frame count and the inputs held in the previous
// frame, for fresh presses. Script frames before 0 belong to these screens:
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

}  // namespace petrica
