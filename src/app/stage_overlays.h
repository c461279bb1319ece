// What is drawn over a running stage: the pause screen, the intro banner,
// the result picture and game over with the continue prompt.
#pragma once

#include "game/app_records.h"

namespace petrica {

struct Game;


// How a play frame may leave the stage.
enum class StageExit { none, to_title, cleared, give_up };

// Pause input, pause screen, intro banner, result picture, game over.
StageExit step_stage_overlays(Game& game);
// The result slide of the title demo: arithmetic only; true once it is in place.
bool step_demo_result(Game& game);

}  // namespace petrica
