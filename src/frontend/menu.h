// The title menus: their page and cursor, the held flags of their inputs,
// and the stage select's own state. A negative page asks the game flow to
// leave the title and start the chosen stage.
#pragma once

namespace petrica {

struct Game;

enum MenuPage : int {
  kPageLeave = -1,
  kPageTitle = 0,
  kPageDifficulty = 1,
  kPageContinue = 2,
  kPageEraseConfirm = 5,
  kPageStartOver = 6,
  kPageOptions = 7,
  kPageStageSelect = 8,
  kPageStageLocked = 9,
  kPageReplayConfirm = 10,
  kPageStageChosen = 11,
};

struct Menu {
  int menu_page = kPageTitle;
  int menu_cursor = 0;
  int up_held = 0;
  int down_held = 0;
  int confirm_held = 0;
  int back_held = 0;
  int stage_cursor = 0;
  int stage_lock_timer = 0;
};

// One frame of the title screen's menus: the logo, the current page (its
// input, then its drawing), the credit line and the version.
void draw_title_menus(Game& game);

// Shared by the pages: the cursor moves on fresh up and down presses with
// the cursor sound; true on a fresh confirm. The page plays the confirm
// sound after acting on it.
bool menu_input_step(Game& game);
// A fresh back press (stage select pages).
bool menu_back_pressed(Game& game);
void clamp_menu_cursor(Game& game, int last_item);

}  // namespace petrica
