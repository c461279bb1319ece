/*
 * Plans a key script by running the real game headless, and judges a finished script by playing it
 * in a fresh game. search_run shares its frames vector with SimPlatform, and the on_present hook
 * appends to it whenever the planned keys are used up: menu taps at the title, a stage's inputs
 * when play is live, idle frames while waiting. check_script hands the platform a parsed script
 * instead, and its hook only observes. Either hook can stop run_game by throwing StopRun, so
 * results are gathered in locals that outlive the call.
 */
#include "autoplay_run.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include "platform/game_exit.h"
#include "app/game_flow.h"
#include "play_moments.h"
#include "replay_file.h"
#include "sim_platform.h"

namespace petrica::autoplay {
namespace {

constexpr int kLastStage = 20;
constexpr int kTapFrames = 2;    // frames a menu key is held
constexpr int kGapFrames = 4;    // frames between menu keys
constexpr int kSlackFrames = 3000;  // a checked replay may run this much past its script

// Stops a run from inside a frame.
struct StopRun {
  std::string why;
};

// A save folder of its own for one run, as a fresh game folder has.
class FreshSave {
 public:
  FreshSave() {
    std::string pattern = (std::filesystem::temp_directory_path() / "petrica-autoplay-XXXXXX").string();
    // mkdtemp rewrites the X's in place, so pattern names the new folder afterwards. On failure
    // dir_ stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~FreshSave() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  std::string file() const { return (dir_ / "save.dat").string(); }

 private:
  std::filesystem::path dir_;
};

CommandLine command_line_of(const RunRequest& r) {
  CommandLine cl;
  cl.input_mode = 0;
  cl.fullscreen = false;
  cl.headless = true;
  // Without a stage the difficulty is not set here, because choose_new_game picks it in the menu.
  // replay_options makes the same split, so the two must change together.
  if (r.stage) {
    cl.difficulty = r.difficulty;
    cl.stage = *r.stage;
  }
  return cl;
}

bool at_title(const Game& g) { return std::strcmp(g.harness.loop, "title") == 0; }

// One tap adds six frames, two held and four released. The released ones keep two taps of the same
// key from running together into one long press.
void tap(std::vector<uint16_t>& frames, uint16_t keys) {
  frames.insert(frames.end(), kTapFrames, keys);
  frames.insert(frames.end(), kGapFrames, kKeyNone);
}

// From the title menu: ゲームスタート, the difficulty, はじめから (a fresh
// save starts at once).
void choose_new_game(std::vector<uint16_t>& frames, int difficulty) {
  frames.insert(frames.end(), kGapFrames, kKeyNone);
  tap(frames, kKeyEnter);
  // Difficulty 2 gives two Down taps here, so the whole sequence is 4 idle frames and 6 taps, 40
  // frames.
  for (int i = 0; i < difficulty; ++i) tap(frames, kKeyDown);
  tap(frames, kKeyEnter);
  tap(frames, kKeyDown);
  tap(frames, kKeyEnter);
}

// From the title menu after the credits: おしまい.
void quit_from_title(std::vector<uint16_t>& frames) {
  frames.insert(frames.end(), kGapFrames, kKeyNone);
  for (int i = 0; i < 3; ++i) tap(frames, kKeyDown);
  tap(frames, kKeyEnter);
}

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

std::vector<std::string> replay_options(const RunRequest& r) {
  std::vector<std::string> out = {"--headless", "--keyboard", "--windowed"};
  if (r.stage) {
    out.insert(out.end(), {"--difficulty", std::to_string(r.difficulty), "--stage", std::to_string(*r.stage)});
  }
  return out;
}

RunOutcome search_run(const RunRequest& request) {
  RunOutcome out;
  // Declared before the platform and the game, so it is destroyed after both and the folder
  // outlives them.
  FreshSave save;
  SimPlatform platform(request.data_root);
  auto game = std::make_unique<Game>(platform, command_line_of(request));
  Game& g = *game;
  g.save_path = save.file();
  std::vector<uint16_t>& frames = out.frames;
  platform.frames = &frames;
  bool menus_given = false;
  bool finished = false;
  int cleared = 0;
  // A whole game gets 22 times the allowance of a single stage: with max_frames at 10000, 264000
  // frames against 12000.
  const long frame_cap = static_cast<long>(request.search.max_frames + 2000) * (request.stage ? 1 : kLastStage + 2);

  platform.on_present = [&] {
    const int f = g.harness.frame;
    if (f < 0 || finished) return;
    // The index of the next frame's keys. With 10 frames planned, frame 8 returns below, while
    // frame 9 goes on to plan index 10.
    const size_t next = static_cast<size_t>(f) + 1;
    if (next < frames.size()) return;
    // The size is at most next here, so this pads and never cuts; on frame 0 with an empty script
    // it adds one idle entry. Afterwards the size equals next, which is why next can serve as
    // live_from for the inputs appended below.
    frames.resize(next, kKeyNone);
    if (static_cast<long>(next) > frame_cap) throw StopRun{"the run went on too long"};
    if (live_play(g)) {
      SearchConfig config = request.search;
      config.name = map_name_of(g.difficulty, g.progress.play_stage[g.difficulty]);
      const auto started = std::chrono::steady_clock::now();
      SearchResult found;
      bool known = false;
      if (request.known) {
        const auto it = request.known->find(config.name);
        if (it != request.known->end() && !it->second.empty()) {
          found = try_inputs(g, request.data_root, it->second);
          known = found.found;
        }
      }
      // Known inputs that cost hit points are kept only when a search does no better.
      if (!found.found || found.hp_lost > 0) {
        SearchResult searched = search_stage(g, request.data_root, config);
        // A tie keeps the known inputs: a known loss of 2 gives way to a searched loss of 1, but
        // not to another 2.
        if (searched.found && (!found.found || searched.hp_lost < found.hp_lost)) {
          found = std::move(searched);
          known = false;
        }
        if (!found.found) found.why = searched.why;
      }
      StageFigure figure{config.name, static_cast<int>(found.inputs.size()), seconds_since(started),
                         found.simulated_frames, found.hp_lost, known, static_cast<int>(next)};
      if (!found.found) throw StopRun{config.name + ": " + found.why};
      out.stages.push_back(figure);
      frames.insert(frames.end(), found.inputs.begin(), found.inputs.end());
      frames.push_back(kKeyNone);
      // Counts stages planned, not played: the inputs just added run over the following frames.
      cleared += 1;
      return;
    }
    if (request.stage && cleared > 0 && g.flow.stage_cleared == 2) {
      // Esc through the fade that follows ends the run.
      frames.push_back(kKeyEscape);
      finished = true;
      return;
    }
    if (!request.stage && at_title(g)) {
      if (!menus_given) {
        choose_new_game(frames, request.difficulty);
        menus_given = true;
        return;
      }
      if (cleared >= kLastStage) {
        quit_from_title(frames);
        finished = true;
        return;
      }
    }
    if (g.flow.game_over_state != 0) throw StopRun{"game over"};
    // Waits get one idle frame at a time, so the hook looks at the game again on the next frame.
    frames.push_back(kKeyNone);
  };

  try {
    run_game(g);
  } catch (const GameExit& e) {
    if (e.status() != kExitNormal) {
      out.why = std::string("the game ended with an error: ") + e.what();
      return out;
    }
  } catch (const StopRun& s) {
    out.why = s.why;
    return out;
  }
  // A normal exit is not enough, since finished is set only once the closing keys are queued.
  if (!finished) {
    out.why = "the game ended before the run was done";
    return out;
  }
  out.ok = true;
  return out;
}

// Throws std::out_of_range for a bad stage index. With live_from 500 and 1200 frames the slice
// covers 500 to 1699, leaving out the idle frame that search_run adds after the inputs.
std::vector<uint16_t> live_inputs(const RunOutcome& run, size_t stage) {
  const StageFigure& s = run.stages.at(stage);
  const auto first = run.frames.begin() + s.live_from;
  return std::vector<uint16_t>(first, first + s.frames);
}

ReplayCheck check_script(const std::string& text, const RunRequest& request, const FrameWatch& watch) {
  ReplayCheck check;
  std::string error;
  std::optional<InputScript> script = InputScript::parse(text, &error);
  if (!script) {
    check.why = "the script does not read: " + error;
    return check;
  }
  long last_line = 0;
  for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) {
    // atol gives 0 where no number follows the newline, so such lines cannot raise the maximum.
    last_line = std::max(last_line, std::atol(text.c_str() + at + 1));
  }
  if (last_line > kMaxScriptFrames) {
    check.why = "its last line is at frame " + std::to_string(last_line) + ", past the longest run there can be (" +
                std::to_string(kMaxScriptFrames) + " frames)";
    return check;
  }
  FreshSave save;
  SimPlatform platform(request.data_root);
  platform.set_input_script(&*script);
  auto game = std::make_unique<Game>(platform, command_line_of(request));
  Game& g = *game;
  g.save_path = save.file();
  std::set<int> cleared;
  bool game_over = false;
  bool credits = false;
  platform.on_present = [&] {
    if (g.harness.frame < 0) return;
    check.frames = g.harness.frame + 1;
    if (watch) watch(g);
    if (g.flow.game_over_state != 0) game_over = true;
    if (std::strcmp(g.harness.loop, "credits") == 0) credits = true;
    if (std::strcmp(g.harness.loop, "play") == 0 && g.flow.stage_cleared == 2) {
      // Difficulty 2, stage 13 becomes 213. The set counts a stage once however many frames
      // stage_cleared stays at 2, and the lookup after the run must build its key the same way.
      cleared.insert(g.difficulty * 100 + g.progress.play_stage[g.difficulty]);
    }
    if (check.frames > last_line + kSlackFrames) throw StopRun{"the script ran out before the run ended"};
  };
  try {
    run_game(g);
  } catch (const GameExit& e) {
    if (e.status() != kExitNormal) check.why = std::string("the game ended with an error: ") + e.what();
  } catch (const StopRun& s) {
    check.why = s.why;
  }
  // Set before the early return, so a failed run still reports how many stages it cleared.
  check.stages_cleared = static_cast<int>(cleared.size());
  if (!check.why.empty()) return check;
  if (game_over) {
    check.why = "the run had a game over";
  } else if (request.stage && cleared.count(request.difficulty * 100 + *request.stage) == 0) {
    check.why = "the stage was not cleared";
  } else if (!request.stage && (check.stages_cleared < kLastStage || !credits ||
                                g.progress.reached_stage[request.difficulty] != kLastStage + 1)) {
    check.why = "the whole game was not played to the credits";
  }
  check.ok = check.why.empty();
  return check;
}

}  // namespace petrica::autoplay
