// A time attack played by the real executable on a fixture stage, from the
// stage select as a player starts it: its time goes into records.txt, its
// inputs into ghosts/map111.txt, save.dat stays as it was, and the player is
// back on the stage select at that stage. A second, slower run races the
// ghost and leaves both. The ghost plays with --difficulty 0 --stage 1 and
// with --replay as well.
#include <gtest/gtest.h>

#include <fstream>

#include "level_text.h"
#include "save/ghost_file.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/trace_reader.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kFixtures = PETRICA_FIXTURES_DIR;
// The title's menus from the first frame the title takes input: ゲームスタート,
// やさしい, つづきから, up from the stage to play to 1-1, then the time attack
// button (the script's controller, as a player's button 4).
constexpr const char* kToTheAttack =
    "0\n100 ENTER\n102\n110 ENTER\n112\n120 ENTER\n122\n130 UP\n132\n140 PAD_4\n142\n";
constexpr int kAttackStart = 140 + 1 + 86;  // the first fade-in frame: after the press, the title's fade-out
constexpr int kLive = 345;                  // frames from a stage start's first fade-in frame to live play
constexpr int kFrames = 1150;

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A save that has cleared 1-1 of easy.
std::vector<uint8_t> save_past_the_first_stage() {
  std::vector<uint8_t> b = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 0x03, 0x01};
  for (const uint8_t v : {2, 1, 1, 6, 6, 6, 0, 0, 0, 1, 1, 0, 1}) b.push_back(v);
  return b;
}

struct Attack {
  test::RunResult result;
  std::vector<json> trace;
};

// A time attack of 1-1 that holds right from `late` frames after play goes live.
Attack run_attack(const fs::path& dir, int late) {
  std::ofstream(dir / "in.txt") << kToTheAttack << kAttackStart + kLive + late << " RIGHT\n";
  Attack a;
  a.result = test::run_program(test::game_executable(),
                               {"--headless", "--keyboard", "--windowed", "--input", "in.txt", "--trace", "t.jsonl",
                                "--frames", std::to_string(kFrames)},
                               dir);
  a.trace = test::read_trace(dir / "t.jsonl");
  return a;
}

// The frames of play the attack took, from the trace: at its clear.
int attack_time(const std::vector<json>& trace) {
  for (const json& f : trace) {
    if (f["time_attack"] == 1 && f["stage_cleared"] != 0) return f["attack_frames"];
  }
  return -1;
}

TEST(TimeAttackRun, KeepsItsTimeAndGhostAndASlowerRunLeavesBoth) {
  test::TempDir dir;
  const levels::CompiledLevel level = levels::compile_level(kFixtures / "levels" / "attack_run.txt");
  ASSERT_TRUE(level.errors.empty()) << level.errors.front().text();
  test::make_game_dir(dir.path(), {{"map111.fmf", write_fmf(*level.map)}});
  test::write_bytes(dir.path() / "save.dat", save_past_the_first_stage());

  const Attack first = run_attack(dir.path(), 0);
  ASSERT_EQ(first.result.status, 0) << first.result.err;
  EXPECT_EQ(first.result.err, "");
  ASSERT_EQ(first.trace.size(), static_cast<size_t>(kFrames));
  const json& start = first.trace[kAttackStart];
  EXPECT_EQ(start["loop"], "fade_in");
  EXPECT_EQ(start["time_attack"], 1);
  EXPECT_EQ(start["hp"], 6) << "a fresh game's hearts";
  EXPECT_EQ(first.trace[kAttackStart - 1]["time_attack"], 0);
  const int time = attack_time(first.trace);
  ASSERT_GT(time, 0);
  EXPECT_EQ(first.trace[kAttackStart + kLive - 1]["attack_frames"], 0) << "the intro banner is not timed";
  EXPECT_EQ(first.trace[kAttackStart + kLive]["attack_frames"], 1) << "timed from the first frame of live play";
  const json& last = first.trace.back();
  EXPECT_EQ(last["loop"], "title");
  EXPECT_EQ(last["menu_page"], 8) << "back on the stage select";
  EXPECT_EQ(last["menu_cursor"], 0) << "on the stage just raced";
  EXPECT_EQ(last["time_attack"], 0);

  EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), save_past_the_first_stage()) << "save.dat is never written";
  const std::string records = text_of(dir.path() / "records.txt");
  EXPECT_NE(records.find("stage difficulty=0 number=1 clears=0 best_frames=-1 most_stars=0 fewest_hearts_lost=-1 "
                         "attack_clears=1 best_attack_frames=" + std::to_string(time) + "\n"),
            std::string::npos)
      << records;
  const std::string ghost = text_of(dir.path() / "ghosts" / "map111.txt");
  std::string why;
  const auto read = parse_ghost(ghost, 0, 1, &why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->facts.frames, time);
  EXPECT_TRUE(read->script.key_down(kLive, 205)) << "right held from live play, frame 0 the first fade-in frame";
  EXPECT_FALSE(read->script.key_down(kLive - 1, 205));

  const Attack second = run_attack(dir.path(), 60);
  ASSERT_EQ(second.result.status, 0) << second.result.err;
  EXPECT_EQ(second.result.err, "");
  EXPECT_EQ(attack_time(second.trace), time + 60);
  bool ahead = false;
  for (const json& f : second.trace) {
    if (f["ghost_running"] == 1 && f["ghost_shown"] == 1 && f["ghost_x"].get<float>() > f["x"].get<float>() + 100) {
      ahead = true;
    }
  }
  EXPECT_TRUE(ahead) << "the ghost of the faster run races ahead";
  EXPECT_EQ(text_of(dir.path() / "ghosts" / "map111.txt"), ghost) << "a slower run leaves the ghost";
  EXPECT_NE(text_of(dir.path() / "records.txt").find("attack_clears=2 best_attack_frames=" + std::to_string(time) + "\n"),
            std::string::npos);

  // The ghost plays as a stage's script does, and can be watched.
  for (const std::vector<std::string>& how :
       {std::vector<std::string>{"--headless", "--keyboard", "--windowed", "--difficulty", "0", "--stage", "1",
                                 "--input", "ghosts/map111.txt", "--frames", "800"},
        std::vector<std::string>{"--headless", "--replay", "ghosts/map111.txt"}}) {
    const auto r = test::run_program(test::game_executable(),
                                     [&] {
                                       auto args = how;
                                       args.insert(args.end(), {"--trace", "g.jsonl"});
                                       return args;
                                     }(),
                                     dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(attack_time(test::read_trace(dir.path() / "g.jsonl")), -1) << "no time attack there";
    int cleared_at = -1;
    const auto trace = test::read_trace(dir.path() / "g.jsonl");
    for (const json& f : trace) {
      if (f["stage_cleared"] != 0) {
        cleared_at = f["frame"];
        break;
      }
    }
    EXPECT_EQ(cleared_at, kLive + time) << how[1] << ": the kept run's clear, frame for frame";
  }
  EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), save_past_the_first_stage());
}

// A keyboard time attack, started with F2, recorded with --record: the
// recording holds the F2 and plays back as the same time attack, frame for
// frame (it once left the key out and played the stage as a plain one).
TEST(TimeAttackRun, AKeyboardAttacksRecordingPlaysBackAsTheAttack) {
  test::TempDir dir;
  const levels::CompiledLevel level = levels::compile_level(kFixtures / "levels" / "attack_run.txt");
  ASSERT_TRUE(level.errors.empty()) << level.errors.front().text();
  test::make_game_dir(dir.path(), {{"map111.fmf", write_fmf(*level.map)}});
  std::string to_the_attack = kToTheAttack;
  to_the_attack.replace(to_the_attack.find("PAD_4"), 5, "F2");
  std::ofstream(dir.path() / "in.txt") << to_the_attack << kAttackStart + kLive << " RIGHT\n";
  std::vector<json> traces[2];
  for (int run = 0; run < 2; ++run) {
    test::write_bytes(dir.path() / "save.dat", save_past_the_first_stage());
    fs::remove(dir.path() / "records.txt");
    fs::remove_all(dir.path() / "ghosts");
    std::vector<std::string> args = {"--headless", "--keyboard", "--windowed", "--trace", "t.jsonl", "--frames",
                                     std::to_string(kFrames), "--input", run == 0 ? "in.txt" : "rec.txt"};
    if (run == 0) args.insert(args.end(), {"--record", "rec.txt"});
    const auto r = test::run_program(test::game_executable(), args, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    traces[run] = test::read_trace(dir.path() / "t.jsonl");
  }
  EXPECT_NE(text_of(dir.path() / "rec.txt").find("\n140 F2\n"), std::string::npos) << text_of(dir.path() / "rec.txt");
  EXPECT_GT(attack_time(traces[0]), 0);
  EXPECT_EQ(traces[1], traces[0]);
  EXPECT_EQ(text_of(dir.path() / "ghosts" / "map111.txt").find("F2"), std::string::npos)
      << "a ghost holds the stage's inputs only";
}

}  // namespace
}  // namespace petrica
