// The records only app/ reads: the command line and what it adds to a run,
// and the replay viewer; with the frontend's records (menus, settings
// screen, time attack), all that the one Game holds for app/ and frontend/
// alone. Game (game/game.h) refers to each by name; the block is made here,
// with the Game, so the floors below never see these records.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/frontend_records.h"
#include "platform/input_script.h"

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
  std::optional<int> stage;       // -1 demo, 0 test stage, 1..20; with a pack its stage 1..99
  std::string pack_dir;           // --pack: a pack of stages for this run
  std::string import_code;        // --import-code: make a one-stage pack of a share code, and end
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

// --- the block the Game holds (game/game.h) ---

struct AppRecords {
  CommandLine command_line;
  RunHarness harness;
  TimeAttack attack;
  ReplayView replay_view;
  Menu menu;
  SettingsScreen settings_screen;
  PackShelf shelf;
};

}  // namespace petrica
