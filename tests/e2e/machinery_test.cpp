// The stage machinery from the player's side: the real executable, headless,
// on small stages, driven by input scripts and read back from its trace.
#include <gtest/gtest.h>

#include <fstream>

#include "stage/fmf_file.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// One trace line, read by field name. Lift and count-group records are
// looked up by their index inside their arrays.
class TraceLine {
 public:
  explicit TraceLine(std::string text) : text_(std::move(text)) {}

  std::string operator[](const std::string& name) const { return value_in(text_, name); }
  std::string lift(int index, const std::string& name) const { return record("lifts", index, name); }
  std::string group(int index, const std::string& name) const { return record("countdown_groups", index, name); }
  bool has_lift(int index) const { return !lift(index, "index").empty(); }

 private:
  static std::string value_in(const std::string& text, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const auto at = text.find(key);
    if (at == std::string::npos) return "";
    const auto start = at + key.size();
    return text.substr(start, text.find_first_of(",}]", start) - start);
  }
  std::string record(const std::string& array, int index, const std::string& name) const {
    const auto open = text_.find("\"" + array + "\":[");
    if (open == std::string::npos) return "";
    const std::string body = text_.substr(open, text_.find(']', open) - open);
    const auto at = body.find("{\"index\":" + std::to_string(index) + ",");
    if (at == std::string::npos) return "";
    return value_in(body.substr(at, body.find('}', at) - at + 1), name);
  }
  std::string text_;
};

float number(const std::string& v) { return v.empty() ? -99999.0f : std::stof(v); }

// Plays map111 from the script and returns the trace, one line per frame.
// Frames 0..85 fade in and the banner holds play until frame 345.
std::vector<TraceLine> play(const test::TempDir& dir, const FmfMap& map, const std::string& script, int frames,
                            const std::string& screenshot = "") {
  test::make_game_dir(dir.path(), {{"map111.fmf", write_fmf(map)}});
  std::ofstream(dir.path() / "in.txt") << script;
  std::vector<std::string> a = {"--headless", "--keyboard",          "--windowed", "--difficulty", "0",
                                "--stage",    "1",                   "--frames",   std::to_string(frames),
                                "--input",    "in.txt",              "--trace",    "t.jsonl"};
  if (!screenshot.empty()) a.insert(a.end(), {"--screenshot", screenshot});
  const auto r = test::run_program(test::game_executable(), a, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir.path() / "t.jsonl");
  std::vector<TraceLine> out;
  for (std::string line; std::getline(in, line);) out.emplace_back(line);
  return out;
}

void ground(FmfMap& m, int row, int from, int to, uint8_t code) {
  for (int x = from; x <= to; ++x) m.set(FmfLayer::terrain, x, row, code);
}

bool cleared(const std::vector<TraceLine>& trace) {
  for (const TraceLine& t : trace) {
    if (t["stage_cleared"] == "1") return true;
  }
  return false;
}

// A pit between low ground on the left and high ground with the goal on
// the right. A small lift waits at the pit's edge on a marker that sends it
// right; an up marker at column 20 lifts it to the high ground, where a left
// marker turns it back.
FmfMap lift_stage() {
  FmfMap m = FmfMap::blank(40, 15);
  ground(m, 12, 0, 7, 40);
  ground(m, 8, 23, 39, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 8, 12, object::kSmallLiftLeft);
  m.set(FmfLayer::markers, 8, 12, 2);
  m.set(FmfLayer::markers, 20, 12, 3);
  m.set(FmfLayer::markers, 20, 8, 1);
  m.set(FmfLayer::objects, 35, 7, object::kGoal);
  return m;
}

TEST(Machinery, ALiftCarriesThePlayerAcrossAPitThroughAMarkerTurn) {
  test::TempDir dir;
  const auto trace = play(dir, lift_stage(), "350 RIGHT\n394\n760 RIGHT\n", 900);
  ASSERT_EQ(trace.size(), 900u);
  // Never ridden, the lift holds still on its marker.
  EXPECT_EQ(trace[345].lift(0, "x"), "256");
  EXPECT_EQ(trace[345].lift(0, "started"), "-1");
  size_t ride = 0;
  while (ride < trace.size() && trace[ride].lift(0, "started") != "1") ++ride;
  ASSERT_LT(ride, 420u);
  EXPECT_EQ(trace[ride].lift(0, "state"), "1");
  EXPECT_EQ(trace[ride].lift(0, "x"), "258");
  // Carried right at 2 px a frame to the up marker at x 640, 191 frames later.
  const size_t arrive = ride + 191;
  EXPECT_EQ(trace[arrive].lift(0, "x"), "640");
  EXPECT_NEAR(number(trace[arrive]["x"]) - number(trace[arrive - 100]["x"]), 200.0f, 1e-3);
  const TraceLine& turned = trace[arrive + 1];
  EXPECT_EQ(turned.lift(0, "state"), "2");
  EXPECT_EQ(turned.lift(0, "direction"), "3");
  EXPECT_EQ(turned.lift(0, "pause_timer"), "89");
  // 90 frames later it rises with the player's feet on its top.
  EXPECT_EQ(trace[arrive + 89].lift(0, "y"), "384");
  const TraceLine& rising = trace[arrive + 120];
  EXPECT_EQ(rising.lift(0, "vy"), "-2");
  EXPECT_EQ(number(rising["y"]) + 64, number(rising.lift(0, "y")));
  EXPECT_EQ(trace[750].lift(0, "y"), "256");
  EXPECT_EQ(trace[750].lift(0, "direction"), "1");
  EXPECT_EQ(trace[750]["y"], "192");
  for (size_t i = ride; i < 780; ++i) EXPECT_EQ(trace[i]["airborne"], "0") << "frame " << i;
  EXPECT_TRUE(cleared(trace));
}

// Ground with a count switch standing on it and a length marker for 10 s
// before it; beyond, a 16-cell pit bridged by timed blocks, then the goal.
FmfMap count_stage() {
  FmfMap m = FmfMap::blank(40, 15);
  ground(m, 12, 0, 9, 40);
  ground(m, 12, 10, 25, 115);
  ground(m, 12, 26, 39, 40);
  m.set(FmfLayer::terrain, 6, 11, 112);
  m.set(FmfLayer::markers, 4, 11, 42);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 35, 11, object::kGoal);
  return m;
}

TEST(Machinery, ACountSwitchHoldsTheTimedBridgeForItsSeconds) {
  test::TempDir dir;
  // Walk into the switch, hop onto it, drop through it and run across.
  const auto trace = play(dir, count_stage(), "350 RIGHT\n392 RIGHT Z\n396 RIGHT\n", 700, "500:digits.png");
  ASSERT_EQ(trace.size(), 700u);
  size_t start = 0;
  while (start < trace.size() && trace[start].group(0, "running") != "1") ++start;
  ASSERT_LT(start, 440u);
  EXPECT_EQ(trace[start]["countdown_length"], "600");
  EXPECT_EQ(trace[start].group(0, "timer"), "600");
  EXPECT_EQ(trace[start + 100].group(0, "timer"), "500");
  EXPECT_EQ(trace[start].group(1, "running"), "0");
  // Over the bridge (x 320..831) the feet stay on the blocks' top.
  bool crossed = false;
  for (size_t i = start; i < trace.size(); ++i) {
    const float x = number(trace[i]["x"]);
    if (x > 330 && x < 820) {
      EXPECT_EQ(trace[i]["y"], "320") << "frame " << i;
      EXPECT_EQ(trace[i].group(0, "running"), "1");
    }
    crossed = crossed || x > 840;
  }
  EXPECT_TRUE(crossed);
  EXPECT_TRUE(cleared(trace));
  const auto png = test::read_bytes(dir.path() / "digits.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
}

TEST(Machinery, WithoutTheSwitchTheTimedBridgeIsAHole) {
  test::TempDir dir;
  const auto trace = play(dir, count_stage(), "350 RIGHT\n392 RIGHT Z\n410\n420 RIGHT Z\n432 RIGHT\n", 560);
  ASSERT_EQ(trace.size(), 560u);
  // A long jump clears the switch without landing on it; the bridge is not there.
  for (const TraceLine& t : trace) ASSERT_EQ(t.group(0, "running"), "0");
  EXPECT_GT(number(trace.back()["y"]), 320.0f);
  EXPECT_FALSE(cleared(trace));
}

// A long leftward belt (7.2 px a frame, faster than a run) between the start
// and the goal, a toggle switch over the start and a toggle wall beyond the belt.
FmfMap toggle_stage() {
  FmfMap m = FmfMap::blank(40, 15);
  ground(m, 12, 0, 39, 40);
  ground(m, 12, 10, 20, 100);
  m.set(FmfLayer::terrain, 2, 8, 102);
  m.set(FmfLayer::terrain, 28, 11, 2);
  m.set(FmfLayer::terrain, 28, 10, 2);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 35, 11, object::kGoal);
  return m;
}

TEST(Machinery, AToggleSwitchTurnsTheBeltAroundAndOpensTheWall) {
  test::TempDir dir;
  const auto trace = play(dir, toggle_stage(), "350 Z\n360\n420 RIGHT\n", 660);
  ASSERT_EQ(trace.size(), 660u);
  EXPECT_EQ(trace[352]["toggle_state"], "0");
  size_t flip = 352;
  while (flip < 380 && trace[flip]["toggle_state"] != "1") ++flip;
  ASSERT_LT(flip, 380u);
  for (size_t i = flip; i < trace.size(); ++i) ASSERT_EQ(trace[i]["toggle_state"], "1") << "frame " << i;
  // On the belt, running right: 5.5 px of run and 7.2 of belt a frame.
  bool on_belt = false;
  for (size_t i = 420; i + 1 < trace.size(); ++i) {
    const float x = number(trace[i]["x"]);
    if (x > 340 && x < 600) {
      on_belt = true;
      EXPECT_NEAR(number(trace[i + 1]["x"]) - x, 12.7f, 1e-3) << "frame " << i;
    }
  }
  EXPECT_TRUE(on_belt);
  EXPECT_TRUE(cleared(trace));
}

TEST(Machinery, WithoutTheToggleTheBeltHoldsThePlayerBack) {
  test::TempDir dir;
  const auto trace = play(dir, toggle_stage(), "420 RIGHT\n", 560);
  ASSERT_EQ(trace.size(), 560u);
  for (const TraceLine& t : trace) ASSERT_EQ(t["toggle_state"], "0");
  EXPECT_LT(number(trace.back()["x"]), 352.0f);
}

}  // namespace
}  // namespace petrica
