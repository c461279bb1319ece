// The records of the start-up, the frame loop, the game flow and the menus.
// Their passes live in app/ and frontend/; the records live here so that the
// one Game holds every part of a run and the floors below app/ can read them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "save/settings.h"

namespace petrica {

// --- the command line (app/command_line.h) ---

struct ScreenshotRequest {
  int frame = 0;
  std::string file;
  bool written = false;
  std::string failure;  // why it could not be written, once that was said
};

struct CommandLine {
  std::string replay_file;  // --replay: watch this script
  std::optional<int> input_mode;  // 0 keyboard, 1 controller
  std::optional<bool> fullscreen;
  std::optional<int> difficulty;  // 0..2
  std::optional<int> stage;       // -1 demo, 0 test stage, 1..20
  bool headless = false;
  std::optional<long> frames;
  std::string input_file;
  std::string record_file;
  std::string trace_file;
  std::vector<ScreenshotRequest> screenshots;
  bool help = false;
  bool version = false;
};

// --- what the command line adds to a run (app/run_harness.h) ---

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct RunHarness {
  int frame = -1;          // frames presented after loading; -1 while loading
  long frame_limit = -1;   // end normally after this many frames; -1 never
  std::vector<ScreenshotRequest> screenshots;
  FilePtr trace;
  FilePtr record;
  HeldInputs last_recorded;
  bool recorded_any = false;
  int focus_paused_seen = 0;  // the focus pause of the last frame recorded
  const char* loop = "startup";  // the loop now running, for the trace
  // A run without a window played by a script ends with a fault when it has
  // not ended by itself at this frame, long after the script's last line; -1 never.
  long spent_script_limit = -1;
  int script_last_frame = 0;
};

// --- where the player's settings are kept (app/settings_store.h) ---

struct SettingsStore {
  std::string path;          // settings.ini; empty when no folder could be found for it
  std::string text;          // the file's text as last read or written
  Settings kept;             // the settings as last read or written: what the game changed since is its own
  bool unreadable = false;   // the file is there but could not be read: it is never written over
  bool keep_window = false;  // a run with a window keeps the window's size when it ends
};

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

struct GameFlow {
  int title_demo = 0;       // 1 while the title screen runs its demo
  int play_state = 0;       // 0 during the intro banner, 1 when play is live
  int paused = 0;
  int stage_cleared = 0;    // 1 result picture sliding, 2 in place
  int game_over_state = 0;  // 1 fading in, 2 held, 3 continue prompt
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
  int credits_volume = 160;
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

// --- a time attack and its ghost (app/time_attack.h) ---

struct GhostRun;  // the ghost's own game, owned by the stage it races in (app/ghost_run.h)

// Whether a stage's ghost can race.
enum class GhostState : int {
  none = 0,     // no ghost kept yet
  ready = 1,
  damaged = 2,  // the file does not read as a ghost of its stage
  stale = 3,    // made on a map that has changed since
};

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

// --- watching a script (app/replay_view.h) ---

struct ReplayView {
  int on = 0;            // 1 while a script given with --replay plays
  int speed = 1;         // presented frames in the time of one: 1, 2 or 4
  int paused = 0;
  int keys_held = 1;     // the viewer's keys of the previous frame; nothing counts until let go once
  int played_stage = 0;  // a stage was started: the title that follows ends the replay
  std::string records_path;   // the player's own, taken up again when the replay ends
  std::string ghosts_folder;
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

// --- the staff credits (app/credits.h) ---

struct Credits {
  float credits_y = 480;  // screen y of the first line
  int credits_done = 0;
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
  int menu_page = kPageTitle;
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
