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
#include <functional>
#include <map>
#include <tuple>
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

// The band is rows 0 and 1 of a map one screen tall; a taller map shows
// them at the top of the screen too, whenever the camera rests against the
// map's top edge (`every_height`: the crafted stages keep the band clear on
// every map).
std::vector<std::string> hud_band_faults(const FmfMap& m, bool every_height = false) {
  std::vector<std::string> out;
  auto at = [](int x, int y) { return " at column " + std::to_string(x) + ", row " + std::to_string(y); };
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto t = m.at(FmfLayer::terrain, x, y);
      const auto o = m.at(FmfLayer::objects, x, y);
      if (o == object::kGoal && goal_flag_top_on_screen(y, m.height) < kHudRows * 32) {
        out.push_back("the goal flag's top" + at(x, y));
      }
      if (y >= kHudRows || (m.height != kScreenRows && !every_height)) continue;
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
  for (int x = 0; x < m.width && (m.height == kScreenRows || every_height); ++x) {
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


// ---- Crafted stages ----
//
// What a stage built as one idea taught, developed and tested must show in
// its map: walkers that turn on solid ground (never walking over poison,
// lava or the void), secrets of two kinds on normal and hard that nothing
// gives away from outside (a bonus room never in view of the stage, walls
// that open, blocks that are not there until bumped), no two bonus rooms
// alike, and nothing in the HUD's band even on maps taller than a screen.

// The stages built to these rules ("world_stage"); the others join them as
// they are remade.
const std::vector<std::string> kCraftedStages = {"1_1", "1_2", "1_3", "1_4", "1_5", "2_1"};

bool hurts(std::uint8_t terrain) {
  const TileClass k = tile_info(terrain).cls;
  return k == TileClass::damaging || k == TileClass::poison || k == TileClass::splash;
}

std::string cell_text(int x, int y) { return "column " + std::to_string(x) + ", row " + std::to_string(y); }

// Where a marker-guided walker (the turtle, the fish, the binder) goes: it
// moves in a straight line, turned only by markers, so every cell of a
// sideways stretch needs ground under it, out of the water; where there is
// none it walks on poison, lava or the void. A walker that never comes back
// walks off the map. Up and down stretches are flights and need nothing.
std::vector<std::string> guided_walker_faults(const FmfMap& m, int x, int y) {
  std::vector<std::string> out;
  enum { right, left, down, up };
  int dir = right;
  std::set<std::tuple<int, int, int>> seen;
  while (true) {
    if (x < 0 || y < 0 || x >= m.width || y >= m.height) {
      out.push_back("walks off the map");
      return out;
    }
    switch (m.at(FmfLayer::markers, x, y)) {
      case 1: dir = left; break;
      case 2: dir = right; break;
      case 3: dir = up; break;
      case 4: dir = down; break;
      case marker::kStop: return out;
      default: break;
    }
    if (!seen.insert({x, y, dir}).second) return out;  // round and round
    const bool sideways = dir == right || dir == left;
    const bool swimming = tile_info(m.at(FmfLayer::terrain, x, y)).cls == TileClass::water;
    if (sideways && !swimming) {
      const std::uint8_t below = y + 1 < m.height ? m.at(FmfLayer::terrain, x, y + 1) : 0;
      if (hurts(below)) out.push_back("walks on a hazard at " + cell_text(x, y + 1));
      else if (!is_floor(below)) out.push_back("walks on the void at " + cell_text(x, y + 1));
    }
    x += dir == right ? 1 : dir == left ? -1 : 0;
    y += dir == down ? 1 : dir == up ? -1 : 0;
  }
}

// The shell walker falls and walks on whatever stops enemies, turning at
// walls: it must stand on ground that does not hurt, and never fall out of
// the map.
std::vector<std::string> shell_walker_faults(const FmfMap& m, int x, int y) {
  std::vector<std::string> out;
  int dir = 1;
  std::set<std::tuple<int, int, int>> seen;
  auto solid = [&](int cx, int cy) {
    return cx < 0 || cx >= m.width || (cy >= 0 && cy < m.height && is_enemy_wall(m.at(FmfLayer::terrain, cx, cy)));
  };
  while (seen.insert({x, y, dir}).second) {
    while (y + 1 < m.height && !solid(x, y + 1)) ++y;  // falls
    if (y + 1 >= m.height) {
      out.push_back("falls out of the map at " + cell_text(x, y));
      return out;
    }
    if (hurts(m.at(FmfLayer::terrain, x, y + 1))) out.push_back("walks on a hazard at " + cell_text(x, y + 1));
    if (solid(x + dir, y)) dir = -dir;
    else x += dir;
  }
  return out;
}

std::vector<std::string> walker_faults(const FmfMap& m) {
  std::vector<std::string> out;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto o = m.at(FmfLayer::objects, x, y);
      std::vector<std::string> found;
      if (o == 1 || o == 4 || o == 5) found = guided_walker_faults(m, x, y);
      if (o == 3) found = shell_walker_faults(m, x, y);
      // The first cell of each kind of fault says enough.
      const std::string who = code_name(MapLayer::objects, o).value_or("?") + " from " + cell_text(x, y) + " ";
      std::set<std::string> said;
      for (const std::string& f : found) {
        if (said.insert(f.substr(0, f.find(" at "))).second) out.push_back(who + f);
      }
    }
  }
  return out;
}

// ---- Places the player can be, and the rooms off the way ----

// Cells the player's body can pass: open air, water, hazards, ledges that
// are landed on from above, switch blocks that come and go, and walls that
// let the player through.
bool passable(const FmfMap& m, int x, int y) {
  const auto t = m.at(FmfLayer::terrain, x, y);
  switch (tile_info(t).cls) {
    case TileClass::landing_only: case TileClass::fading_a: case TileClass::fading_b:
    case TileClass::toggle_block_a: case TileClass::toggle_block_b: case TileClass::timed_block:
      return true;
    case TileClass::plain_solid:
      return m.at(FmfLayer::markers, x, y) == marker::kPassable;
    default:
      return !is_floor(t);
  }
}

// The map cut into regions joined by open cells; the pipes join regions as
// the warps lead.
struct Regions {
  std::vector<int> of;  // region of each cell, -1 for a wall
  int count = 0;
  std::vector<std::set<int>> warps_to;  // the regions each region's warp entries lead to
  int region(const FmfMap& m, int x, int y) const { return of[static_cast<size_t>(y * m.width + x)]; }
};

Regions regions_of(const FmfMap& m) {
  Regions r;
  r.of.assign(static_cast<size_t>(m.width * m.height), -1);
  for (int y0 = 0; y0 < m.height; ++y0) {
    for (int x0 = 0; x0 < m.width; ++x0) {
      if (r.region(m, x0, y0) >= 0 || !passable(m, x0, y0)) continue;
      std::vector<std::pair<int, int>> todo = {{x0, y0}};
      r.of[static_cast<size_t>(y0 * m.width + x0)] = r.count;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height) continue;
          auto& cell = r.of[static_cast<size_t>(ny * m.width + nx)];
          if (cell >= 0 || !passable(m, nx, ny)) continue;
          cell = r.count;
          todo.push_back({nx, ny});
        }
      }
      ++r.count;
    }
  }
  // Each warp exit's region: its own cell, else the nearest open one around it.
  std::vector<int> exit_region(8, -1);
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto k = m.at(FmfLayer::markers, x, y);
      if (k < marker::kWarpExitFirst || k > marker::kWarpExitLast) continue;
      for (const auto& [dx, dy] : {std::pair{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0, 2}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height || r.region(m, nx, ny) < 0) continue;
        exit_region[static_cast<size_t>(k - marker::kWarpExitFirst)] = r.region(m, nx, ny);
        break;
      }
    }
  }
  r.warps_to.assign(static_cast<size_t>(r.count), {});
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto k = m.at(FmfLayer::markers, x, y);
      if (k < marker::kWarpEntryFirst || k > marker::kWarpEntryLast || r.region(m, x, y) < 0) continue;
      const int to = exit_region[static_cast<size_t>(k - marker::kWarpEntryFirst)];
      if (to >= 0) r.warps_to[static_cast<size_t>(r.region(m, x, y))].insert(to);
    }
  }
  return r;
}

std::optional<std::pair<int, int>> find_object(const FmfMap& m, bool (*wanted)(std::uint8_t)) {
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (wanted(m.at(FmfLayer::objects, x, y))) return std::pair{x, y};
  return std::nullopt;
}

// The way through a stage and the rooms off it: the regions on some path of
// warps from the start to the goal (or the boss) are the stage; any other
// region a warp leads to is a bonus room.
struct Layout {
  Regions regions;
  std::set<int> stage;
  std::set<int> rooms;
  int goal_column = -1;  // the player goes no further right in the goal's region
  int goal_region = -1;
};

Layout layout_of(const FmfMap& m) {
  Layout l;
  l.regions = regions_of(m);
  const auto start = find_object(m, [](std::uint8_t o) { return o == object::kPlayerStart; });
  const auto goal = find_object(m, [](std::uint8_t o) {
    return o == object::kGoal || (o >= object::kBossFirst && o <= object::kBossLast);
  });
  if (!start || !goal) return l;
  // A boss sleeps in the ground: its region is the open cell over it.
  auto region_at_or_over = [&](std::pair<int, int> cell) {
    for (int y = cell.second; y >= 0; --y) {
      if (l.regions.region(m, cell.first, y) >= 0) return l.regions.region(m, cell.first, y);
    }
    return -1;
  };
  const int from = l.regions.region(m, start->first, start->second);
  l.goal_region = region_at_or_over(*goal);
  if (m.at(FmfLayer::objects, goal->first, goal->second) == object::kGoal) l.goal_column = goal->first;
  if (from < 0) return l;
  std::vector<int> path = {from};
  std::set<int> reached = {from};
  // Every simple path of warps from the start: small graphs, a few regions.
  std::function<void(int)> walk = [&](int at) {
    if (at == l.goal_region) l.stage.insert(path.begin(), path.end());
    for (int next : l.regions.warps_to[static_cast<size_t>(at)]) {
      reached.insert(next);
      if (std::find(path.begin(), path.end(), next) != path.end()) continue;
      path.push_back(next);
      walk(next);
      path.pop_back();
    }
  };
  walk(from);
  for (int r : reached)
    if (!l.stage.count(r)) l.rooms.insert(r);
  return l;
}

struct Box {
  int x0, y0, x1, y1;  // cells, inclusive
  bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// What the screen shows (with a cell to spare for the camera's lag) when
// the player's lower half is in cell (x, y): the camera puts the body's top
// at the middle of the screen, held inside the map.
Box view_from(const FmfMap& m, int x, int y) {
  const int ox = std::clamp(304 - 32 * x, 640 - 32 * m.width, 0);
  const int oy = std::clamp(240 - 32 * (y - 1), 480 - 32 * m.height, 0);
  return {-ox / 32 - 1, -oy / 32 - 1, (-ox + 639) / 32 + 1, (-oy + 479) / 32 + 1};
}

// The bonus rooms' boxes, their walls included.
std::vector<Box> room_boxes(const FmfMap& m, const Layout& l) {
  std::vector<Box> out;
  for (int room : l.rooms) {
    Box b{m.width, m.height, -1, -1};
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x)
        if (l.regions.region(m, x, y) == room) b = {std::min(b.x0, x - 1), std::min(b.y0, y - 1), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
    out.push_back(b);
  }
  return out;
}

// A cell of the stage the player can be in: in water, or within a jump of
// ground below (the open sky high over a stage is never visited).
bool player_can_be_at(const FmfMap& m, const Layout& l, int x, int y) {
  const int r = l.regions.region(m, x, y);
  if (!l.stage.count(r)) return false;
  if (r == l.goal_region && l.goal_column >= 0 && x > l.goal_column + 1) return false;
  if (tile_info(m.at(FmfLayer::terrain, x, y)).cls == TileClass::water) return true;
  for (int k = 1; k <= 6 && y + k < m.height; ++k)
    if (!passable(m, x, y + k)) return true;
  return false;
}

// The bonus rooms the player can see from the stage, by their box.
std::vector<std::string> rooms_in_view(const FmfMap& m) {
  const Layout l = layout_of(m);
  std::vector<std::string> out;
  for (const Box& room : room_boxes(m, l)) {
    bool seen = false;
    for (int y = 0; y < m.height && !seen; ++y)
      for (int x = 0; x < m.width && !seen; ++x)
        if (player_can_be_at(m, l, x, y) && view_from(m, x, y).meets(room)) {
          out.push_back("the bonus room at " + cell_text(room.x0, room.y0) + " is in view from " + cell_text(x, y));
          seen = true;
        }
  }
  return out;
}

// The pictures of a map's bonus rooms, each its box's terrain and objects.
std::vector<std::string> room_pictures(const FmfMap& m) {
  std::vector<std::string> out;
  const Layout l = layout_of(m);
  for (const Box& b : room_boxes(m, l)) {
    std::string picture;
    for (int y = std::max(0, b.y0); y <= std::min(m.height - 1, b.y1); ++y) {
      for (int x = std::max(0, b.x0); x <= std::min(m.width - 1, b.x1); ++x) {
        picture += static_cast<char>(m.at(FmfLayer::terrain, x, y));
        picture += static_cast<char>(m.at(FmfLayer::objects, x, y));
      }
      picture += '\n';
    }
    out.push_back(picture);
  }
  return out;
}

enum class SecretKind { hidden_star_block, bonus_room, wall_fireballs_open, wall_to_walk_through };

std::set<SecretKind> secret_kinds(const FmfMap& m) {
  std::set<SecretKind> out;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto t = m.at(FmfLayer::terrain, x, y);
      if (t >= 109 && t <= 111) out.insert(SecretKind::hidden_star_block);
      if (t == tile::kBreakable) out.insert(SecretKind::wall_fireballs_open);
      if (tile_info(t).cls == TileClass::plain_solid && m.at(FmfLayer::markers, x, y) == marker::kPassable)
        out.insert(SecretKind::wall_to_walk_through);
    }
  }
  if (!layout_of(m).rooms.empty()) out.insert(SecretKind::bonus_room);
  return out;
}

std::vector<std::string> crafted_stages() { return kCraftedStages; }

class CraftedStage : public EveryStage {};

TEST_P(CraftedStage, WalkersTurnOnSolidGround) {
  for (int d = 0; d < kDifficultyCount; ++d) {
    const MapCase c = at(d);
    const auto m = compiled(c);
    if (!m) continue;
    for (const std::string& fault : walker_faults(*m)) ADD_FAILURE() << c.file() << ": the " << fault;
  }
}

TEST_P(CraftedStage, TheHudBandIsClearOnMapsOfEveryHeight) {
  for (int d = 0; d < kDifficultyCount; ++d) {
    const MapCase c = at(d);
    const auto m = compiled(c);
    if (!m) continue;
    for (const std::string& fault : hud_band_faults(*m, true)) ADD_FAILURE() << c.file() << ": " << fault << " is under the HUD";
  }
}

TEST_P(CraftedStage, NormalAndHardHideSecretsOfTwoKinds) {
  for (int d : {1, 2}) {
    const MapCase c = at(d);
    const auto m = compiled(c);
    if (!m) continue;
    EXPECT_GE(secret_kinds(*m).size(), 2u) << c.file() << " hides fewer than two kinds of secret (hidden star "
                                           << "blocks, bonus rooms, walls that fireballs open, walls to walk through)";
  }
}

TEST_P(CraftedStage, NoBonusRoomIsInViewFromTheStage) {
  for (int d = 0; d < kDifficultyCount; ++d) {
    const MapCase c = at(d);
    const auto m = compiled(c);
    if (!m) continue;
    for (const std::string& fault : rooms_in_view(*m)) ADD_FAILURE() << c.file() << ": " << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, CraftedStage, ::testing::ValuesIn(crafted_stages()),
                         [](const auto& info) { return "stage_" + info.param; });

TEST(CraftedStages, NoTwoBonusRoomsAreAlike) {
  std::map<std::string, std::string> first_seen;
  for (int d = 0; d < kDifficultyCount; ++d) {
    for (const std::string& stage : kCraftedStages) {
      const MapCase c{d, stage[0] - '0', stage[2] - '0'};
      const auto m = compiled(c);
      if (!m) continue;
      for (const std::string& picture : room_pictures(*m)) {
        const auto [it, fresh] = first_seen.emplace(picture, c.file());
        EXPECT_TRUE(fresh) << c.file() << " has a bonus room just like one of " << it->second;
      }
    }
  }
}

// Small maps: a floor of grass with a swamp, a turtle and a shell walker.
TEST(CraftedStageChecks, WalkersOnHazardsAndTheVoidAreNamed) {
  FmfMap m = FmfMap::blank(8, 4);
  for (int x = 0; x < 8; ++x) m.set(FmfLayer::terrain, x, 3, 25);
  m.set(FmfLayer::terrain, 3, 3, 13);                    // poison under column 3
  m.set(FmfLayer::terrain, 5, 3, 0);                     // a hole under column 5
  m.set(FmfLayer::objects, 1, 2, 1);                     // a turtle at column 1 ...
  m.set(FmfLayer::markers, 6, 2, 1);                     // ... turned at column 6
  m.set(FmfLayer::markers, 0, 2, 2);                     // ... and at column 0
  EXPECT_EQ(walker_faults(m), (std::vector<std::string>{
                                  "patroller from column 1, row 2 walks on a hazard at column 3, row 3",
                                  "patroller from column 1, row 2 walks on the void at column 5, row 3"}));
  m.set(FmfLayer::terrain, 3, 3, 25);
  m.set(FmfLayer::terrain, 5, 3, 25);
  EXPECT_TRUE(walker_faults(m).empty());
  m.set(FmfLayer::markers, 6, 2, 0);                     // nothing turns it
  EXPECT_EQ(walker_faults(m), std::vector<std::string>{"patroller from column 1, row 2 walks off the map"});
  FmfMap shells = FmfMap::blank(6, 4);
  for (int x = 0; x < 6; ++x) shells.set(FmfLayer::terrain, x, 3, 25);
  shells.set(FmfLayer::terrain, 4, 3, 13);               // poison stops enemies: it walks on it
  shells.set(FmfLayer::objects, 1, 0, 3);                // falls to row 2 and walks between the edges
  EXPECT_EQ(walker_faults(shells), std::vector<std::string>{"shell_walker from column 1, row 0 walks on a hazard at column 4, row 3"});
}

// A stage of one screen with a room beside it: in view when near, not when
// a screen and more away; a room is told from the stage by the warps.
TEST(CraftedStageChecks, BonusRoomsAreToldFromTheStageAndSeenWhenNear) {
  auto stage_with_room_at = [](int room_x) {
    FmfMap m = FmfMap::blank(room_x + 6, 15);
    for (int x = 0; x < m.width; ++x) {
      m.set(FmfLayer::terrain, x, 14, 28);
      for (int y = 0; y < 15; ++y) {
        if (x >= room_x - 1) m.set(FmfLayer::terrain, x, y, 28);  // solid rock around the room
      }
    }
    for (int x = room_x; x < room_x + 4; ++x)
      for (int y = 10; y < 13; ++y) m.set(FmfLayer::terrain, x, y, 0);  // the room
    m.set(FmfLayer::objects, 1, 13, object::kPlayerStart);
    m.set(FmfLayer::objects, 8, 13, object::kGoal);
    m.set(FmfLayer::markers, 4, 13, marker::kWarpEntryFirst);      // a pipe down at column 4 ...
    m.set(FmfLayer::markers, room_x + 1, 11, marker::kWarpExitFirst);  // ... into the room
    m.set(FmfLayer::markers, room_x + 2, 12, marker::kWarpEntryFirst + 1);  // and back
    m.set(FmfLayer::markers, 5, 12, marker::kWarpExitFirst + 1);
    return m;
  };
  const FmfMap near = stage_with_room_at(14);
  const Layout l = layout_of(near);
  EXPECT_EQ(l.stage.size(), 1u);
  EXPECT_EQ(l.rooms.size(), 1u);
  EXPECT_EQ(secret_kinds(near), std::set<SecretKind>{SecretKind::bonus_room});
  EXPECT_FALSE(rooms_in_view(near).empty());
  EXPECT_TRUE(rooms_in_view(stage_with_room_at(40)).empty());
  FmfMap other = stage_with_room_at(40);
  other.set(FmfLayer::objects, 41, 12, object::kStar);
  EXPECT_NE(room_pictures(other), room_pictures(stage_with_room_at(40)));
}

TEST(CraftedStageChecks, TheHudBandOfATallMapHoldsNothing) {
  FmfMap tall = FmfMap::blank(6, kScreenRows + 10);
  tall.set(FmfLayer::objects, 0, 1, object::kStar);
  EXPECT_TRUE(hud_band_faults(tall).empty());
  EXPECT_EQ(hud_band_faults(tall, true), std::vector<std::string>{"star at column 0, row 1"});
}

}  // namespace
}  // namespace petrica::levels
