// The automatic player's runs: the whole game as the player would run it
// (start-up, title, stages, credits) on a platform that costs nothing, with a
// search whenever a stage is live and the input planned so far has run out.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage_search.h"

namespace petrica::autoplay {

struct RunRequest {
  std::filesystem::path data_root;  // the folder that holds Data/
  int difficulty = 0;
  std::optional<int> stage;  // a stage started from the command line; nothing: the whole game from the title
  SearchConfig search;
  // Inputs known to clear stages from their live start ("map223" -> one per
  // counted frame), tried before a search.
  const std::map<std::string, std::vector<uint16_t>>* known = nullptr;
};

struct StageFigure {
  std::string name;        // "map223"
  int frames = 0;          // play frames from live play to the clear
  double seconds = 0;      // search time
  long simulated = 0;      // frames the search ran
  int hp_lost = 0;
  bool known = false;      // the known inputs did it, no search
  int live_from = 0;       // the counted frame where its inputs start
};

struct RunOutcome {
  bool ok = false;
  std::string why;
  std::vector<uint16_t> frames;  // held keys per counted frame: the script
  std::vector<StageFigure> stages;
};

// Plays the request, searching each stage as it comes.
RunOutcome search_run(const RunRequest& request);

struct ReplayCheck {
  bool ok = false;
  std::string why;
  int stages_cleared = 0;
  long frames = 0;  // frames the run took to its end
};

// Called with the game after each counted frame of a checked script.
using FrameWatch = std::function<void(const Game&)>;

// Plays a script from the start as the game would with the request's command
// line, and says whether it did what it should: the stage cleared (or all 20
// and the credits, and the save says so) without a game over.
ReplayCheck check_script(const std::string& script_text, const RunRequest& request, const FrameWatch& watch = {});

// The inputs of a stage's replay from its live start, as a run of that
// replay would know them (see StageFigure::live_from).
std::vector<uint16_t> live_inputs(const RunOutcome& run, size_t stage);

// The command-line options a replay of the request is played with.
std::vector<std::string> replay_options(const RunRequest& request);

}  // namespace petrica::autoplay
