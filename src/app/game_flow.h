// The top of the game: from the end of loading to the end of the process.
#pragma once

namespace petrica {

struct Game;

struct GameFlow {
  int title_demo = 0;
  int play_state = 0;
  int paused = 0;
  int stage_cleared = 0;
  int game_over_state = 0;
  int replay_mode = 0;
};

// Runs the whole game: start-up, loading, then the title or the stage the
// command line asked for. Leaves only by throwing GameExit.
[[noreturn]] void run_game(Game& game);

void enter_title(Game& game);
// Starts a stage and plays it; leaves the process when the player quits.
[[noreturn]] void start_stage(Game& game, int stage_index);

}  // namespace petrica
