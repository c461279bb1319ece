// The boss stages played end to end by the real executable: each boss is
// fought on a one-screen arena from a recorded input script until the stage
// is cleared and the next one starts.
#include <gtest/gtest.h>

#include <fstream>

#include "stage/fmf_file.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The text of a field inside the named object of a trace line ("" for the
// line itself), or "" when it is not there.
std::string field(const std::string& line, const std::string& object, const std::string& name) {
  size_t from = 0;
  if (!object.empty()) {
    from = line.find("\"" + object + "\":{");
    if (from == std::string::npos) return "";
  }
  const std::string key = "\"" + name + "\":";
  const auto at = line.find(key, from);
  if (at == std::string::npos) return "";
  const auto start = at + key.size();
  std::string v = line.substr(start, line.find_first_of(",}", start) - start);
  if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() - 2);
  return v;
}

float number(const std::string& line, const std::string& object, const std::string& name) {
  const std::string v = field(line, object, name);
  return v.empty() ? -9999 : std::stof(v);
}

// A save on easy whose furthest stage is the boss stage, so that clearing
// it goes on to the next stage.
std::vector<uint8_t> save_reaching(int stage) {
  return {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 3, 1, static_cast<uint8_t>(stage), 1, 1, 6, 6, 6, 0, 0, 0, 1, 1, 0, 1};
}

// The mole in the middle of a flat field three rows deep.
FmfMap mole_arena() {
  FmfMap m = FmfMap::blank(20, 15);
  for (int x = 0; x < 20; ++x) {
    for (int y = 12; y < 15; ++y) m.set(FmfLayer::terrain, x, y, 40);
  }
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 10, 12, object::kMole);
  return m;
}

// A flat screen: the floor on the bottom row, the player's start and a boss.
FmfMap flat_arena(int player_col, int player_row, int boss_code, int boss_col, int boss_row) {
  FmfMap m = FmfMap::blank(20, 15);
  for (int x = 0; x < 20; ++x) m.set(FmfLayer::terrain, x, 14, 40);
  m.set(FmfLayer::objects, player_col, player_row, object::kPlayerStart);
  m.set(FmfLayer::objects, boss_col, boss_row, static_cast<uint8_t>(boss_code));
  return m;
}

// The urchin wakes at once next to a ledge in the top-left corner, where
// the player starts and to which it comes back after each stomp.
FmfMap urchin_arena() {
  FmfMap m = flat_arena(0, 8, 10, 3, 5);
  for (int x = 0; x < 4; ++x) m.set(FmfLayer::terrain, x, 9, 40);
  return m;
}

// The boar on the floor, the player at the far left.
FmfMap boar_arena() { return flat_arena(1, 13, 11, 12, 12); }

// The witch at the right end.
FmfMap witch_arena() { return flat_arena(1, 13, 12, 14, 13); }

struct Fight {
  const char* name;
  const char* record;  // the boss's object in the trace
  const char* state;   // its flag
  int stage;
  const char* map_file;
  FmfMap (*arena)();
  int frames;
  const char* second_field;  // a field that shows the second pattern, and its value
  float second_value;
  bool second_at_least;  // the field reaches the value from below (or falls under it)
  int dying_mode;        // -1: the boss has no mode of its own for dying
};

std::ostream& operator<<(std::ostream& out, const Fight& c) { return out << c.name; }

const Fight kFights[] = {
    {"GiantMole", "mole", "boss1_state", 5, "map115.fmf", mole_arena, 3000, "boss_bar_fraction", 0.5f, false, -1},
    {"GiantUrchin", "urchin", "boss2_state", 10, "map125.fmf", urchin_arena, 1400, "phase", 1, true, 9},
    {"GiantBoar", "boar", "boss3_state", 15, "map135.fmf", boar_arena, 1600, "mode", 8, true, 20},
};

class BossStage : public ::testing::TestWithParam<Fight> {};

TEST_P(BossStage, OnEasyAScriptBeatsTheBossAndTheNextStageStarts) {
  const Fight& k = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path(), {{k.map_file, write_fmf(k.arena())}});
  test::write_bytes(dir.path() / "save.dat", save_reaching(k.stage));
  const fs::path script = fs::path(PETRICA_FIXTURES_DIR) / "bosses" / (std::string(k.record) + ".txt");
  const auto r = test::run_program(test::game_executable(),
                                   {"--headless", "--keyboard", "--windowed", "--difficulty", "0", "--stage",
                                    std::to_string(k.stage), "--frames", std::to_string(k.frames), "--input",
                                    script.string(), "--trace", "t.jsonl"},
                                   dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = lines_of(dir.path() / "t.jsonl");
  ASSERT_EQ(trace.size(), static_cast<size_t>(k.frames));

  int woke = -1, second = -1, dying = -1, beaten = -1, cleared = -1, next = -1;
  for (int i = 0; i < static_cast<int>(trace.size()); ++i) {
    const std::string& line = trace[i];
    const int stage = std::stoi(field(line, "", "stage"));
    if (stage == k.stage + 1 && field(line, "", "loop") == "play" && next < 0) next = i;
    if (stage != k.stage) continue;
    const float mode = number(line, k.record, "mode");
    if (woke < 0 && mode >= 0) woke = i;
    const float v = number(line, k.record, k.second_field);
    if (second < 0 && woke >= 0 && (k.second_at_least ? v >= k.second_value : v < k.second_value)) second = i;
    if (dying < 0 && k.dying_mode >= 0 && mode == k.dying_mode) dying = i;
    if (dying < 0 && k.dying_mode < 0 && number(line, k.record, "boss_hp") == 0) dying = i;
    if (beaten < 0 && field(line, "bosses", k.state) == "-1") beaten = i;
    if (cleared < 0 && field(line, "", "stage_cleared") == "1") cleared = i;
  }
  ASSERT_GE(woke, 0);
  EXPECT_GT(second, woke);
  EXPECT_GT(dying, second);
  EXPECT_GT(beaten, dying);
  EXPECT_EQ(cleared, beaten);  // the beaten flag clears the stage in the same frame
  EXPECT_GT(next, cleared);
  EXPECT_EQ(test::read_bytes(dir.path() / "save.dat")[10], k.stage + 1);
  if (std::string(k.record) != "mole") {
    EXPECT_EQ(field(trace[woke], "", "camera_follow"), "0");
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossStage, ::testing::ValuesIn(kFights),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BossStage, TheWitchWaitsUntilThePlayerStepsAwayThenCastsOrbPairs) {
  test::TempDir dir;
  test::make_game_dir(dir.path(), {{"map145.fmf", write_fmf(witch_arena())}});
  // Run up to her (waking her at 128 px), then back to the left wall.
  std::ofstream(dir.path() / "in.txt") << "345 RIGHT\n420\n460 LEFT\n";
  const auto r = test::run_program(test::game_executable(),
                                   {"--headless", "--keyboard", "--windowed", "--difficulty", "0", "--stage", "20",
                                    "--frames", "700", "--input", "in.txt", "--trace", "t.jsonl"},
                                   dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = lines_of(dir.path() / "t.jsonl");
  int waiting = -1, attacking = -1, first_orb = -1;
  for (int i = 0; i < static_cast<int>(trace.size()); ++i) {
    const std::string mode = field(trace[i], "witch", "mode");
    if (waiting < 0 && mode == "0") waiting = i;
    if (attacking < 0 && mode == "1") attacking = i;
    if (first_orb < 0 && trace[i].find("\"orbs\":[{") != std::string::npos) first_orb = i;
  }
  ASSERT_GE(waiting, 0);
  EXPECT_GT(attacking, waiting);
  EXPECT_EQ(first_orb, attacking + 60);
  EXPECT_EQ(field(trace[waiting], "", "camera_follow"), "0");
}

}  // namespace
}  // namespace petrica
