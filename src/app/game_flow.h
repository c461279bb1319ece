// The top of the game: from the end of loading to the end of the process.
#pragma once

#include "game/app_records.h"

namespace petrica {

struct Game;


// Runs the whole game: start-up, loading, then the title or the stage the
// command line asked for. Leaves only by throwing GameExit.
[[noreturn]] void run_game(Game& game);

// Where the game goes after a scene.
enum class Scene { title, stage };

// The title screen: demo passes behind the menus until a stage is chosen.
Scene run_title(Game& game);
// A stage start up to its first play frame: the reset before and after the
// map is loaded, the map, the world's music and the fade-in. The ghost of a
// time attack starts its stage the same way.
void start_stage(Game& game);
// A stage start and its play frames, up to one of the exits.
Scene run_stage(Game& game);

}  // namespace petrica
