// The top of the game: from the end of loading to the end of the process.
#pragma once

namespace petrica {

struct Game;

struct GameFlow {
  int title_demo = 0;       // 1 while the title screen runs its demo
  int play_state = 0;       // 0 during the intro banner, 1 when play is live
  int paused = 0;
  int stage_cleared = 0;    // 1 result picture sliding, 2 in place
  int game_over_state = 0;  // 1 fading in, 2 held, 3 continue prompt
  int replay_mode = 0;      // 1 when a cleared stage is replayed: nothing is saved
};

// Runs the whole game: start-up, loading, then the title or the stage the
// command line asked for. Leaves only by throwing GameExit.
[[noreturn]] void run_game(Game& game);

// Where the game goes after a scene.
enum class Scene { title, stage };

// The title screen: demo passes behind the menus until a stage is chosen.
Scene run_title(Game& game);
// A stage start and its play frames, up to one of the exits.
Scene run_stage(Game& game);

}  // namespace petrica
