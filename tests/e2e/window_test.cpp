// The real renderer in a real window, on a virtual X display.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/trace_reader.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

bool have_xvfb() { return fs::exists("/usr/bin/xvfb-run"); }

TEST(Window, AStageRunsAndIsDrawnInAWindow) {
  if (!have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto r = test::run_program(
      test::game_executable(),
      {"--keyboard", "--windowed", "--difficulty", "0", "--stage", "1", "--frames", "150", "--screenshot",
       "149:shot.png", "--trace", "t.jsonl"},
      dir.path(), {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"});
  ASSERT_EQ(r.status, 0) << r.err;
  // A picture of the stage: far more than the few bytes of a blank screen.
  EXPECT_GT(fs::file_size(dir.path() / "shot.png"), 20000u);
  std::ifstream trace(dir.path() / "t.jsonl");
  int lines = 0;
  for (std::string line; std::getline(trace, line);) ++lines;
  EXPECT_EQ(lines, 150);
}

// In a window, a script that never answers the first question ends the run
// with the headless run's status and message instead of waiting for ever.
TEST(Window, AScriptThatNeverAnswersAQuestionEndsTheRun) {
  if (!have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "in.txt") << "-1000\n-900 DOWN\n-899\n";
  const auto r = test::run_program(test::game_executable(), {"--input", "in.txt"}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, 120);
  EXPECT_EQ(r.status, 255) << r.err;
  EXPECT_NE(r.err.find("入力スクリプトが起動時の質問に答えませんでした。"), std::string::npos) << r.err;
}

TEST(Window, TenSecondsOfTheTitleStayWellUnderTheMemoryBudget) {
  if (!have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  // The budget is the shipped build's: a sanitized one keeps shadow memory.
  if (PETRICA_SANITIZED) GTEST_SKIP() << "memory is measured in the plain build";
  // With sound decoded as on a machine with a sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto r = test::run_program(test::game_executable(), {"--keyboard", "--windowed", "--frames", "600"},
                                   dir.path(), {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"});
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(r.status, 0) << r.err;
  constexpr long kBudgetKb = 100 * 1024;  // the whole program, pictures, sound and fonts
  EXPECT_GT(r.peak_kb, 0);
  EXPECT_LT(r.peak_kb, kBudgetKb);
}

bool have(const char* tool) { return fs::exists(fs::path("/usr/bin") / tool); }

// Under a window manager on a 1366x768 virtual screen: Alt+Enter goes full
// screen and back, F12 saves a screenshot, and the window's size is kept for
// the next run. The script writes what it saw into seen.txt.
TEST(Window, AltEnterSwitchesFullScreenAndBackAndTheSizeIsRemembered) {
  if (!have_xvfb() || !have("xdotool") || !have("openbox")) GTEST_SKIP() << "xvfb-run, xdotool or openbox missing";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "look.sh") << R"SH(#!/bin/bash
export HOME="$PWD/home"
openbox >/dev/null 2>&1 &
sleep 1
geometry() { xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: //p'; }
"$1" --keyboard --windowed --difficulty 0 --stage 1 --frames 900 &
game=$!
sleep 4
w=$(xdotool search --pid $game | tail -1)
xdotool windowfocus --sync "$w"
echo "start $(geometry "$w")" >> seen.txt
xdotool key alt+Return; sleep 1
echo "full $(geometry "$w")" >> seen.txt
xdotool key F12; sleep 0.5
xdotool key alt+Return; sleep 1
echo "back $(geometry "$w")" >> seen.txt
xdotool windowsize "$w" 900 700; sleep 1
wait $game
echo "status $?" >> seen.txt
"$1" --keyboard --windowed --frames 200 &
game=$!
sleep 3
w=$(xdotool search --pid $game | tail -1)
echo "again $(geometry "$w")" >> seen.txt
wait $game
)SH";
  fs::permissions(dir.path() / "look.sh", fs::perms::owner_all);
  const auto r = test::run_program("/bin/bash", {"look.sh", test::game_executable().string()}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1366x768x24"}, 180);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir.path() / "seen.txt");
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) seen.push_back(line);
  const std::vector<std::string> want = {"start 640x480", "full 1366x768", "back 640x480", "status 0",
                                         "again 900x700"};
  EXPECT_EQ(seen, want);
  EXPECT_NE(test::read_bytes(dir.path() / "settings.ini").size(), 0u);
  // The F12 screenshot, named by date and time.
  int shots = 0;
  if (fs::is_directory(dir.path() / "home/Pictures/petrica")) {
    for (const auto& e : fs::directory_iterator(dir.path() / "home/Pictures/petrica")) {
      shots += e.path().filename().string().starts_with("petrica_") && e.path().extension() == ".png";
    }
  }
  EXPECT_EQ(shots, 1);
}

// Under a window manager, a window pulled far larger than any screen stays
// within the largest size the game takes (an 8K screen), and the size it
// keeps in settings.ini is one its own reader takes next time.
TEST(Window, AWindowPulledHugeStaysWithinWhatTheSettingsTake) {
  if (!have_xvfb() || !have("xdotool") || !have("openbox")) GTEST_SKIP() << "xvfb-run, xdotool or openbox missing";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "pull.sh") << R"SH(#!/bin/bash
openbox >/dev/null 2>&1 &
sleep 1
"$1" --keyboard --windowed --frames 600 &
game=$!
sleep 4
w=$(xdotool search --pid $game | tail -1)
xdotool windowsize "$w" 20000 20000; sleep 1
xdotool getwindowgeometry "$w" | sed -n 's/ *Geometry: /pulled /p' >> seen.txt
wait $game
echo "status $?" >> seen.txt
"$1" --keyboard --windowed --frames 60 2>> again.txt
echo "again $?" >> seen.txt
)SH";
  fs::permissions(dir.path() / "pull.sh", fs::perms::owner_all);
  const auto r = test::run_program("/bin/bash", {"pull.sh", test::game_executable().string()}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, 180);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir.path() / "seen.txt");
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) seen.push_back(line);
  ASSERT_EQ(seen.size(), 3u);
  int w = 0, h = 0;
  ASSERT_EQ(std::sscanf(seen[0].c_str(), "pulled %dx%d", &w, &h), 2) << seen[0];
  EXPECT_LE(w, 7680);
  EXPECT_LE(h, 4320);
  EXPECT_EQ(seen[1], "status 0");
  EXPECT_EQ(seen[2], "again 0");
  const auto settings = test::read_bytes(dir.path() / "settings.ini");
  const std::string text(settings.begin(), settings.end());
  EXPECT_NE(text.find("window_size = " + std::to_string(w) + "x" + std::to_string(h) + "\n"), std::string::npos)
      << text;
  const auto again = test::read_bytes(dir.path() / "again.txt");
  EXPECT_EQ(std::string(again.begin(), again.end()).find("window_size"), std::string::npos)
      << "the size kept reads back";
}

// A fatal error with the window open is shown in it (not in a system box,
// whose wait ignores SIGTERM): SIGTERM still ends the game, and so does
// confirming the message. The script writes what it saw into seen.txt.
TEST(Window, AFatalErrorInTheWindowEndsOnSigtermOrOnConfirm) {
  if (!have_xvfb() || !have("xdotool") || !have("openbox")) GTEST_SKIP() << "xvfb-run, xdotool or openbox missing";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  // A picture missing: the loading screen ends the game.
  fs::remove(dir.path() / "Data" / "texture");
  fs::create_directory(dir.path() / "Data" / "texture");
  for (const auto& e : fs::directory_iterator(fs::path(PETRICA_GAME_DIR) / "Data" / "texture")) {
    if (e.path().filename() != "wind.png") fs::create_symlink(e.path(), dir.path() / "Data" / "texture" / e.path().filename());
  }
  std::ofstream(dir.path() / "look.sh") << R"SH(#!/bin/bash
openbox >/dev/null 2>&1 &
sleep 1
ends() {  # waits up to 10 s for the game to end by itself
  for i in $(seq 100); do kill -0 $1 2>/dev/null || break; sleep 0.1; done
  if kill -0 $1 2>/dev/null; then echo "$2 still running" >> seen.txt; kill -KILL $1; fi
  wait $1; echo "$2 status $?" >> seen.txt
}
window_of() {  # waits up to 30 s for the game's window (on a busy machine loading is slow)
  for i in $(seq 300); do
    w=$(xdotool search --pid $1 2>/dev/null | tail -1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.1
  done
}
"$1" --keyboard --windowed 2> term.txt &
game=$!
window_of $game >/dev/null
sleep 3
kill -0 $game && echo "showing" >> seen.txt
kill -TERM $game
ends $game sigterm
"$1" --keyboard --windowed 2> confirm.txt &
game=$!
w=$(window_of $game)
sleep 3
xdotool windowfocus --sync "$w"
# Pressed again until the game ends, in case loading still ran at the first press.
for i in $(seq 20); do kill -0 $game 2>/dev/null || break; xdotool keydown Return; sleep 0.2; xdotool keyup Return; sleep 0.3; done
ends $game return
)SH";
  fs::permissions(dir.path() / "look.sh", fs::perms::owner_all);
  const auto r = test::run_program("/bin/bash", {"look.sh", test::game_executable().string()}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, 120);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir.path() / "seen.txt");
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) seen.push_back(line);
  const std::vector<std::string> want = {"showing", "sigterm status 255", "return status 255"};
  EXPECT_EQ(seen, want);
  for (const char* err : {"term.txt", "confirm.txt"}) {
    std::ifstream e(dir.path() / err);
    const std::string text((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("テクスチャの読み込みに失敗しました。\n" + (dir.path() / "Data/texture/wind.png").string()),
              std::string::npos)
        << err << ": " << text;
  }
}

// F10 switches between sharp and fill every time, says which, and each
// choice is in settings.ini as soon as it is made.
TEST(Window, F10SwitchesSharpAndFillBothWaysAndKeepsTheChoice) {
  if (!have_xvfb() || !have("xdotool") || !have("openbox")) GTEST_SKIP() << "xvfb-run, xdotool or openbox missing";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "f10.sh") << R"SH(#!/bin/bash
openbox >/dev/null 2>&1 &
sleep 1
"$1" --keyboard --windowed --difficulty 0 --stage 1 --frames 900 &
game=$!
sleep 4
w=$(xdotool search --pid $game | tail -1)
xdotool windowfocus --sync "$w"
for i in 1 2 3; do
  xdotool key F10; sleep 0.7
  grep '^scaling' settings.ini >> seen.txt
done
wait $game
echo "status $?" >> seen.txt
)SH";
  fs::permissions(dir.path() / "f10.sh", fs::perms::owner_all);
  const auto r = test::run_program("/bin/bash", {"f10.sh", test::game_executable().string()}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1366x768x24"}, 180);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir.path() / "seen.txt");
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) seen.push_back(line);
  // A 640x480 window shows whole steps at first, so the first press fills.
  const std::vector<std::string> want = {"scaling = fill", "scaling = sharp", "scaling = fill", "status 0"};
  EXPECT_EQ(seen, want);
}

// Space bound to jump in settings.ini: pressing it jumps (the recording
// names the logical jump input, so replays never see the binding), and Z,
// no longer bound, does nothing.
TEST(Window, AKeyBoundToJumpDrivesThePlayer) {
  if (!have_xvfb() || !have("xdotool") || !have("openbox")) GTEST_SKIP() << "xvfb-run, xdotool or openbox missing";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "settings.ini") << "key_jump = Space\n";
  std::ofstream(dir.path() / "jump.sh") << R"SH(#!/bin/bash
openbox >/dev/null 2>&1 &
sleep 1
"$1" --keyboard --windowed --difficulty 0 --stage 1 --frames 1200 --record rec.txt --trace t.jsonl &
game=$!
sleep 3
w=$(xdotool search --pid $game | tail -1)
xdotool windowfocus --sync "$w"
sleep 8
xdotool keydown z; sleep 0.5; xdotool keyup z; sleep 0.5
xdotool keydown space; sleep 0.5; xdotool keyup space
wait $game
)SH";
  fs::permissions(dir.path() / "jump.sh", fs::perms::owner_all);
  const auto r = test::run_program("/bin/bash", {"jump.sh", test::game_executable().string()}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, 180);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream rec(dir.path() / "rec.txt");
  int jump_lines = 0;
  for (std::string line; std::getline(rec, line);) jump_lines += line.find(" Z") != std::string::npos;
  EXPECT_EQ(jump_lines, 1) << "one press of Space, none of Z";
  std::ifstream trace(dir.path() / "t.jsonl");
  bool jumped = false;
  for (std::string line; std::getline(trace, line);) jumped |= line.find("\"speed_y\":-") != std::string::npos;
  EXPECT_TRUE(jumped);
}

// Another window takes the focus during play: the game pauses as the pause
// key would and says so in the trace.
TEST(Window, LosingTheFocusToAnotherWindowPauses) {
  if (!have_xvfb() || !have("xdotool") || !have("openbox")) GTEST_SKIP() << "xvfb-run, xdotool or openbox missing";
  // Two sanitized games side by side outrun the script's fixed waits; the
  // pause itself is tested in every build by the Pause tests.
  if (PETRICA_SANITIZED) GTEST_SKIP() << "two sanitized games are too slow for the script's waits";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "focus.sh") << R"SH(#!/bin/bash
openbox >/dev/null 2>&1 &
sleep 1
"$1" --keyboard --windowed --difficulty 0 --stage 1 --frames 1000 --trace t.jsonl --record rec.txt &
game=$!
sleep 3
w=$(xdotool search --pid $game | tail -1)
xdotool windowfocus --sync "$w"
sleep 7
"$1" --keyboard --windowed --frames 200 --trace other.jsonl &
other=$!
sleep 2
o=$(xdotool search --pid $other | tail -1)
xdotool windowactivate --sync "$o" 2>/dev/null || xdotool windowfocus --sync "$o"
wait $other
wait $game
)SH";
  fs::permissions(dir.path() / "focus.sh", fs::perms::owner_all);
  const auto r = test::run_program("/bin/bash", {"focus.sh", test::game_executable().string()}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, 180);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream trace(dir.path() / "t.jsonl");
  std::string last;
  bool focus_paused = false;
  for (std::string line; std::getline(trace, line);) {
    focus_paused |= line.find("\"paused\":1,\"focus_paused\":1,") != std::string::npos;
    last = line;
  }
  EXPECT_TRUE(focus_paused);
  EXPECT_NE(last.find("\"paused\":1,"), std::string::npos) << "still paused at the end: " << last.substr(0, 200);

  // The recording holds the pause press the lost focus stood for: played
  // again, the run pauses on the same frame and stands where it stood.
  const auto again = test::run_program(test::game_executable(),
                                       {"--headless", "--keyboard", "--windowed", "--difficulty", "0", "--stage", "1",
                                        "--frames", "1000", "--input", "rec.txt", "--trace", "again.jsonl"},
                                       dir.path());
  ASSERT_EQ(again.status, 0) << again.err;
  const auto played = test::read_trace(dir.path() / "t.jsonl");
  const auto replayed = test::read_trace(dir.path() / "again.jsonl");
  ASSERT_EQ(replayed.size(), played.size());
  for (size_t f = 0; f < played.size(); ++f) {
    ASSERT_EQ(replayed[f]["paused"], played[f]["paused"]) << "frame " << f;
    ASSERT_EQ(replayed[f]["x"], played[f]["x"]) << "frame " << f;
  }
}

}  // namespace
}  // namespace petrica
