// Every stage map of the game compiles and can be finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level_check.h"
#include "rules/map_codes.h"
#include "level_text.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kLevels = fs::path(PETRICA_SOURCE_DIR) / "content" / "levels";

// The digits are difficulty, world and stage, in that order. Three loops of 3, 4 and 5 give 60
// names from map111 to map345, 62 with the two fixed ones. The boss test reads world and stage
// back from characters 4 and 5, so the order must stay.
std::vector<std::string> map_names() {
  std::vector<std::string> names = {"map000", "demomap"};
  for (int d = 1; d <= 3; ++d)
    for (int w = 1; w <= 4; ++w)
      for (int s = 1; s <= 5; ++s) names.push_back("map" + std::to_string(d * 100 + w * 10 + s));
  return names;
}

class ContentMap : public ::testing::TestWithParam<std::string> {};

TEST_P(ContentMap, CompilesAndCanBeFinished) {
  const std::string& name = GetParam();
  const auto compiled = compile_level(kLevels / (name + ".txt"));
  // The streamed text is evaluated only on failure, so errors.front() is not touched for a map
  // that compiled.
  ASSERT_TRUE(compiled.map.has_value()) << compiled.errors.front().text();
  const auto result = check_level(*compiled.map, options_for_map_name(name));
  EXPECT_TRUE(result.ok) << name << ": " << result.message;
}

TEST_P(ContentMap, BossStagesHaveTheirBossAndOtherStagesAGoal) {
  const std::string& name = GetParam();
  const auto compiled = compile_level(kLevels / (name + ".txt"));
  ASSERT_TRUE(compiled.map.has_value());
  const FmfMap& m = *compiled.map;
  int goals = 0, bosses = 0, boss_code = 0;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const auto o = m.at(FmfLayer::objects, x, y);
      goals += o == object::kGoal;
      if (o >= object::kBossFirst && o <= object::kBossLast) {
        ++bosses;
        // Keeps the last boss met, which is the only one when bosses is 1.
        boss_code = o;
      }
    }
  // demomap has seven characters, so the length test rules it out; map215 ends in 5 and counts as
  // a boss stage.
  const bool boss_stage = name.size() == 6 && name[5] == '5' && name != "map000";
  if (boss_stage) {
    EXPECT_EQ(goals, 0);
    EXPECT_EQ(bosses, 1);
    // For map235 the world digit gives '3' - '1' = 2, so the code two after kBossFirst is
    // expected.
    EXPECT_EQ(boss_code, object::kBossFirst + (name[4] - '1'));  // world 1 the mole ... world 4 the witch
  } else {
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(bosses, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(AllMaps, ContentMap, ::testing::ValuesIn(map_names()),
                         [](const auto& info) { return info.param; });

// The witch is hurt by fireballs only, and in space the air runs out without
// the suit: those power items must be within reach.
TEST(ContentMaps, NeededPowerItemsCanBeHad) {
  for (const char* difficulty : {"1", "2", "3"}) {
    // Each pair joins the last two name digits to a block code: difficulty 2 with "45" searches
    // map245 for 92.
    for (const auto& [stage, item] : {std::pair{"45", 92}, std::pair{"44", 94}}) {
      const std::string name = std::string("map") + difficulty + stage;
      const auto compiled = compile_level(kLevels / (name + ".txt"));
      ASSERT_TRUE(compiled.map.has_value()) << name;
      auto options = options_for_map_name(name);
      // Set on top of the options for the name, so the other settings stay those of the stage.
      options.power_item_block = static_cast<std::uint8_t>(item);
      const auto result = check_level(*compiled.map, options);
      EXPECT_TRUE(result.ok) << name << ": " << result.message;
    }
  }
}

}  // namespace
}  // namespace petrica::levels
