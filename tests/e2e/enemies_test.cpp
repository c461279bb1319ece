// Enemies in the real executable: small stages played headless from input
// scripts, checked through the trace, and a picture of every kind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "stage/fmf_file.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kGround = 40;
constexpr uint8_t kStopMarker = 72;

struct Cell {
  int c, r, code;
};

// A stage 20 or more cells wide with ground along row 12, the goal at its
// right end and the given objects and markers.
std::vector<uint8_t> stage(int width, std::initializer_list<Cell> objects, std::initializer_list<Cell> markers = {},
                           std::initializer_list<Cell> terrain = {}) {
  FmfMap m = FmfMap::blank(width, 15);
  for (int c = 0; c < width; ++c) {
    for (int r = 12; r < 15; ++r) m.set(FmfLayer::terrain, c, r, kGround);
  }
  m.set(FmfLayer::objects, width - 1, 11, object::kGoal);
  for (const Cell& o : objects) m.set(FmfLayer::objects, o.c, o.r, static_cast<uint8_t>(o.code));
  for (const Cell& o : markers) m.set(FmfLayer::markers, o.c, o.r, static_cast<uint8_t>(o.code));
  for (const Cell& o : terrain) m.set(FmfLayer::terrain, o.c, o.r, static_cast<uint8_t>(o.code));
  return write_fmf(m);
}

struct HeadlessRun {
  test::TempDir dir;
  std::vector<std::string> trace;

  // Plays stage 1-1 (easy) as the given map with the input script.
  HeadlessRun(const std::vector<uint8_t>& map, const std::string& script, int frames,
      const std::vector<std::string>& extra = {}) {
    test::make_game_dir(dir.path(), {{"map111.fmf", map}});
    std::ofstream(dir.path() / "in.txt") << script;
    std::vector<std::string> args = {"--headless", "--keyboard", "--windowed", "--difficulty", "0",
                                     "--stage",    "1",          "--frames",   std::to_string(frames),
                                     "--input",    "in.txt",     "--trace",    "t.jsonl"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto r = test::run_program(test::game_executable(), args, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    std::ifstream in(dir.path() / "t.jsonl");
    for (std::string line; std::getline(in, line);) trace.push_back(line);
  }
};

// The raw text of a field in `text` from `from` on.
std::string field(const std::string& text, const std::string& name, size_t from = 0) {
  const std::string key = "\"" + name + "\":";
  const auto at = text.find(key, from);
  if (at == std::string::npos) return "";
  const auto start = at + key.size();
  return text.substr(start, text.find_first_of(",}]", start) - start);
}

// The text of the enemies' array of one kind ("patroller", "hammer", ...).
std::string kind(const std::string& line, const std::string& name) {
  const auto enemies = line.find("\"enemies\":");
  const std::string key = "\"" + name + "\":[";
  const auto at = line.find(key, enemies);
  if (enemies == std::string::npos || at == std::string::npos) return "?";
  int depth = 0;
  for (size_t i = at + key.size() - 1; i < line.size(); ++i) {
    if (line[i] == '[' || line[i] == '{') ++depth;
    if ((line[i] == ']' || line[i] == '}') && --depth == 0) return line.substr(at + key.size(), i - at - key.size());
  }
  return "?";
}

// First frame from `from` on where pred holds, or -1.
template <typename Pred>
int first_frame(const std::vector<std::string>& trace, int from, Pred pred) {
  for (int i = from; i < static_cast<int>(trace.size()); ++i) {
    if (pred(trace[i])) return i;
  }
  return -1;
}

// Frames 0..85 fade in, the stage banner holds play until frame 345.
constexpr int kPlayStarts = 345;

TEST(EnemiesEndToEnd, HurtByAPatrollerTrappedByABinderEscapingThenCursed) {
  // Patroller and binder stand on stop markers; the ghost sweeps over the floor.
  const std::string presses = [] {
    std::string s = "600 Z\n";
    for (int k = 0; k < 10; ++k) s += std::to_string(601 + 2 * k) + "\n" + std::to_string(602 + 2 * k) + " Z\n";
    return s;
  }();
  HeadlessRun run(stage(60, {{2, 11, 31}, {6, 11, 1}, {14, 11, 5}, {24, 9, 6}}, {{6, 11, kStopMarker}, {14, 11, kStopMarker}}),
          "350 RIGHT\n390\n520 RIGHT\n" + presses + "622\n640 RIGHT\n", 800);
  const auto& t = run.trace;
  ASSERT_EQ(t.size(), 800u);
  // Held by its stop marker; it animates all the same.
  const std::string held = R"({"index":0,"alive":1,"x":192,"y":352,"vx":0,"vy":0,"direction":0,"speed":0,"frame")";
  EXPECT_EQ(kind(t[kPlayStarts], "patroller").substr(0, held.size()), held);

  const int hurt = first_frame(t, 0, [](const auto& l) { return field(l, "hp") == "5"; });
  ASSERT_GT(hurt, kPlayStarts);
  EXPECT_EQ(field(t[hurt], "invincible_timer"), "120");

  const int trapped = first_frame(t, hurt, [](const auto& l) { return field(l, "trapped") == "1"; });
  ASSERT_GT(trapped, hurt + 120);  // only once the immunity has run out
  EXPECT_EQ(field(t[trapped], "hp"), "4");
  EXPECT_EQ(field(t[trapped], "invincible_timer"), "240");
  EXPECT_EQ(field(t[trapped], "trap_presses"), "1");

  const int freed = first_frame(t, trapped, [](const auto& l) { return field(l, "trapped") == "0"; });
  ASSERT_GT(freed, 600);
  EXPECT_EQ(field(t[freed], "invincible_timer"), "180");
  EXPECT_EQ(field(t[freed - 1], "trap_presses"), "10");

  const int cursed = first_frame(t, freed, [](const auto& l) { return field(l, "slowed") == "1"; });
  ASSERT_GT(cursed, freed);
  EXPECT_EQ(field(t[cursed], "invincible"), "1");  // the curse pays no heed to immunity
  EXPECT_EQ(field(t.back(), "hp"), "4");           // nor costs a hit point
}

TEST(EnemiesEndToEnd, AJumpSquashesAHammerThrowerAndItsHammersGoWithIt) {
  HeadlessRun run(stage(40, {{2, 11, 31}, {8, 11, 2}}), "410 RIGHT\n420 RIGHT Z\n440 RIGHT\n450\n", 600);
  const auto& t = run.trace;
  const int squashed =
      first_frame(t, 0, [](const auto& l) { return field(kind(l, "hammer_thrower"), "state") == "2"; });
  ASSERT_GT(squashed, kPlayStarts);
  EXPECT_EQ(field(kind(t[squashed], "hammer_thrower"), "state_timer"), "89");
  EXPECT_EQ(field(t[squashed], "speed_y"), "-3.5");  // the bounce
  EXPECT_EQ(kind(t[squashed], "hammer"), "");
  EXPECT_NE(kind(t[squashed - 1], "hammer"), "");  // one was in the air
  EXPECT_EQ(field(t[squashed], "hp"), "6");
  EXPECT_NE(kind(t[squashed + 89], "hammer_thrower"), "");
  EXPECT_EQ(kind(t[squashed + 90], "hammer_thrower"), "");  // gone in the 91st frame
}

TEST(EnemiesEndToEnd, AStompedWalkerIsKickedAndItsShellBreaksAfterTwelveRebounds) {
  // The player starts on a one-cell wall and steps off onto the walker
  // pacing between two walls.
  HeadlessRun run(stage(30, {{12, 10, 31}, {10, 11, 3}}, {}, {{8, 11, kGround}, {12, 11, kGround}}), "350 LEFT\n376\n", 720);
  const auto& t = run.trace;
  auto state = [](const std::string& l) { return field(kind(l, "shell_walker"), "state"); };
  const int stomped = first_frame(t, 0, [&](const auto& l) { return state(l) == "4"; });
  ASSERT_GT(stomped, kPlayStarts);
  EXPECT_EQ(field(t[stomped], "speed_y"), "-6");
  const int kicked = first_frame(t, stomped, [&](const auto& l) { return state(l) == "5"; });
  ASSERT_GT(kicked, stomped);
  const std::string vx = field(kind(t[kicked], "shell_walker"), "vx");
  EXPECT_TRUE(vx == "4" || vx == "-4") << vx;
  const int broke = first_frame(t, kicked, [&](const auto& l) { return state(l) == "6"; });
  ASSERT_GT(broke, kicked);
  EXPECT_EQ(field(kind(t[broke], "shell_walker"), "bounces"), "12");
  EXPECT_NE(kind(t[broke], "shell_walker").find("\"pieces\":[{"), std::string::npos);
  const int gone = first_frame(t, broke, [](const auto& l) { return kind(l, "shell_walker").empty(); });
  EXPECT_GT(gone, broke);
  EXPECT_EQ(field(t.back(), "hp"), "6");  // shells never hurt
}

TEST(EnemiesEndToEnd, EveryKindIsDrawnOnOneScreen) {
  HeadlessRun run(stage(20, {{1, 11, 31}, {3, 11, 1}, {6, 11, 2}, {8, 11, 3}, {10, 8, 4}, {12, 11, 5}, {12, 3, 6}, {16, 11, 7},
                     {2, 2, 8}},
                {{3, 11, kStopMarker}, {10, 8, kStopMarker}, {12, 11, kStopMarker}}),
          "", 660, {"--screenshot", "400:kinds.png", "--screenshot", "650:bolts.png"});
  const auto& t = run.trace;
  for (const char* k : {"patroller", "hammer_thrower", "shell_walker", "burnable_patroller", "binder", "curse_floater",
                        "leaper", "burst_floater"}) {
    EXPECT_NE(kind(t[400], k), "") << k;
  }
  EXPECT_NE(kind(t[650], "bolt"), "");
  EXPECT_NE(kind(t[650], "hammer"), "");
  for (const char* png : {"kinds.png", "bolts.png"}) {
    const auto bytes = test::read_bytes(run.dir.path() / png);
    ASSERT_GT(bytes.size(), 8u) << png;
    EXPECT_EQ(bytes[1], 'P');
  }
}

}  // namespace
}  // namespace petrica
