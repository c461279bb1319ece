// A stage of pickups played by the real executable from an input script:
// a star block's fan, a heart, placed stars, the fire block and fireballs
// that burn through a breakable wall.
#include <gtest/gtest.h>

#include <fstream>

#include "level_text.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/trace_reader.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kFixtures = PETRICA_FIXTURES_DIR;

std::vector<uint8_t> fixture_map(const char* name) {
  const levels::CompiledLevel level = levels::compile_level(kFixtures / "levels" / name);
  EXPECT_TRUE(level.errors.empty()) << level.errors.front().text();
  return write_fmf(*level.map);
}

// The first frame at which pred holds, or -1.
template <typename Pred>
int first_frame(const std::vector<json>& trace, Pred pred) {
  for (size_t i = 0; i < trace.size(); ++i) {
    if (pred(trace[i])) return static_cast<int>(i);
  }
  return -1;
}

class PickupsRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    test::make_game_dir(dir_->path(), {{"map111.fmf", fixture_map("pickups_run.txt")}});
    fs::copy_file(kFixtures / "scripts" / "pickups_run.txt", dir_->path() / "in.txt");
    const auto r = test::run_program(test::game_executable(),
                                     {"--headless", "--keyboard", "--windowed", "--difficulty", "0", "--stage", "1",
                                      "--frames", "1100", "--input", "in.txt", "--trace", "t.jsonl"},
                                     dir_->path());
    ASSERT_EQ(r.status, 0) << r.err;
    trace_ = new std::vector<json>(test::read_trace(dir_->path() / "t.jsonl"));
  }
  static void TearDownTestSuite() {
    delete trace_;
    delete dir_;
  }
  static const std::vector<json>& trace() { return *trace_; }

  static test::TempDir* dir_;
  static std::vector<json>* trace_;
};

test::TempDir* PickupsRun::dir_ = nullptr;
std::vector<json>* PickupsRun::trace_ = nullptr;

TEST_F(PickupsRun, TheBumpedBlockFansOutSixStarsAndIsUsed) {
  const int bump = first_frame(trace(), [](const json& f) { return !f["burst_stars"].empty(); });
  ASSERT_GT(bump, 0);
  const json& f = trace()[bump];
  EXPECT_EQ(f["item_blocks"][0]["kind"], 2);
  EXPECT_EQ(f["speed_y"].get<float>(), 0.3f);  // the bump stops the rise
  ASSERT_EQ(f["burst_stars"].size(), 6u);
  // Released at -5, -3, ..., 5 and slowed once in the same frame.
  const float start[] = {-5, -3, -1, 1, 3, 5};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f["burst_stars"][i]["speed_x"].get<float>(), start[i] * 0.96f) << i;
    EXPECT_EQ(f["burst_stars"][i]["life"], 479) << i;
  }
  EXPECT_EQ(trace()[bump - 1]["item_blocks"][0]["kind"], 1);
}

TEST_F(PickupsRun, StarsAndTheHeartAreCollected) {
  const json& before = trace()[340];
  EXPECT_EQ(before["stars"], 0);
  EXPECT_EQ(before["heart"].size(), 1u);
  EXPECT_EQ(before["star"].size(), 3u);
  const json& after = trace()[700];
  EXPECT_EQ(after["heart"].size(), 0u);
  EXPECT_EQ(after["star"].size(), 0u);
  EXPECT_EQ(after["hp"].get<int>(), before["hp"].get<int>() + 1);
  // The three placed stars and at least some of the fan.
  EXPECT_GE(after["stars"].get<int>(), 5);
}

TEST_F(PickupsRun, TheFireBlockReleasesTheFirePowerWhichIsCollected) {
  const int released = first_frame(trace(), [](const json& f) { return !f["power_items"].empty(); });
  ASSERT_GT(released, 0);
  const json& item = trace()[released]["power_items"][0];
  EXPECT_EQ(item["kind"], 1);
  EXPECT_EQ(item["x"], 640);
  EXPECT_EQ(item["y"], 224);
  const int powered = first_frame(trace(), [](const json& f) { return f["fire_power"] == 1; });
  ASSERT_GT(powered, released);
  EXPECT_TRUE(trace()[powered]["power_items"].empty());
}

TEST_F(PickupsRun, FireballsHopAlongTheFloorAndBurnThroughTheWall) {
  const int thrown = first_frame(trace(), [](const json& f) { return !f["fireball"].empty(); });
  ASSERT_GT(thrown, 0);
  const json& ball = trace()[thrown]["fireball"][0];
  EXPECT_EQ(ball["fireball_life"], 119);
  EXPECT_LE(ball["fireball_speed_x"].get<float>(), 6.0f);
  // It bounces: a frame where it leaves the floor at -4.
  bool bounced = false;
  for (int i = thrown; i < thrown + 60; ++i) {
    for (const json& b : trace()[i]["fireball"]) bounced |= b["fireball_speed_y"].get<float>() == -4.0f;
  }
  EXPECT_TRUE(bounced);
  // The wall of breakable blocks stood between the player and the goal.
  const int cleared = first_frame(trace(), [](const json& f) { return f["stage_cleared"] == 1; });
  EXPECT_GT(cleared, thrown);
}

}  // namespace
}  // namespace petrica
