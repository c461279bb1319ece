#pragma once

namespace petrica {

struct Game;

// Start-up: the window, the fonts, and the two questions asked in the window
// (unless the command line answered them). Ends the game if the machine
// cannot run it.
void run_startup(Game& game);

}  // namespace petrica
