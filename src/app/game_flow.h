// The top of the game: from the end of loading to the end of the process.
#pragma once

namespace petrica {

struct Game;

// Runs the whole game: start-up, loading, then the title or the stage the
// command line asked for. Leaves only by throwing GameExit.
[[noreturn]] void run_game(Game& game);

void enter_title(Game& game);

}  // namespace petrica
