#include "level_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "rules/map_codes.h"
#include "level_text.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

FmfMap good_map() {
  const auto compiled = compile_level(fs::path(PETRICA_FIXTURES_DIR) / "levels" / "good.txt");
  EXPECT_TRUE(compiled.map.has_value());
  return *compiled.map;
}

// good.txt: start at column 1 on row 8; a poison pit over columns 7..10; a
// spring at column 23; a pool at 24..30; a wall of bricks over columns 31..32
// rising five cells above the ground; the goal at column 36.
struct CheckCase {
  const char* name;
  std::function<void(FmfMap&)> change;
  bool finishable;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) { return out << c.name; }

class LevelCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(LevelCheckTest, FindsAWayOnlyWhereThereIsOne) {
  FmfMap map = good_map();
  GetParam().change(map);
  const auto result = check_level(map, CheckOptions{});
  EXPECT_EQ(result.ok, GetParam().finishable) << result.message;
}

void fill(FmfMap& m, FmfLayer layer, int x0, int x1, int y0, int y1, std::uint8_t code) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) m.set(layer, x, y, code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckTest,
    ::testing::Values(
        CheckCase{"as_drawn", [](FmfMap&) {}, true},
        // Without the spring, the wall is two cells higher than a jump.
        CheckCase{"no_spring", [](FmfMap& m) { m.set(FmfLayer::markers, 23, 7, 0); }, false},
        // A landing-only bridge over the pit is still a way across...
        CheckCase{"bridge_over_the_pit", [](FmfMap& m) { fill(m, FmfLayer::terrain, 7, 10, 8, 8, 105); }, true},
        // Breakable blocks are ground to the player, as in the game.
        CheckCase{"breakable_bridge_over_the_pit", [](FmfMap& m) { fill(m, FmfLayer::terrain, 7, 10, 8, 8, 131); }, true},
        // ...but a pit 17 cells wide is not.
        CheckCase{"pit_too_wide",
                  [](FmfMap& m) {
                    fill(m, FmfLayer::terrain, 7, 23, 8, 8, 0);
                    fill(m, FmfLayer::terrain, 7, 23, 9, 11, 13);
                  },
                  false},
        // A row of spikes one cell high in front of the wall: jumped over, it is no obstacle...
        CheckCase{"spikes_to_jump", [](FmfMap& m) { fill(m, FmfLayer::terrain, 14, 15, 7, 7, 4); }, true},
        // ...but spikes hanging low over the whole way hurt whatever the player does.
        CheckCase{"spikes_everywhere", [](FmfMap& m) { fill(m, FmfLayer::terrain, 2, 22, 6, 6, 5); }, false},
        // Marker 5 makes the wall passable: a way in without the spring.
        CheckCase{"passable_wall",
                  [](FmfMap& m) {
                    m.set(FmfLayer::markers, 23, 7, 0);
                    fill(m, FmfLayer::markers, 31, 32, 3, 8, marker::kPassable);
                    fill(m, FmfLayer::terrain, 24, 30, 8, 8, 24);
                  },
                  true},
        // Toggle blocks (solid while the toggle state is 0) shut the way to
        // the goal; a toggle switch bumped from below opens it.
        CheckCase{"toggle_blocks_shut", [](FmfMap& m) { fill(m, FmfLayer::terrain, 34, 34, 0, 7, 2); }, false},
        CheckCase{"toggle_switch_opens",
                  [](FmfMap& m) {
                    fill(m, FmfLayer::terrain, 34, 34, 0, 7, 2);
                    m.set(FmfLayer::terrain, 18, 4, 102);
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheck, FindsThePowerItemOfABlock) {
  FmfMap map = good_map();
  // A fire block four cells over the ground, beside the bricks of the wall.
  map.set(FmfLayer::terrain, 18, 4, 92);
  CheckOptions options;
  options.power_item_block = 92;
  const auto result = check_level(map, options);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(result.item_blocks_bumped.count(92));
  options.power_item_block = 94;  // there is no suit block
  EXPECT_FALSE(check_level(map, options).ok);
}

TEST(LevelCheck, PipeWarpIsAWay) {
  // A sealed start room whose only way out is a pipe down to warp 0.
  FmfMap map = FmfMap::blank(30, 12);
  fill(map, FmfLayer::terrain, 0, 29, 10, 11, 24);
  fill(map, FmfLayer::terrain, 12, 12, 0, 9, 84);  // the wall
  map.set(FmfLayer::objects, 2, 9, object::kPlayerStart);
  map.set(FmfLayer::objects, 25, 9, object::kGoal);
  map.set(FmfLayer::terrain, 6, 9, 72);
  map.set(FmfLayer::terrain, 7, 9, 73);
  map.set(FmfLayer::markers, 6, 8, marker::kWarpEntryFirst);
  map.set(FmfLayer::markers, 7, 8, marker::kWarpEntryFirst);
  EXPECT_FALSE(check_level(map, CheckOptions{}).ok) << "the exit is still missing";
  map.set(FmfLayer::markers, 18, 5, marker::kWarpExitFirst);
  const auto result = check_level(map, CheckOptions{});
  EXPECT_TRUE(result.ok) << result.message;
  bool piped = false;
  for (const auto& step : result.route) piped = piped || step.find("down the pipe") != std::string::npos;
  EXPECT_TRUE(piped);
}

TEST(LevelCheck, DemoRunsToTheGoalOrStops) {
  // The demo player runs right and never jumps: steps down are fine, a step up is not.
  FmfMap map = FmfMap::blank(40, 12);
  fill(map, FmfLayer::terrain, 0, 9, 6, 11, 24);
  fill(map, FmfLayer::terrain, 10, 39, 8, 11, 24);
  map.set(FmfLayer::objects, 1, 5, object::kPlayerStart);
  map.set(FmfLayer::objects, 34, 7, object::kGoal);
  CheckOptions demo;
  demo.title_demo = true;
  const auto ok = check_level(map, demo);
  EXPECT_TRUE(ok.ok) << ok.message;
  EXPECT_GT(ok.frames, 300);  // 30 cells at under 3 px a frame
  fill(map, FmfLayer::terrain, 20, 21, 7, 7, 24);
  const auto stuck = check_level(map, demo);
  EXPECT_FALSE(stuck.ok);
  EXPECT_NE(stuck.message.find("stuck at cell (19"), std::string::npos) << stuck.message;
  // A spring in front of the step takes the demo player over it.
  map.set(FmfLayer::markers, 17, 7, marker::kSpring);
  EXPECT_TRUE(check_level(map, demo).ok);
}

}  // namespace
}  // namespace petrica::levels
