/*
 * Writes small maps into a fake platform, loads them as stage 1 and checks which records the map
 * cells turn into. Cells are 32 px wide and high, so expected positions start from column or row
 * times 32, with an offset for some kinds.
 */
#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "game/load_stage.h"
#include "support/test_maps.h"

namespace petrica {
namespace {

// The game is built on p, so p is declared first and outlives it. Set the difficulty before
// loading, because the map's path is made from it. A second load reuses the same game, so
// leftovers of the earlier map would show.
struct Loaded {
  test::FakePlatform p;
  std::unique_ptr<Game> g = std::make_unique<Game>(p, CommandLine{});
  void load(const FmfMap& m, int difficulty = 0) {
    g->difficulty = difficulty;
    test::install_map(p, stage_map_path(difficulty, 1), m);
    load_stage(*g, 1);
  }
};

TEST(PlaceObjects, ExamplesOfEachTable) {
  Loaded l;
  FmfMap m = FmfMap::blank(3, 20);
  // Layers lie one after another, each width * height cells stored row by row: with width 3, index
  // 7 is 2 * 3 + 1.
  m.cells[m.width * m.height + 7] = 3;  // object layer, column 1, row 2
  l.load(m);
  ASSERT_EQ(l.g->enemies.shell_walkers.count, 1);
  EXPECT_EQ(l.g->enemies.shell_walkers.records[0].x, 32);
  EXPECT_EQ(l.g->enemies.shell_walkers.records[0].y, 64);

  FmfMap n = FmfMap::blank(30, 20);
  n.set(FmfLayer::terrain, 5, 4, 110);
  n.set(FmfLayer::objects, 10, 12, object::kPlayerStart);
  n.set(FmfLayer::objects, 2, 14, object::kGoal);
  n.set(FmfLayer::objects, 3, 3, object::kStar);
  n.set(FmfLayer::objects, 4, 3, object::kHeart);
  n.set(FmfLayer::objects, 6, 6, object::kSmallLiftUp);
  n.set(FmfLayer::markers, 7, 7, 66);
  n.set(FmfLayer::markers, 8, 7, 72);
  n.set(FmfLayer::markers, 9, 7, 2);
  n.set(FmfLayer::markers, 9, 8, 27);
  l.load(n);
  Game& g = *l.g;
  EXPECT_EQ(g.enemies.shell_walkers.count, 0);  // nothing survives the previous map
  ASSERT_EQ(g.item_blocks.count, 1);
  EXPECT_EQ(g.item_blocks.blocks[0].kind, 3);
  EXPECT_EQ(g.item_blocks.blocks[0].amount, 20);
  EXPECT_EQ(g.item_blocks.blocks[0].x, 160);
  EXPECT_EQ(g.item_blocks.blocks[0].y, 128);
  EXPECT_EQ(g.map.tile_at(5, 4), 110);
  // From cell (10, 12), x is 10 * 32 and y is 12 * 32 - 32, which puts the feet of the 64 px tall
  // player at the cell's bottom.
  EXPECT_EQ(g.player.x, 320);
  EXPECT_EQ(g.player.y, 352);
  EXPECT_EQ(g.camera.offset_x, -16);
  EXPECT_EQ(g.camera.offset_y, -112);
  EXPECT_EQ(g.stage.goal_present, 1);
  EXPECT_EQ(g.stage.goal_y, 160);
  EXPECT_EQ(g.pickups.star.items[0].x, 104);
  EXPECT_EQ(g.pickups.star.items[0].y, 104);
  EXPECT_EQ(g.pickups.heart.items[0].x, 128);
  ASSERT_EQ(g.lifts.count, 1);
  EXPECT_EQ(g.lifts.lifts[0].kind, 1);
  EXPECT_EQ(g.lifts.lifts[0].direction, LiftDirection::up);
  EXPECT_EQ(g.lifts.lifts[0].started, -1);
  // Four markers were set, but code 27 is not counted: it fills warp exit 3 with 9 * 32 and 8 *
  // 32.
  ASSERT_EQ(g.stage.marker_count, 3);
  EXPECT_EQ(g.stage.markers[0].marker_kind, 22);
  EXPECT_EQ(g.stage.markers[1].marker_kind, 26);
  EXPECT_EQ(g.stage.markers[2].marker_kind, 1);
  EXPECT_EQ(g.stage.warp_exit_x[3], 288);
  EXPECT_EQ(g.stage.warp_exit_y[3], 256);
  EXPECT_EQ(g.bosses.boss_stage, 0);
}

TEST(PlaceObjects, BossHitPointsFollowTheDifficulty) {
  struct Case {
    int code;
    int difficulty;
    int hp;
  };
  for (const Case& k : {Case{11, 2, 2700}, Case{9, 0, 150}, Case{12, 1, 5000}, Case{10, 2, 900}}) {
    Loaded l;
    FmfMap m = test::small_map(20, 15);
    m.set(FmfLayer::objects, 5, 5, static_cast<uint8_t>(k.code));
    l.load(m, k.difficulty);
    // Codes 9 to 12 select boss indices 0 to 3.
    const BossHealth& b = l.g->bosses.health(k.code - 9);
    EXPECT_EQ(l.g->bosses.state(k.code - 9), 1);
    EXPECT_EQ(b.boss_hp, k.hp);
    EXPECT_EQ(b.boss_hp_max, k.hp);
    EXPECT_EQ(b.boss_hp_shown, k.hp);
    EXPECT_EQ(b.boss_bar_fraction, 1.0f);
    EXPECT_EQ(l.g->bosses.boss_stage, 1);
  }
}

TEST(PlaceObjects, ObjectsBeyondATablesCapacityAreIgnored) {
  Loaded l;
  FmfMap m = FmfMap::blank(100, 10);
  for (int x = 0; x < 100; ++x) m.set(FmfLayer::objects, x, 0, object::kSmallLiftLeft);  // 100 lifts, room for 64
  for (int x = 0; x < 70; ++x) m.set(FmfLayer::terrain, x, 5, 106);  // 70 star blocks, room for 64
  l.load(m);
  EXPECT_EQ(l.g->lifts.count, 64);
  // The last lift kept comes from column 63, so a full table keeps the earlier objects and drops
  // the later ones.
  EXPECT_EQ(l.g->lifts.lifts[63].x, 63 * 32);
  EXPECT_EQ(l.g->item_blocks.count, 64);
}

}  // namespace
}  // namespace petrica
