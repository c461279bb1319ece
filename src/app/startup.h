#pragma once

#include "app/startup_questions.h"

namespace petrica {

struct Game;

// Start-up: the window, the fonts, and the two questions asked in the window
// (unless the command line answered them). Ends the game if the machine
// cannot run it, with one line saying why (the display it tried, say).
// Returns where the question screens stand, for a question asked later in
// the start (a damaged save's).
QuestionScreens run_startup(Game& game);

}  // namespace petrica
