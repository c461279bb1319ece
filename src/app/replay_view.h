// Watching a script: `petrica --replay FILE` plays any input script (a
// stage's replay, a whole-game run, a time attack's ghost) in the window.
// The stage and difficulty come from the script's header: one map stamp
// names the stage, several (or none) play from the title. The script plays
// every logical input but Esc; the viewer's own keys are read from the
// devices: the pause key (Tab, or the controller's Start) pauses and
// resumes, 1, 2 and 4 (or the right shoulder button, in turn) set the speed.
// The save is a fresh one held in memory, so the run is the recorded one
// whatever the player's save holds, and save.dat, the records and the
// ghosts are never written. Back at the title the replay ends: headless the
// game ends there; in a window the devices take over and the player's own
// save is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/script_header.h"

namespace petrica {

struct Game;
struct QuestionScreens;

struct ReplayPlan {
  std::optional<StageOfMap> stage;  // nothing: from the title
  bool controller = false;          // played with the controller's inputs
  std::vector<std::string> warnings;  // maps that have changed since
};

// What a script's header asks for; a map it names that is missing, or one
// that is no stage's, is a message. `data_root` holds Data/.
std::variant<ReplayPlan, std::string> plan_replay(std::string_view script_text, const std::string& data_root);

// The line naming the viewer's keys, drawn before each present.
void draw_replay_line(Game& game);
// After each present: the viewer's keys; while paused, the frame stays on
// screen until the viewer resumes, quits or closes the window.
void watch_replay(Game& game);
// The run is back at the title after the replayed play.
void end_replay(Game& game, QuestionScreens& questions);

}  // namespace petrica
