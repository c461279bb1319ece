// What is drawn over a running stage: the pause screen, the intro banner,
// the result picture and game over with the continue prompt.
#pragma once

namespace petrica {

struct Game;

struct Overlays {
  int intro_x = 640;      // horizontal offset of the intro banner
  int intro_phase = 0;    // 0 sliding in, 1 holding, 2 sliding out
  int intro_hold = 0;     // frames held
  int pause_key_held = 0;
  int result_y = 0;       // y of the sliding result picture, then its hold counter
  int game_over_timer = 0;
  int continue_choice = 0;  // 0 "はい", 1 "いいえ"
  int credits_volume = 160;
};

// How a play frame may leave the stage.
enum class StageExit { none, to_title, cleared, give_up };

// Pause input, pause screen, intro banner, result picture, game over.
StageExit step_stage_overlays(Game& game);
// The result slide of the title demo: arithmetic only; true once it is in place.
bool step_demo_result(Game& game);

}  // namespace petrica
