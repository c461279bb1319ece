// `petrica --replay FILE`: a stage's checked-in replay plays to its clear
// headless on a fresh save held in memory (the player's save, records and
// ghosts are never touched) and ends at the title; a whole-game run starts
// at the title; a file that cannot be watched is one line and status 2.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/trace_reader.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kReplays = fs::path(PETRICA_SOURCE_DIR) / "content" / "replays";

// A save further on, with more hearts than a fresh one.
std::vector<uint8_t> players_save() {
  std::vector<uint8_t> b = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 0x03, 0x01};
  for (const uint8_t v : {5, 1, 1, 12, 6, 6, 40, 0, 0, 1, 1, 0, 1}) b.push_back(v);
  return b;
}

TEST(ReplayView, AStagesReplayPlaysToItsClearAndEndsAtTheTitle) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  test::write_bytes(dir.path() / "save.dat", players_save());
  const std::vector<uint8_t> records = {'#', '\n'};
  test::write_bytes(dir.path() / "records.txt", records);
  const auto r = test::run_program(test::game_executable(),
                                   {"--headless", "--replay", (kReplays / "map111.txt").string(), "--trace", "t.jsonl"},
                                   dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto trace = test::read_trace(dir.path() / "t.jsonl");
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front()["stage"], 1);
  EXPECT_EQ(trace.front()["difficulty"], 0);
  EXPECT_EQ(trace.front()["hp"], 6) << "a fresh save's hearts, not the player's";
  bool cleared = false;
  for (const json& f : trace) cleared |= f["stage_cleared"] == 2;
  EXPECT_TRUE(cleared);
  EXPECT_EQ(trace.back()["loop"], "fade_out") << "it ends as the title would begin";
  EXPECT_LT(trace.size(), 2600u) << "the script's own Esc is not the viewer's";
  EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), players_save());
  EXPECT_EQ(test::read_bytes(dir.path() / "records.txt"), records);
  EXPECT_FALSE(fs::exists(dir.path() / "ghosts"));
}

TEST(ReplayView, AWholeGameRunStartsAtTheTitle) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto r = test::run_program(
      test::game_executable(),
      {"--headless", "--replay", (kReplays / "game_easy.txt").string(), "--trace", "t.jsonl", "--frames", "400"},
      dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = test::read_trace(dir.path() / "t.jsonl");
  ASSERT_EQ(trace.size(), 400u);
  EXPECT_EQ(trace[0]["title_demo"], 1);
  EXPECT_EQ(trace[95]["loop"], "title");
  bool playing = false;
  for (const json& f : trace) playing |= f["loop"] == "play" && f["stage"] == 1 && f["title_demo"] == 0;
  EXPECT_TRUE(playing) << "its own keys chose a new game through the menus";
  EXPECT_FALSE(fs::exists(dir.path() / "save.dat"));
}

struct BadReplay {
  const char* name;
  const char* text;     // nullptr: no file at all
  bool maps;            // the game's maps are there
  const char* message;  // its line on stderr, FILE standing for the file
};

std::ostream& operator<<(std::ostream& out, const BadReplay& c) { return out << c.name; }

class BadReplays : public testing::TestWithParam<BadReplay> {};

TEST_P(BadReplays, AreOneLineAndStatusTwo) {
  test::TempDir dir;
  test::make_game_dir(dir.path(), {}, GetParam().maps);
  const fs::path file = dir.path() / "r.txt";
  if (GetParam().text) std::ofstream(file) << GetParam().text;
  const auto r = test::run_program(test::game_executable(), {"--headless", "--replay", file.string()}, dir.path());
  EXPECT_EQ(r.status, 2);
  std::string message = GetParam().message;
  message.replace(message.find("FILE"), 4, file.string());
  EXPECT_EQ(r.err, "petrica: " + message + " (see --help)\n");
  EXPECT_FALSE(fs::exists(dir.path() / "save.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadReplays,
    testing::Values(BadReplay{"NotAScript", "hello\n", true, "FILE:1: expected a frame number, found \"hello\""},
                    BadReplay{"NoStagesMap", "# map Data/map/map999.fmf 0\n0\n", true,
                              "FILE: it names Data/map/map999.fmf, which is no stage's map"},
                    BadReplay{"MapMissing", "# map Data/map/map111.fmf 12ce4a8ccdff4a79\n0\n", false,
                              "FILE: its map Data/map/map111.fmf is missing"},
                    BadReplay{"OnlyTheControllersInputsWithTheKeyboard", "0\n400 PAD_RIGHT\n500 PAD_1\n", true,
                              "FILE: it names only the controller's inputs, but its header plays it with the keyboard"},
                    BadReplay{"NoSuchFile", nullptr, true,
                              "cannot read the input script FILE: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script whose inputs are spent long before its run ends (an empty one, a
// stage's replay cut short) would play for ever without a window: five
// minutes of frames after its last line the run ends, status 1 and a line.
struct SpentReplay {
  const char* name;
  int keep_lines_to;  // of map111's replay, the lines up to this frame; -2000 none at all
  int last_line;      // the frame the message names; 0: the last line kept
};

std::ostream& operator<<(std::ostream& out, const SpentReplay& c) { return out << c.name; }

class SpentReplays : public testing::TestWithParam<SpentReplay> {};

TEST_P(SpentReplays, EndWithStatusOneAndALine) {
  const SpentReplay& c = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ifstream in(kReplays / "map111.txt");
  std::ofstream out(dir.path() / "r.txt");
  int last_kept = 0;
  for (std::string line; std::getline(in, line);) {
    const bool input = !line.empty() && line[0] != '#';
    if (!input || std::stoi(line) <= c.keep_lines_to) out << line << "\n";
    if (input && std::stoi(line) <= c.keep_lines_to) last_kept = std::stoi(line);
  }
  out.close();
  const int last_line = c.last_line != 0 ? c.last_line : last_kept;
  const auto r = test::run_program(test::game_executable(), {"--headless", "--replay", "r.txt"}, dir.path(), {}, 120);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "petrica: the input script's last line is at frame " + std::to_string(last_line) +
                       ", and the run had not ended 18000 frames (five minutes) after it: its inputs were spent\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, SpentReplays,
                         testing::Values(SpentReplay{"OnlyItsHeader", -2000, -1001},
                                         SpentReplay{"AStagesReplayCutShort", 400, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
