// The checked-in replays played by the real executable: every stage's script
// must still clear its stage without a game over, and each whole-game run
// must reach the staff credits and leave the save saying so. A stage edited
// so that its replay no longer clears it fails here by name; the automatic
// player makes a new replay (make replays). The easy and normal stages are
// also played at a person's pace (content/replays/paced): every input held at
// least 12 frames, at most two hearts lost on easy and three on normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/trace_reader.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

const fs::path kReplays = fs::path(PETRICA_SOURCE_DIR) / "content" / "replays";
const fs::path kPaced = kReplays / "paced";
const fs::path kLevels = fs::path(PETRICA_SOURCE_DIR) / "content" / "levels";
constexpr int kPaceFrames = 12;       // a person's pace: the fewest frames an input is held
constexpr int kPacedHpLost[] = {2, 3};  // hit points a run at that pace may lose: easy, normal
constexpr int kRunPastScript = 600;   // frames a replay may run past its last line
constexpr int kStageTimeout = 300;    // s
constexpr int kWholeGameTimeout = 900;  // s
const char* const kDifficultyWords[] = {"easy", "normal", "hard"};

struct Replay {
  std::string file;  // name inside content/replays
  int difficulty = 0;
  int stage = -1;    // -1: the whole game from the title
  std::string name;  // what a failure calls it: "2-3 normal (map223)"
};

std::ostream& operator<<(std::ostream& out, const Replay& r) { return out << r.name; }

std::vector<Replay> replays(const fs::path& folder = kReplays) {
  std::vector<Replay> out;
  const std::regex stage_file("map([1-3])([1-4])([1-5])\\.txt");
  const std::regex game_file("game_(easy|normal|hard)\\.txt");
  if (!fs::is_directory(folder)) return out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string f = entry.path().filename().string();
    std::smatch m;
    if (f == "map000.txt") {
      out.push_back({f, 0, 0, "the test stage (map000)"});
    } else if (std::regex_match(f, m, stage_file)) {
      const int d = m[1].str()[0] - '1';
      const int w = m[2].str()[0] - '0';
      const int s = m[3].str()[0] - '0';
      out.push_back({f, d, (w - 1) * 5 + s,
                     std::to_string(w) + "-" + std::to_string(s) + " " + kDifficultyWords[d] + " (" +
                         f.substr(0, 6) + ")"});
    } else if (std::regex_match(f, m, game_file)) {
      const int d = static_cast<int>(std::find(std::begin(kDifficultyWords), std::end(kDifficultyWords),
                                               m[1].str()) - std::begin(kDifficultyWords));
      out.push_back({f, d, -1, "the whole game on " + m[1].str()});
    }
  }
  std::sort(out.begin(), out.end(), [](const Replay& a, const Replay& b) { return a.file < b.file; });
  return out;
}

std::vector<Replay> stage_replays() {
  std::vector<Replay> out;
  for (const Replay& r : replays()) {
    if (r.stage >= 0) out.push_back(r);
  }
  return out;
}

std::vector<Replay> whole_game_replays() {
  std::vector<Replay> out;
  for (const Replay& r : replays()) {
    if (r.stage < 0) out.push_back(r);
  }
  return out;
}

// The frame of the script's last line.
long last_script_frame(const fs::path& file) {
  std::ifstream in(file);
  long last = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    last = std::max(last, std::atol(line.c_str()));
  }
  return last;
}

std::string case_name(const testing::TestParamInfo<Replay>& info) {
  const Replay& r = info.param;
  if (r.stage < 0) return std::string("whole_game_") + kDifficultyWords[r.difficulty];
  if (r.stage == 0) return "test_stage";
  const int w = (r.stage - 1) / 5 + 1;
  const int s = (r.stage - 1) % 5 + 1;
  return "stage_" + std::to_string(w) + "_" + std::to_string(s) + "_" + kDifficultyWords[r.difficulty];
}

std::vector<std::string> headless_args(const Replay& r, const fs::path& script) {
  std::vector<std::string> a = {"--headless", "--keyboard", "--windowed", "--input", script.string(),
                                "--frames", std::to_string(last_script_frame(script) + kRunPastScript)};
  if (r.stage >= 0) a.insert(a.end(), {"--difficulty", std::to_string(r.difficulty), "--stage", std::to_string(r.stage)});
  return a;
}

// The frame of each line of a script, and the frame its header says live
// play starts at (-1 when it does not say).
struct ScriptLines {
  std::vector<long> frames;
  long live_from = -1;
};

ScriptLines script_lines(const fs::path& file) {
  ScriptLines out;
  std::ifstream in(file);
  const std::string live = "# Live play from frame ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(live, 0) == 0) out.live_from = std::atol(line.c_str() + live.size());
    if (line.empty() || line[0] == '#') continue;
    out.frames.push_back(std::atol(line.c_str()));
  }
  return out;
}

class StageReplay : public testing::TestWithParam<Replay> {};

TEST_P(StageReplay, ClearsItsStageWithoutAGameOver) {
  const Replay& r = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::vector<std::string> args = headless_args(r, kReplays / r.file);
  args.insert(args.end(), {"--trace", "t.jsonl"});
  const auto run = test::run_program(test::game_executable(), args, dir.path(), {}, kStageTimeout);
  ASSERT_EQ(run.status, 0) << r.name << ": the game did not end normally: " << run.err;
  const auto trace = test::read_trace(dir.path() / "t.jsonl");
  bool cleared = false;
  long game_over_at = -1;
  for (const auto& line : trace) {
    if (line["game_over_state"] != 0 && game_over_at < 0) game_over_at = line["frame"];
    if (line["loop"] == "play" && line["difficulty"] == r.difficulty && line["stage"] == r.stage &&
        line["stage_cleared"] == 2) {
      cleared = true;
    }
  }
  EXPECT_TRUE(cleared) << r.name << ": its replay no longer clears the stage";
  EXPECT_EQ(game_over_at, -1) << r.name << ": its replay ends in a game over at frame " << game_over_at;
}

INSTANTIATE_TEST_SUITE_P(Replays, StageReplay, testing::ValuesIn(stage_replays()), case_name);

std::vector<Replay> paced_replays() {
  std::vector<Replay> out;
  for (Replay r : replays(kPaced)) {
    if (r.stage <= 0) continue;
    r.name += " at a person's pace";
    out.push_back(r);
  }
  return out;
}

class PacedReplay : public testing::TestWithParam<Replay> {};

// A person's pace: from live play to the clear the keys change no sooner than
// 12 frames after their last change, and the hearts never fall more than two
// (on normal three) below what the stage started with.
TEST_P(PacedReplay, ClearsItsStageHoldingEveryInputAndLosingFewHearts) {
  const Replay& r = GetParam();
  const fs::path script = kPaced / r.file;
  const ScriptLines lines = script_lines(script);
  ASSERT_GE(lines.live_from, 0) << r.name << ": the header does not say where live play starts";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::vector<std::string> args = headless_args(r, script);
  args.insert(args.end(), {"--trace", "t.jsonl"});
  const auto run = test::run_program(test::game_executable(), args, dir.path(), {}, kStageTimeout);
  ASSERT_EQ(run.status, 0) << r.name << ": the game did not end normally: " << run.err;
  const auto trace = test::read_trace(dir.path() / "t.jsonl");
  long cleared_at = -1;
  long game_over_at = -1;
  int hp_at_start = -1;
  int hp_lowest = 1000;
  for (const auto& line : trace) {
    const long frame = line["frame"];
    if (line["game_over_state"] != 0 && game_over_at < 0) game_over_at = frame;
    if (frame < lines.live_from || line["loop"] != "play" || cleared_at >= 0) continue;
    if (hp_at_start < 0) hp_at_start = line["hp"];
    hp_lowest = std::min(hp_lowest, line["hp"].get<int>());
    if (line["stage"] == r.stage && line["stage_cleared"] != 0) cleared_at = frame;
  }
  ASSERT_GE(cleared_at, 0) << r.name << ": its replay no longer clears the stage";
  EXPECT_EQ(game_over_at, -1) << r.name << ": its replay ends in a game over at frame " << game_over_at;
  ASSERT_LT(r.difficulty, 2) << r.name << ": paced replays are made for easy and normal";
  EXPECT_LE(hp_at_start - hp_lowest, kPacedHpLost[r.difficulty]) << r.name << ": the hearts fell from " << hp_at_start << " to "
                                                   << hp_lowest;
  long previous = -1;
  for (long f : lines.frames) {
    if (f < lines.live_from || f > cleared_at) continue;
    if (previous >= 0) {
      EXPECT_GE(f - previous, kPaceFrames) << r.name << ": the keys change at frame " << f << ", only "
                                           << f - previous << " frames after their last change";
    }
    previous = f;
  }
}

INSTANTIATE_TEST_SUITE_P(Replays, PacedReplay, testing::ValuesIn(paced_replays()), case_name);

// Every easy and normal stage is also cleared at a person's pace.
TEST(Replays, EveryEasyAndNormalStageHasOneAtAPersonsPace) {
  std::string missing;
  for (int d = 1; d <= 2; ++d) {
    for (int w = 1; w <= 4; ++w) {
      for (int s = 1; s <= 5; ++s) {
        const std::string f = "map" + std::to_string(d) + std::to_string(w) + std::to_string(s) + ".txt";
        if (!fs::exists(kPaced / f)) missing += " " + f;
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << "stages without a replay in content/replays/paced:" << missing;
}

class WholeGameReplay : public testing::TestWithParam<Replay> {};

// The save after the run: the difficulty played has every stage cleared, the
// player still has hit points, the other difficulties are untouched.
TEST_P(WholeGameReplay, PlaysFromTheTitleToTheCreditsAndSavesIt) {
  const Replay& r = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto run = test::run_program(test::game_executable(), headless_args(r, kReplays / r.file), dir.path(),
                                     {}, kWholeGameTimeout);
  ASSERT_EQ(run.status, 0) << r.name << ": the game did not end normally: " << run.err;
  const std::vector<uint8_t> save = test::read_bytes(dir.path() / "save.dat");
  ASSERT_EQ(save.size(), 23u) << r.name;
  constexpr int kReached = 10;  // reached_stage[3], then hp[3], then stars[3]
  constexpr int kHp = 13;
  for (int d = 0; d < 3; ++d) {
    EXPECT_EQ(save[kReached + d], d == r.difficulty ? 21 : 1) << r.name << ": stages reached on " << kDifficultyWords[d];
  }
  EXPECT_GT(static_cast<int8_t>(save[kHp + r.difficulty]), 0) << r.name;
}

INSTANTIATE_TEST_SUITE_P(Replays, WholeGameReplay, testing::ValuesIn(whole_game_replays()), case_name);

// A stage without a replay would go untested: every map needs one.
TEST(Replays, EveryStageHasOne) {
  std::vector<std::string> missing;
  for (const auto& entry : fs::directory_iterator(kLevels)) {
    const std::string f = entry.path().filename().string();
    if (!std::regex_match(f, std::regex("map[0-9]{3}\\.txt"))) continue;
    if (!fs::exists(kReplays / f)) missing.push_back(f);
  }
  std::sort(missing.begin(), missing.end());
  std::string list;
  for (const std::string& m : missing) list += " " + m;
  EXPECT_TRUE(missing.empty()) << "maps without a replay in content/replays:" << list;
  for (const char* word : kDifficultyWords) {
    EXPECT_TRUE(fs::exists(kReplays / (std::string("game_") + word + ".txt"))) << "no whole-game replay on " << word;
  }
}

}  // namespace
}  // namespace petrica
