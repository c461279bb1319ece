#pragma once

namespace petrica {

struct Game;

// Start-up: the window, the two questions (unless the command line answered
// them), the fonts. Ends the game if the machine cannot run it.
void run_startup(Game& game);

}  // namespace petrica
