// What every stage of the game promises a player: on normal and hard a full
// level with enemies, stars to find, power items and a secret that is more
// than a hidden block; on easy fewer enemies but never an empty walk, and a
// world that grows from its first stage to its fourth; more enemies and
// longer runs from easy to hard; a band at the top of the screen left to the
// HUD; a painted background from the start; secrets of several kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "rules/map_codes.h"
#include "level_text.h"
#include "rules/tile_catalogue.h"
#include "stage/stage_table.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kLevels = fs::path(PETRICA_SOURCE_DIR) / "content" / "levels";
const fs::path kReplays = fs::path(PETRICA_SOURCE_DIR) / "content" / "replays";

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

// ---- Every map, by difficulty, world and stage ----

const char* const kDifficultyWords[] = {"easy", "normal", "hard"};

struct MapCase {
  int difficulty;  // 0 easy, 1 normal, 2 hard
  int world;       // 1..4
  int stage;       // 1..5
  std::string file() const {
    return "map" + std::to_string(difficulty + 1) + std::to_string(world) + std::to_string(stage);
  }
  int stage_index() const { return (world - 1) * kStagesPerWorld + stage; }
};

std::optional<FmfMap> compiled(const MapCase& c) {
  auto level = compile_level(kLevels / (c.file() + ".txt"));
  if (!level.map) {
    ADD_FAILURE() << c.file() << ": " << level.errors.front().text();
    return std::nullopt;
  }
  return std::move(*level.map);
}

// A player standing on a cell of this class has a floor under its feet.
bool is_floor(std::uint8_t terrain) {
  switch (tile_info(terrain).cls) {
    case TileClass::empty:
    case TileClass::translucent_deco:
    case TileClass::water:
    case TileClass::decoration:
    case TileClass::damaging:
    case TileClass::poison:
    case TileClass::splash:
    case TileClass::scenery:
      return false;
    default:
      return true;
  }
}

// The top of the screen is the HUD's: the stage label, the hearts and the
// STAR bar cover rows 0 and 1 of a map one screen tall, so nothing there may
// be a thing the player has to see or reach. On every map the goal flag must
// stand clear of the band when the camera rests on a player at the flag.
constexpr int kScreenRows = 15;
constexpr int kHudRows = 2;
constexpr int kGoalFlagRise = 288;  // px: the flag picture's top above its cell

// The screen y of the top of a flag placed in `row`, the camera resting on
// a player who stands on the floor under it (the player's top at screen
// y 240, unless the map's edge holds the camera back).
int goal_flag_top_on_screen(int row, int map_rows) {
  const int player_y = 32 * (row + 1) - 64;
  const int offset_y = std::clamp(240 - player_y, 480 - 32 * map_rows, 0);
  return 32 * row - kGoalFlagRise + offset_y;
}

std::vector<std::string> hud_band_faults(const FmfMap& m) {
  std::vector<std::string> out;
  auto at = [](int x, int y) { return " at column " + std::to_string(x) + ", row " + std::to_string(y); };
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto t = m.at(FmfLayer::terrain, x, y);
      const auto o = m.at(FmfLayer::objects, x, y);
      if (o == object::kGoal && goal_flag_top_on_screen(y, m.height) < kHudRows * 32) {
        out.push_back("the goal flag's top" + at(x, y));
      }
      if (y >= kHudRows || m.height != kScreenRows) continue;  // taller maps scroll the band away
      if (o != 0 && o != object::kPlayerStart) {
        out.push_back(code_name(MapLayer::objects, o).value_or("object " + std::to_string(o)) + at(x, y));
      }
      const TileClass k = tile_info(t).cls;
      if (k == TileClass::power_block || k == TileClass::star_block) out.push_back("a block" + at(x, y));
      // A floor's top in the band: a floored cell of row 1 open above.
      if (y == 1 && is_floor(t) && !is_floor(m.at(FmfLayer::terrain, x, 0))) out.push_back("a floor" + at(x, y));
    }
  }
  // Standing on row 2 puts the player's body in the band.
  for (int x = 0; x < m.width && m.height == kScreenRows; ++x) {
    if (is_floor(m.at(FmfLayer::terrain, x, kHudRows)) && !is_floor(m.at(FmfLayer::terrain, x, kHudRows - 1))) {
      out.push_back("a floor" + at(x, kHudRows));
    }
  }
  return out;
}

class EveryStage : public ::testing::TestWithParam<std::string> {
 protected:
  MapCase at(int difficulty) const {
    return {difficulty, GetParam()[0] - '0', GetParam()[2] - '0'};
  }
};

std::vector<std::string> every_stage() {
  std::vector<std::string> out;
  for (int w = 1; w <= 4; ++w)
    for (int s = 1; s <= 5; ++s) out.push_back(std::to_string(w) + "_" + std::to_string(s));
  return out;
}

TEST_P(EveryStage, TheHudBandHoldsNothingThePlayerNeeds) {
  for (int d = 0; d < kDifficultyCount; ++d) {
    const MapCase c = at(d);
    const auto m = compiled(c);
    if (!m) continue;
    for (const std::string& fault : hud_band_faults(*m)) ADD_FAILURE() << c.file() << ": " << fault << " is under the HUD";
  }
}

// The markers of cells within `reach` cells (both ways) of the start.
std::set<int> markers_near_start(const FmfMap& m, int reach) {
  std::set<int> out;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      if (m.at(FmfLayer::objects, x, y) != object::kPlayerStart) continue;
      for (int yy = std::max(0, y - reach); yy <= std::min(m.height - 1, y + reach); ++yy) {
        for (int xx = std::max(0, x - reach); xx <= std::min(m.width - 1, x + reach); ++xx) {
          out.insert(m.at(FmfLayer::markers, xx, yy));
        }
      }
    }
  }
  return out;
}

constexpr int kZoneBackgroundFirst = 6;  // marker zone_bg0; zone_bg1..9 paint a picture
constexpr int kStartReach = 3;           // cells

// A stage whose table gives no picture starts beside a pipe with a zone
// marker over it: the picture is shown from the pipe's exit on, and the
// start room around the pipe is built of tiles.
TEST_P(EveryStage, APaintedBackgroundFromTheStart) {
  const MapCase first = at(0);
  if (stage_entry(first.stage_index()).background != 0) return;
  for (int d = 0; d < kDifficultyCount; ++d) {
    const MapCase c = at(d);
    const auto m = compiled(c);
    if (!m) continue;
    const std::set<int> near = markers_near_start(*m, kStartReach);
    bool zone = false;
    bool pipe = false;
    for (int k : near) {
      zone = zone || (k > kZoneBackgroundFirst && k < kZoneBackgroundFirst + 10);
      pipe = pipe || (k >= marker::kWarpEntryFirst && k < marker::kWarpExitFirst);
    }
    EXPECT_TRUE(zone && pipe) << c.file() << ": the table gives no background, and no pipe with a zone-background "
                              << "marker is within " << kStartReach << " cells of the start";
  }
}

// The frames of a replay's run, from its header; -1 when it has none.
long replay_frames(const std::string& file) {
  std::ifstream in(kReplays / (file + ".txt"));
  const std::string words = "# Frames: ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(words, 0) == 0) return std::atol(line.c_str() + words.size());
  }
  return -1;
}

TEST_P(EveryStage, HarderRunsAreNeverShorter) {
  long previous = -1;
  for (int d = 0; d < kDifficultyCount; ++d) {
    const MapCase c = at(d);
    const long frames = replay_frames(c.file());
    ASSERT_GE(frames, 0) << c.file() << ": no replay with its frames";
    if (d > 0) {
      EXPECT_GE(frames, previous) << c.file() << ": its replay takes " << frames << " frames, "
                                  << kDifficultyWords[d - 1] << " takes " << previous;
    }
    previous = frames;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStage, ::testing::ValuesIn(every_stage()),
                         [](const auto& info) { return "stage_" + info.param; });

// ---- Secrets ----

enum class Secret { hidden_star_block, pipe_to_elsewhere, wall_fireballs_open };

std::set<Secret> secrets_of(const FmfMap& m) {
  std::set<Secret> out;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto t = m.at(FmfLayer::terrain, x, y);
      const auto k = m.at(FmfLayer::markers, x, y);
      if (t >= 109 && t <= 111) out.insert(Secret::hidden_star_block);
      if (t == tile::kBreakable) out.insert(Secret::wall_fireballs_open);
      if (k >= marker::kWarpEntryFirst && k < marker::kWarpExitFirst) out.insert(Secret::pipe_to_elsewhere);
    }
  }
  return out;
}

class WorldSecrets : public ::testing::TestWithParam<int> {};

// A world hides its secrets in at least three ways: hidden star blocks, rooms
// behind pipes and walls that fireballs melt.
TEST_P(WorldSecrets, AWorldHidesThingsInThreeWays) {
  std::set<Secret> kinds;
  for (int d = 0; d < kDifficultyCount; ++d) {
    for (int s = 1; s <= kStagesPerWorld; ++s) {
      const auto m = compiled({d, GetParam(), s});
      if (m) {
        const auto found = secrets_of(*m);
        kinds.insert(found.begin(), found.end());
      }
    }
  }
  EXPECT_TRUE(kinds.count(Secret::hidden_star_block)) << "world " << GetParam() << " has no hidden star block";
  EXPECT_TRUE(kinds.count(Secret::pipe_to_elsewhere)) << "world " << GetParam() << " has no pipe to a room elsewhere";
  EXPECT_TRUE(kinds.count(Secret::wall_fireballs_open)) << "world " << GetParam() << " has no wall that fireballs open";
}

// Every normal and hard stage hides more than a star block.
TEST_P(WorldSecrets, NormalAndHardStagesHideMoreThanAStarBlock) {
  for (int d : {1, 2}) {
    for (int s = 1; s < kStagesPerWorld; ++s) {
      const MapCase c{d, GetParam(), s};
      const auto m = compiled(c);
      if (!m) continue;
      const auto found = secrets_of(*m);
      EXPECT_TRUE(found.count(Secret::pipe_to_elsewhere) || found.count(Secret::wall_fireballs_open))
          << c.file() << ": its only secrets are hidden star blocks";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldSecrets, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "world_" + std::to_string(info.param); });

// ---- The easy curve ----

// How much a stage asks of a player: its enemies, its gaps (runs of columns
// with nothing to stand on from top to bottom) and the kinds of mechanics it
// uses (lifts, springs, belts, switch blocks, timed blocks, fading ledges,
// pipes, water, spikes, melting walls, poison or sea).
struct Demands {
  int enemies = 0;
  int gaps = 0;
  int mechanics = 0;
  int total() const { return enemies + gaps + mechanics; }
};

Demands demands_of(const FmfMap& m) {
  Demands d;
  std::set<std::string> kinds;
  bool in_gap = false;
  for (int x = 0; x < m.width; ++x) {
    bool floor = false;
    for (int y = 0; y < m.height; ++y) floor = floor || is_floor(m.at(FmfLayer::terrain, x, y));
    if (!floor && !in_gap) ++d.gaps;
    in_gap = !floor;
  }
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto t = m.at(FmfLayer::terrain, x, y);
      const auto o = m.at(FmfLayer::objects, x, y);
      const auto k = m.at(FmfLayer::markers, x, y);
      if (o >= 1 && o <= 8) ++d.enemies;
      if (o >= object::kLiftFirst && o <= object::kLiftLast) kinds.insert("lift");
      if (k == marker::kSpring) kinds.insert("spring");
      if (k >= marker::kWarpEntryFirst && k < marker::kWarpExitFirst) kinds.insert("pipe");
      switch (tile_info(t).cls) {
        case TileClass::conveyor: kinds.insert("belt"); break;
        case TileClass::toggle_block_a: case TileClass::toggle_block_b: case TileClass::toggle_switch:
          kinds.insert("toggle"); break;
        case TileClass::count_switch: case TileClass::timed_block: kinds.insert("timed"); break;
        case TileClass::fading_a: case TileClass::fading_b: kinds.insert("fading"); break;
        case TileClass::water: kinds.insert("water"); break;
        case TileClass::damaging: kinds.insert("spikes"); break;
        case TileClass::poison: case TileClass::splash: kinds.insert("hazard"); break;
        case TileClass::breakable: kinds.insert("melting wall"); break;
        default: break;
      }
    }
  }
  d.mechanics = static_cast<int>(kinds.size());
  return d;
}

class EasyCurve : public ::testing::TestWithParam<int> {};

// On easy a world grows from its first stage to its fourth: never fewer
// enemies, gaps and mechanics taken together than the stage before.
TEST_P(EasyCurve, EasyGrowsFromTheFirstStageToTheFourth) {
  int previous = 0;
  for (int s = 1; s < kStagesPerWorld; ++s) {
    const MapCase c{0, GetParam(), s};
    const auto m = compiled(c);
    if (!m) continue;
    const Demands d = demands_of(*m);
    EXPECT_GE(d.total(), previous) << c.file() << " asks less than the stage before: " << d.enemies << " enemies, "
                                   << d.gaps << " gaps, " << d.mechanics << " kinds of mechanics against "
                                   << previous << " in all";
    previous = d.total();
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, EasyCurve, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "world_" + std::to_string(info.param); });

TEST(StageDesignCounts, DemandsCountEnemiesGapsAndKindsOfMechanics) {
  FmfMap m = FmfMap::blank(8, 3);
  for (int x = 0; x < 8; ++x) m.set(FmfLayer::terrain, x, 2, 25);  // a floor
  m.set(FmfLayer::terrain, 2, 2, 0);                                 // a gap of one column
  m.set(FmfLayer::terrain, 5, 2, 13);                                // a gap of poison
  m.set(FmfLayer::terrain, 6, 2, 14);                                // ... two columns wide
  m.set(FmfLayer::objects, 0, 1, object::kPatroller);                                 // a patroller
  m.set(FmfLayer::objects, 1, 1, object::kSmallLiftLeft);                                // a lift
  m.set(FmfLayer::objects, 3, 0, object::kLargeLiftLeft);                                // another lift: the same kind
  m.set(FmfLayer::terrain, 4, 1, 97);                                // a belt
  const Demands d = demands_of(m);
  EXPECT_EQ(d.enemies, 1);
  EXPECT_EQ(d.gaps, 2);
  EXPECT_EQ(d.mechanics, 3);  // lift, belt, poison
}

TEST(StageDesignCounts, TheHudBandFaultsNameWhatIsThere) {
  FmfMap m = FmfMap::blank(6, kScreenRows);
  m.set(FmfLayer::objects, 0, 0, object::kStar);   // a star in the band
  m.set(FmfLayer::terrain, 1, 1, 25);   // a floor in row 1, open above
  m.set(FmfLayer::terrain, 2, 0, 25);   // a wall from the top down: not a floor
  m.set(FmfLayer::terrain, 2, 1, 28);
  m.set(FmfLayer::terrain, 2, 2, 28);
  m.set(FmfLayer::terrain, 3, 2, 25);   // a floor in row 2: the player would stand in the band
  m.set(FmfLayer::objects, 4, 10, object::kGoal);  // the flag's top at row 1
  m.set(FmfLayer::objects, 5, 11, object::kGoal);  // at row 2: clear (the later flag is the game's)
  m.set(FmfLayer::objects, 4, 12, object::kPlayerStart);
  const auto faults = hud_band_faults(m);
  const std::vector<std::string> want = {"star at column 0, row 0", "a floor at column 1, row 1",
                                         "the goal flag's top at column 4, row 10", "a floor at column 3, row 2"};
  EXPECT_EQ(faults, want);
  FmfMap tall = FmfMap::blank(6, kScreenRows + 2);
  tall.set(FmfLayer::objects, 0, 0, object::kStar);            // a star at the top of a map that scrolls
  tall.set(FmfLayer::objects, 1, 12, object::kGoal);  // the camera can sink only two rows: the top at row 1
  EXPECT_EQ(hud_band_faults(tall), std::vector<std::string>{"the goal flag's top at column 1, row 12"});
  tall.set(FmfLayer::objects, 1, 12, 0);
  tall.set(FmfLayer::objects, 1, 13, object::kGoal);
  EXPECT_TRUE(hud_band_faults(tall).empty());
}

TEST(StageDesignCounts, CountsWhatAMapHolds) {
  FmfMap m = FmfMap::blank(4, 2);
  m.set(FmfLayer::objects, 0, 0, object::kPatroller);      // a patroller
  m.set(FmfLayer::objects, 1, 0, object::kBurstFloater);      // a burst floater
  m.set(FmfLayer::objects, 2, 0, object::kMole);      // the mole is not an ordinary enemy
  m.set(FmfLayer::objects, 3, 0, object::kStar);     // a star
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
