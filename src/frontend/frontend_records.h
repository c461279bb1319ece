// The records of the title menus, the settings screen and the time attack:
// read by frontend/ and app/ only. The one Game holds them apart from the
// records of play (app/app_records.h), so the floors below never see them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app_records.h"

namespace petrica {

// --- a time attack and its ghost (app/time_attack.h) ---

struct GhostRun;  // the ghost's own game, owned by the stage it races in (app/ghost_run.h)

// One presented frame's logical inputs, small enough to keep every frame of
// a run without allocating: bit i for the i-th key that scripts name
// (platform/input_script.h), and joypad 1's bits.
struct KeptInputs {
  uint16_t keys = 0;
  int pad_bits = 0;
};

struct TimeAttack {
  int requested = 0;       // the stage select chose one: the next stage start is a time attack
  int active = 0;          // 1 while a stage is played as a time attack
  int back_to_select = 0;  // the title after one opens on the stage select, on its stage
  int stage = 0;           // the stage of the time attack
  int best_frames = -1;    // the time of the ghost it races; -1 none
  int new_best = 0;        // 1 once this run is kept as the ghost
  int recording = 0;       // 1 while this run's inputs are kept (from the first fade-in frame to the clear)
  std::vector<KeptInputs> inputs;  // one a presented frame
  int focus_paused_seen = 0;       // the focus pause of the last frame kept
  GhostState ghost_state = GhostState::none;  // of the ghost it races (or meant to)
  std::string ghost_problem;                  // why that ghost is not used
  // The ghost as the picture shows it: its game's player after its last step.
  GhostRun* ghost = nullptr;
  int ghost_shown = 0;
  int ghost_running = 0;  // still stepping; a ghost that cleared stands at its goal
  float ghost_x = 0;
  float ghost_y = 0;
  int ghost_frame = 0;   // the walk picture
  int ghost_facing = 0;  // 0 right, 1 left
  int ghost_row = 0;     // the row of the player's sheet: plain, fire or suit
  // The stage select's look at the ghost of the stage under its cursor.
  int looked_difficulty = -1;
  int looked_stage = -1;
  GhostState looked_state = GhostState::none;
};

// --- the settings screen (frontend/settings_screen.h) ---

struct SettingsScreen {
  int open = 0;          // 1 while it is shown over the frame
  int cursor = 0;        // the row
  int binding = -1;      // while a key is being pressed for a binding: the action; -1 none
  int binding_slot = 0;  // which of the action's two keys
  int controls_page = 0; // 0 the rows, 1 keyboard controls, 2 controller controls
  int note_timer = 0;    // frames the note below the rows stays
  std::string note;      // e.g. a refused key
  // Inputs of the previous frame, for fresh presses; nothing counts until let go once.
  int up_held = 1, down_held = 1, left_held = 1, right_held = 1, confirm_held = 1, toggle_held = 1;
  int escape_held = 0;  // 1 from an Esc that closed the screen until it is let go: it must not end the game
};

// --- the title menus (frontend/menu.h) ---
// A negative page asks the game flow to leave the title and start the
// chosen stage.

enum MenuPage : int {
  kPageLeave = -1,
  kPageTitle = 0,
  kPageDifficulty = 1,
  kPageContinue = 2,
  kPageEraseConfirm = 5,
  kPageStartOver = 6,
  kPageOptions = 7,
  kPageStageSelect = 8,
  kPageStageLocked = 9,
  kPageReplayConfirm = 10,
  kPageStageChosen = 11,
};

struct Menu {
  MenuPage menu_page = kPageTitle;
  int menu_cursor = 0;
  int up_held = 0;
  int down_held = 0;
  int confirm_held = 0;
  int back_held = 0;
  int stage_cursor = 0;
  int stage_lock_timer = 0;
  int attack_held = 0;  // the time attack key or button of the previous frame
};

}  // namespace petrica
