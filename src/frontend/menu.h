// The title menus: their page and cursor, the held flags of their inputs,
// and the stage select's own state. A negative page asks the game flow to
// leave the title and start the chosen stage.
#pragma once

#include "frontend/frontend_records.h"

namespace petrica {

struct Game;


// One frame of the title screen's menus: the logo, the current page (its
// input, then its drawing), the credit line and the version.
void update_and_draw_title_menus(Game& game);

// Shared by the pages: the cursor moves on fresh up and down presses with
// the cursor sound; true on a fresh confirm. The page plays the confirm
// sound after acting on it.
bool menu_input_step(Game& game);
// A fresh back press (stage select pages).
bool menu_back_pressed(Game& game);
void clamp_menu_cursor(Game& game, int last_item);

}  // namespace petrica
