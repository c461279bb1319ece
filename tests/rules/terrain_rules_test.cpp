// The tile, marker and star-block rules as the game and the level checker
// both run them, against a stage that records what it is told: which cells
// a falling body lands on, and which reactions each class asks for. The
// game's own tests (tests/game/terrain_collision_test.cpp) cover the
// responses in play.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/map_codes.h"
#include "rules/star_blocks.h"
#include "rules/terrain_rules.h"

namespace petrica {
namespace {

// One cell at column 3, row 5 (corner 96, 160); everything else empty.
struct OneCell final : terrain::World {
  // The tests set these fields before a call and the overrides below answer from them. The
  // defaults describe an empty cell with nothing running.
  std::uint8_t code = 0;
  std::uint8_t mark = 0;
  int toggle = 0;
  int pulse = 255;
  // This one flag answers for both the count groups and the star switch, so a test cannot have one
  // running and the other idle.
  bool running = false;
  // Each reaction adds a line in the order it was asked for, so a test can check the number and
  // the order as well as the kind.
  std::vector<std::string> told;

  std::uint8_t tile(int c, int r) const override { return c == 3 && r == 5 ? code : 0; }
  std::uint8_t marker(int c, int r) const override { return c == 3 && r == 5 ? mark : 0; }
  int toggle_state() const override { return toggle; }
  // The real rule decides here, fed with the test's pulse, so the table checks its actual limits.
  // The namespace must be written out, because the member of the same name would otherwise be
  // found first.
  bool fading_platform_shown(TileClass cls) const override { return terrain::fading_platform_shown(cls, pulse); }
  // The group number is ignored, so every group gives the same answer.
  bool count_group_running(int) const override { return running; }
  bool star_switch_on() const override { return running; }
  void flip_toggle() override { told.push_back("flip"); }
  void start_count_group(int group) override { told.push_back("count " + std::to_string(group)); }
  void start_star_switch() override { told.push_back("star switch"); }
  // The parameter hides the field of the same name: what is logged is the code the rule passed,
  // not the one the test put in the cell.
  void release_power_item(int c, int r, std::uint8_t code) override {
    told.push_back("item " + std::to_string(code) + " at " + std::to_string(c) + "," + std::to_string(r));
  }
  void touch_damaging_tile() override { told.push_back("damage"); }
  // A class other than poison is logged as "splash".
  void hit_hazard(TileClass cls) override { told.push_back(cls == TileClass::poison ? "poison" : "splash"); }
  void enter_background_zone(int background) override { told.push_back("zone " + std::to_string(background)); }
  void touch_warp_entry(int entry) override { told.push_back("warp " + std::to_string(entry)); }
  void set_countdown_length(int frames) override { told.push_back("countdown " + std::to_string(frames)); }
  void set_zone_wind(int wind) override { told.push_back("wind " + std::to_string(wind)); }
};

// Column 3 and row 5 times 32 px give the cell's corner, so these must change together with the
// cell that OneCell answers for.
constexpr float kX = 96;
constexpr float kY = 160;

// Feet 2 px into the cell's top, falling.
body::Body falling_onto_the_cell() {
  // The top at 98 puts the feet of a 64 px body at 162. At 3 px per frame they were at 159 a frame
  // earlier, still above the cell's top at 160, so this is a true landing from above.
  body::Body b;
  b.x = kX;
  b.y = kY - 62;
  b.speed_y = 3;
  b.airborne = 1;
  return b;
}

// Head 10 px into the cell's bottom, rising.
body::Body rising_into_the_cell() {
  // The top at 182 is 10 px above the cell's bottom edge at 192, and the negative speed is upward.
  body::Body b;
  b.x = kX;
  b.y = kY + 22;
  b.speed_y = -4;
  b.airborne = 1;
  return b;
}

struct Landing {
  const char* name;
  std::uint8_t code;
  std::uint8_t mark;
  int pulse;
  bool running;
  bool lands;
  std::string told;  // what the stage is told, "" nothing
};

std::ostream& operator<<(std::ostream& out, const Landing& c) { return out << c.name; }

class FallingOntoACell : public testing::TestWithParam<Landing> {};

TEST_P(FallingOntoACell, LandsByItsClassAndTellsTheStage) {
  const Landing& c = GetParam();
  OneCell world;
  world.code = c.code;
  world.mark = c.mark;
  world.pulse = c.pulse;
  world.running = c.running;
  body::Body b = falling_onto_the_cell();
  // The return value says whether the body landed, not whether anything happened: lava returns
  // false and still tells the stage of damage.
  EXPECT_EQ(terrain::meet_tile(b, world, 3, 5), c.lands);
  // The position is checked for landings alone. A row that does not land says nothing about where
  // the body ends up.
  if (c.lands) {
    EXPECT_EQ(b.y, kY - 64);
    EXPECT_EQ(b.speed_y, 0);
  }
  // The log may be empty, and front() of an empty vector is undefined, so emptiness is tested
  // first.
  EXPECT_EQ(world.told.empty() ? "" : world.told.front(), c.told);
  // The line above looks at the first entry only. This one makes sure that no second reaction
  // follows it.
  EXPECT_LE(world.told.size(), 1u);
}

// The fading rows sit on both sides of each limit. Code 125 is shown at pulse 96 and gone at 95,
// while 128 is shown at 159 and gone at 160, the same limit seen from the other end: 255 - 159 =
// 96 and 255 - 160 = 95. The switch and the timed block are opposites: running makes the count
// switch passable and the timed block solid.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallingOntoACell,
    testing::Values(Landing{"plain_solid", 24, 0, 255, false, true, ""},
                    Landing{"plain_solid_on_a_passable_marker", 24, marker::kPassable, 255, false, false, ""},
                    Landing{"pipe_mouth", 72, 0, 255, false, true, ""},
                    Landing{"landing_only", 122, 0, 255, false, true, ""},
                    Landing{"fading_shown", 125, 0, 96, false, true, ""},
                    Landing{"fading_gone", 125, 0, 95, false, false, ""},
                    Landing{"fading_other_phase_shown", 128, 0, 159, false, true, ""},
                    Landing{"fading_other_phase_gone", 128, 0, 160, false, false, ""},
                    Landing{"idle_count_switch", 113, 0, 255, false, true, "count 1"},
                    Landing{"running_count_switch", 113, 0, 255, true, false, ""},
                    Landing{"idle_timed_block", 116, 0, 255, false, false, ""},
                    Landing{"running_timed_block", 116, 0, 255, true, true, ""},
                    Landing{"star_switch", 118, 0, 255, false, true, "star switch"},
                    Landing{"poison", 13, 0, 255, false, true, "poison"},
                    Landing{"splash", 18, 0, 255, false, true, "splash"},
                    Landing{"lava_hurts_and_lets_through", 20, 0, 255, false, false, "damage"},
                    Landing{"water", 9, 0, 255, false, false, ""},
                    Landing{"star_block_is_not_terrain", 106, 0, 255, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerrainRules, APlainLandingIsSafeGroundAndOnSolid) {
  OneCell world;
  world.code = 24;
  body::Body b = falling_onto_the_cell();
  terrain::meet_tile(b, world, 3, 5);
  EXPECT_EQ(b.landed_on_solid, 1);
  // The safe spot is the place after the landing was corrected, y 96, and not the 98 at which the
  // body met the cell.
  EXPECT_EQ(b.safe_x, kX);
  EXPECT_EQ(b.safe_y, kY - 64);
}

TEST(TerrainRules, BumpsFromBelowReleaseItemsAndFlipToggles) {
  // The first pair is written with its full type so that the list's element type can be deduced,
  // and the second pair converts to it.
  for (const auto& [code, told] : {std::pair<std::uint8_t, std::string>{94, "item 94 at 3,5"}, {102, "flip"}}) {
    OneCell world;
    world.code = code;
    body::Body b = rising_into_the_cell();
    // A bump from below is a contact but not a landing, so the result is false even though the
    // stage is told.
    EXPECT_FALSE(terrain::meet_tile(b, world, 3, 5));
    // The body is pushed down from 182 to 188, which leaves its head 4 px inside the cell's bottom
    // edge at 192.
    EXPECT_EQ(b.y, kY + 28) << told;
    // This has to stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(world.told.size(), 1u);
    EXPECT_EQ(world.told.front(), told);
  }
}

TEST(TerrainRules, EachContactWithADamagingTileCounts) {
  OneCell world;
  world.code = 4;
  body::Body b;  // inside the cell: both side contacts hold
  b.x = kX;
  b.y = kY - 20;
  terrain::meet_tile(b, world, 3, 5);
  // One call gives two entries, one for each side contact. Merging them into one would change how
  // often a single meeting hurts.
  EXPECT_EQ(world.told, (std::vector<std::string>{"damage", "damage"}));
  EXPECT_EQ(b.x, kX) << "never stopped";
}

TEST(TerrainRules, MarkersTellTheStageOnlyWhenTheBodyOverlapsThem) {
  struct Case {
    std::uint8_t mark;
    std::string told;
  };
  // A marker's distance from the first code of its range is the number passed on: first + 2 is
  // zone 2 and first + 5 is warp entry 5. The first countdown code stands for 60 frames.
  for (const Case& k : {Case{marker::kZoneBackgroundFirst + 2, "zone 2"}, Case{marker::kWarpEntryFirst + 5, "warp 5"},
                        Case{marker::kCountdownFirst, "countdown 60"}, Case{marker::kWindOn, "wind 1"}}) {
    OneCell world;
    world.mark = k.mark;
    body::Body b;
    b.x = kX;
    b.y = kY - 20;
    terrain::meet_marker(b, world, 3, 5);
    ASSERT_EQ(world.told.size(), 1u) << k.told;
    EXPECT_EQ(world.told.front(), k.told);
    // The same world is used for the second meeting, so the log must be emptied or the old entry
    // would look like a new one.
    world.told.clear();
    // At x 128 a 32 px wide body begins exactly where the cell ends. Touching edges do not count
    // as overlap.
    b.x = kX + 32;  // beside it
    terrain::meet_marker(b, world, 3, 5);
    EXPECT_TRUE(world.told.empty()) << k.told;
  }
}

TEST(TerrainRules, ASpringThrowsABodyStandingOnSolidGround) {
  OneCell world;
  world.mark = marker::kSpring;
  body::Body b;
  b.x = kX;
  // The body spans y 128 to 192, so its feet are on the bottom edge of the marker's cell, as if
  // standing on the ground below it.
  b.y = kY - 32;
  // Set by hand here; in play a plain landing in meet_tile sets it. The spring depends on it, so
  // the tile pass has to have noted the ground before the marker can throw the body.
  b.landed_on_solid = 1;
  terrain::meet_marker(b, world, 3, 5);
  EXPECT_LT(b.speed_y, 0);
  EXPECT_EQ(b.airborne, 1);
  // The copy keeps the place of the thrown body, with the upward speed taken away and the solid
  // ground flag cleared, so any new speed could only come from the marker.
  body::Body loose = b;
  loose.speed_y = 0;
  loose.landed_on_solid = 0;
  terrain::meet_marker(loose, world, 3, 5);
  EXPECT_EQ(loose.speed_y, 0);
}

struct StarBlockCase {
  const char* name;
  int kind;
  bool opens;
  bool wall;
};

std::ostream& operator<<(std::ostream& out, const StarBlockCase& c) { return out << c.name; }

class StarBlocks : public testing::TestWithParam<StarBlockCase> {};

TEST_P(StarBlocks, ABumpOpensShownAndHiddenBlocksAndShownAndUsedOnesAreWalls) {
  const StarBlockCase& c = GetParam();
  body::Body b = rising_into_the_cell();
  int kind = c.kind;
  // The braces build a view of references to the body's fields, so meet moves b itself. The kind
  // is changed in place too: after a bump each of the three kinds is kUsed, and opened tells
  // whether this bump was the one that opened it.
  const star_blocks::Meeting met = star_blocks::meet({b.x, b.y, b.speed_x, b.speed_y, b.airborne, b.drift_x}, kX, kY,
                                                     kind);
  EXPECT_TRUE(met.bumped);
  EXPECT_EQ(met.opened, c.opens);
  EXPECT_EQ(kind, star_blocks::kUsed);

  body::Body side;  // walking into the block from its left
  // The right edge is at 68 + 32 = 100, 4 px inside the block's left side at 96. A wall sets the
  // body back to x 64, and a hidden block leaves it at 68.
  side.x = kX - 28;
  side.y = kY - 20;
  side.speed_x = 3;
  // A fresh copy is needed, because the bump above turned the first one into a used block, which
  // is a wall, and the hidden case would then be stopped.
  int side_kind = c.kind;
  star_blocks::meet({side.x, side.y, side.speed_x, side.speed_y, side.airborne, side.drift_x}, kX, kY, side_kind);
  EXPECT_EQ(side.x, c.wall ? kX - 32 : kX - 28);
}

INSTANTIATE_TEST_SUITE_P(Cases, StarBlocks,
                         testing::Values(StarBlockCase{"shown", star_blocks::kShown, true, true},
                                         StarBlockCase{"used", star_blocks::kUsed, false, true},
                                         StarBlockCase{"hidden", star_blocks::kHidden, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StarBlocks, ABodyLandsOnAnyBlockAndABumpSendsItDown) {
  body::Body b = falling_onto_the_cell();
  // Hidden is the telling kind here: it does not stop a body from the side, yet it still carries
  // one from above.
  int kind = star_blocks::kHidden;
  const boxes::Body box{b.x, b.y, b.speed_x, b.speed_y, b.airborne, b.drift_x};
  EXPECT_TRUE(star_blocks::meet(box, kX, kY, kind).landed);
  EXPECT_EQ(b.y, kY - 64);
  // The landing has just stopped the body, so the downward speed and the airborne flag checked
  // below come from this call.
  star_blocks::bounce_off(box);
  EXPECT_EQ(b.speed_y, boxes::kHeadBounce);
  EXPECT_EQ(b.airborne, 1);
}

}  // namespace
}  // namespace petrica
