/*
 * Checks the per-frame output of a run: the trace and the recording written after each present,
 * and the inputs that a recording stores. The file cases open the outputs themselves, call
 * harness_after_present and look at the files or at the exit status. The input cases set up the
 * settings screen and focus state by hand and compare what replayable_inputs hands on.
 */
#include "app/run_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

// A file that cannot be opened counts as 0 lines.
int lines_in(const char* file) {
  std::ifstream in(file);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

// Members are destroyed in reverse order, so the game, which owns the open trace and record files,
// goes first, then the platform it refers to, and the temporary folder last.
struct Harness {
  test::TempDir dir;
  test::FakePlatform p;
  std::unique_ptr<Game> game;
  explicit Harness(CommandLine cl) : game(std::make_unique<Game>(p, std::move(cl))) { start_frame_count(*game); }
};

TEST(RunHarness, EachFrameOfTheTraceAndRecordingIsInTheFileAtOnce) {
  CommandLine cl;
  cl.trace_file = "t.jsonl";
  cl.record_file = "r.txt";
  Harness h(cl);
  h.game->harness.trace = FilePtr(std::fopen("t.jsonl", "w"));
  h.game->harness.record = FilePtr(std::fopen("r.txt", "w"));
  harness_after_present(*h.game);
  // Read while the files are still open, as after a crash in the next frame.
  EXPECT_EQ(lines_in("t.jsonl"), 1);
  EXPECT_EQ(lines_in("r.txt"), 1);
  h.p.held_keys = {key::kZ};
  harness_after_present(*h.game);
  EXPECT_EQ(lines_in("t.jsonl"), 2);
  EXPECT_EQ(lines_in("r.txt"), 2);
}

TEST(RunHarness, AFileThatCannotBeWrittenEndsTheRunWithStatus2) {
  for (const bool trace : {true, false}) {
    // On Linux /dev/full opens normally and fails when data is written out. The error therefore
    // surfaces in harness_after_present and not at fopen. Each pass sets up one of the two
    // outputs, so both are proved separately.
    CommandLine cl;
    (trace ? cl.trace_file : cl.record_file) = "/dev/full";
    Harness h(cl);
    (trace ? h.game->harness.trace : h.game->harness.record) = FilePtr(std::fopen("/dev/full", "w"));
    try {
      harness_after_present(*h.game);
      ADD_FAILURE() << (trace ? "trace" : "recording") << ": the failed write must end the run";
    } catch (const GameExit& e) {
      EXPECT_EQ(e.status(), 2);
    }
  }
}

// What a recording writes must play the frame again from a script, which
// never opens the settings screen and never loses the focus.
struct ReplayableCase {
  const char* name;
  std::set<int> keys;
  int screen_open;
  int escape_closed_screen;
  int focus_paused;
  int seen_before;
  InputMode mode;
  // Compared as a list, so the order counts as well: kZ is expected before kRight although the
  // case names kRight first.
  std::vector<int> want_keys;
  int want_pad;
};

class ReplayableInputs : public ::testing::TestWithParam<ReplayableCase> {};

TEST_P(ReplayableInputs, HoldWhatAScriptNeeds) {
  const ReplayableCase& c = GetParam();
  Harness h(CommandLine{});
  Game& g = *h.game;
  h.p.held_keys = c.keys;
  g.input_mode = c.mode;
  g.settings_screen.open = c.screen_open;
  g.settings_screen.escape_held = c.escape_closed_screen;
  g.overlays.focus_paused = c.focus_paused;
  // Passed by reference and updated by the call. With focus_paused at 1, a value of 0 adds the
  // pause press and becomes 1; a value of 1 adds nothing, so one focus pause is recorded as one
  // press.
  int seen = c.seen_before;
  const HeldInputs held = held_of(replayable_inputs(g, seen));
  EXPECT_EQ(held.keys, c.want_keys);
  EXPECT_EQ(held.pad_bits, c.want_pad);
  EXPECT_EQ(seen, c.focus_paused) << "the focus pause is remembered for the next frame";
}

// An open settings screen hides every key, while the Esc that closed it is taken out alone and
// kLeft stays. A focus pause is added to the keys already held, as kTab or as pad button 8
// depending on the input mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayableInputs,
    ::testing::Values(
        ReplayableCase{"PlainKeys", {key::kRight, key::kZ}, 0, 0, 0, 0, InputMode::keyboard, {key::kZ, key::kRight}, 0},
        ReplayableCase{"EscThatEndsTheGame", {key::kEscape}, 0, 0, 0, 0, InputMode::keyboard, {key::kEscape}, 0},
        ReplayableCase{"EscThatClosedTheSettingsScreen", {key::kEscape, key::kLeft}, 0, 1, 0, 0, InputMode::keyboard,
                       {key::kLeft}, 0},
        ReplayableCase{"KeysWhileTheSettingsScreenIsOpen", {key::kUp, key::kEnter}, 1, 0, 0, 0, InputMode::keyboard,
                       {}, 0},
        ReplayableCase{"FocusPauseAsTheKeyboardsPausePress", {key::kRight}, 0, 0, 1, 0, InputMode::keyboard,
                       {key::kTab, key::kRight}, 0},
        ReplayableCase{"FocusPauseAsTheControllersStart", {}, 0, 0, 1, 0, InputMode::controller, {}, pad::button(8)},
        ReplayableCase{"FocusPauseOnlyInItsFirstFrame", {}, 0, 0, 1, 1, InputMode::keyboard, {}, 0}),
    [](const ::testing::TestParamInfo<ReplayableCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace petrica
