// The save read once loading is done. A damaged one (not a save of this
// game, a version it does not know, a value out of range) need not block
// every start: the game asks, in the window, whether to keep the file aside
// and start a fresh save.
#pragma once

#include "app/startup_questions.h"

namespace petrica {

struct Game;

// はい renames the damaged file to save.dat.bad-YYYYMMDD-HHMMSS beside it and
// starts with a fresh save; いいえ ends the game (status 255), leaving the file
// as it is. The file is never deleted or written over. A headless run asks
// only its input script (frames before 0, after the start-up questions);
// without an answer there it ends as for any unusable save.
void read_save_at_start(Game& game, QuestionScreens& q);

}  // namespace petrica
