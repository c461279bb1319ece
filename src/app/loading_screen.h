// The loading screen after start-up.
#pragma once

namespace petrica {

struct Game;

// Issues every load, runs the loading screen until all is loaded (or the
// window closes), then makes the derived entries. A failed file ends the game.
void run_loading(Game& game);

}  // namespace petrica
