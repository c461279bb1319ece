// What every stage of the game promises a player: on normal and hard a full
// level with enemies, stars to find, power items and a secret; on easy fewer
// enemies but never an empty walk; and more enemies from easy to hard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rules/map_codes.h"
#include "level_text.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kLevels = fs::path(PETRICA_SOURCE_DIR) / "content" / "levels";

constexpr int kFullLevelCells = 2700;
constexpr int kFullLevelEnemies = 10;
constexpr int kFullLevelStars = 20;

// What a map holds, counted from its layers.
struct StageContents {
  int cells = 0;
  int enemies = 0;
  int stars = 0;        // placed stars and what the star blocks give, hidden ones too
  int power_blocks = 0;
  int secrets = 0;      // hidden star blocks and pipes that lead elsewhere
};

StageContents count_contents(const FmfMap& m) {
  StageContents c;
  c.cells = m.width * m.height;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto t = m.at(FmfLayer::terrain, x, y);
      const auto o = m.at(FmfLayer::objects, x, y);
      const auto k = m.at(FmfLayer::markers, x, y);
      if (o >= 1 && o <= 8) ++c.enemies;
      if (o == 22) ++c.stars;
      switch (t) {
        case 106: case 109: c.stars += 6; break;
        case 107: case 110: c.stars += 20; break;
        case 108: case 111: c.stars += 40; break;
        default: break;
      }
      if (t >= 92 && t <= 95) ++c.power_blocks;
      if (t >= 109 && t <= 111) ++c.secrets;
      if (k >= marker::kWarpEntryFirst && k < marker::kWarpExitFirst) ++c.secrets;
    }
  }
  return c;
}

StageContents contents_of(const std::string& name) {
  const auto compiled = compile_level(kLevels / (name + ".txt"));
  if (!compiled.map) {
    ADD_FAILURE() << name << ": " << compiled.errors.front().text();
    return {};
  }
  return count_contents(*compiled.map);
}

// The ordinary stages (not the bosses'), named like "2_3" for world 2 stage 3.
std::vector<std::string> ordinary_stages() {
  std::vector<std::string> out;
  for (int w = 1; w <= 4; ++w)
    for (int s = 1; s <= 4; ++s) out.push_back(std::to_string(w) + "_" + std::to_string(s));
  return out;
}

std::string map_name(int difficulty_digit, const std::string& stage) {
  return "map" + std::to_string(difficulty_digit) + stage.substr(0, 1) + stage.substr(2, 1);
}

class StageDesign : public ::testing::TestWithParam<std::string> {};

TEST_P(StageDesign, NormalAndHardAreFullLevels) {
  for (int d : {2, 3}) {
    const std::string name = map_name(d, GetParam());
    const StageContents c = contents_of(name);
    EXPECT_GE(c.cells, kFullLevelCells) << name;
    EXPECT_GE(c.enemies, kFullLevelEnemies) << name;
    EXPECT_GE(c.stars, kFullLevelStars) << name;
    EXPECT_GE(c.power_blocks, 1) << name;
    EXPECT_GE(c.secrets, 1) << name << " has no hidden star block or pipe to elsewhere";
  }
}

TEST_P(StageDesign, EasyIsGentlerButNotEmpty) {
  const std::string name = map_name(1, GetParam());
  const StageContents c = contents_of(name);
  EXPECT_GE(c.enemies, 1) << name;
  EXPECT_GE(c.stars, 1) << name;
  EXPECT_GE(c.power_blocks, 1) << name;
}

TEST_P(StageDesign, EnemiesDoNotThinOutFromEasyToHard) {
  const int easy = contents_of(map_name(1, GetParam())).enemies;
  const int normal = contents_of(map_name(2, GetParam())).enemies;
  const int hard = contents_of(map_name(3, GetParam())).enemies;
  EXPECT_LE(easy, normal) << "stage " << GetParam();
  EXPECT_LE(normal, hard) << "stage " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Stages, StageDesign, ::testing::ValuesIn(ordinary_stages()),
                         [](const auto& info) { return "stage_" + info.param; });

TEST(StageDesignCounts, CountsWhatAMapHolds) {
  FmfMap m = FmfMap::blank(4, 2);
  m.set(FmfLayer::objects, 0, 0, 1);      // a patroller
  m.set(FmfLayer::objects, 1, 0, 8);      // a burst floater
  m.set(FmfLayer::objects, 2, 0, 9);      // the mole is not an ordinary enemy
  m.set(FmfLayer::objects, 3, 0, 22);     // a star
  m.set(FmfLayer::terrain, 0, 1, 107);    // 20 stars
  m.set(FmfLayer::terrain, 1, 1, 111);    // 40 hidden stars: a secret
  m.set(FmfLayer::terrain, 2, 1, 92);     // the fire block
  m.set(FmfLayer::markers, 3, 1, marker::kWarpEntryFirst + 2);  // a pipe to elsewhere
  const StageContents c = count_contents(m);
  EXPECT_EQ(c.cells, 8);
  EXPECT_EQ(c.enemies, 2);
  EXPECT_EQ(c.stars, 61);
  EXPECT_EQ(c.power_blocks, 1);
  EXPECT_EQ(c.secrets, 2);
}

}  // namespace
}  // namespace petrica::levels
