#pragma once

#include "game/app_records.h"

namespace petrica {

struct Game;


// Rolls the staff credits after the last stage; returns when the music has
// faded out or the window is closing.
void run_credits(Game& game);

}  // namespace petrica
