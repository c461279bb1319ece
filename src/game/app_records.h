// The records of the frame loop and the game flow that stay among the
// records of play: the flow's flags and the pulse, which game/ and render/
// read; and those of app/'s records that a copy of a run copies or snapshots with
// play (the clock, the overlays, the stage's run numbers, the credits; see
// for_each_game_record in game/game.h). Their passes live in app/. The
// records only app/ and frontend/ read, and that no copy of a run takes,
// are theirs (app/app_records.h, frontend/frontend_records.h).
#pragma once

#include "assets/asset_catalogue.h"

namespace petrica {

// --- the frame clock and the pulse (app/frame_clock.h) ---

struct FrameClock {
  int frame_in_second = 0;  // 1..60 within the current window of 60 frames
  int window_start_ms = 0;  // tick at the first frame of the window
  float measured_fps = 0;   // over the previous window
};

struct Pulse {
  int pulse = 0;      // triangle wave 0..255
  int pulse_dir = 0;  // 0 rising, 1 falling
};

// --- the game flow (app/game_flow.h) ---

// The numbers are the trace's.
enum class PlayState : int {
  intro = 0,  // the intro banner is shown
  live = 1,   // play is live
};

enum class StageClear : int {
  not_cleared = 0,
  result_sliding = 1,  // the result picture slides in
  result_shown = 2,    // the result picture is in place
};

enum class GameOverState : int {
  none = 0,
  fading_in = 1,
  held = 2,
  continue_prompt = 3,
};

struct GameFlow {
  int title_demo = 0;  // 1 while the title screen runs its demo
  PlayState play_state = PlayState::intro;
  int paused = 0;
  StageClear stage_cleared = StageClear::not_cleared;
  GameOverState game_over_state = GameOverState::none;
  int replay_mode = 0;      // 1 when a cleared stage is replayed: nothing is saved
};

// --- what is drawn over a running stage (app/stage_overlays.h) ---

struct Overlays {
  int intro_x = 640;      // horizontal offset of the intro banner
  int intro_phase = 0;    // 0 sliding in, 1 holding, 2 sliding out
  int intro_hold = 0;     // frames held
  int pause_key_held = 0;
  int focus_paused = 0;       // 1 while the pause on now came from the window losing focus
  int focus_pause_taken = 0;  // 1 from such a pause until the window has the focus again
  int result_y = 0;       // y of the sliding result picture, then its hold counter
  int game_over_timer = 0;
  int continue_choice = 0;  // 0 "はい", 1 "いいえ"
  int credits_volume = kMusicVolume;
};

// --- the numbers of the stage being played, for the records (app/stage_records.h) ---

struct StageRun {
  int frames = 0;       // frames of live play: not paused, not over, not yet cleared
  int stars_found = 0;
  int hearts_lost = 0;
  int last_hp = 0;      // hp and stars of the frame before, to see them change
  int last_stars = 0;
  int recorded = 0;     // 1 once this clear is in the records
};

// --- whether a time attack's ghost can race (game/ghost_shelf.h) ---

// Whether a stage's ghost can race.
enum class GhostState : int {
  none = 0,     // no ghost kept yet
  ready = 1,
  damaged = 2,  // the file does not read as a ghost of its stage
  stale = 3,    // made on a map that has changed since
};

// --- the staff credits (app/credits.h) ---

struct Credits {
  float credits_y = 480;  // screen y of the first line
  int credits_done = 0;
};

}  // namespace petrica
