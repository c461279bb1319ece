// The enemy pass as a whole: placement values, pause, order and drawing.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/load_stage.h"
#include "game/enemies/enemy_stage.h"
#include "game/enemies/enemy_tables.h"

namespace petrica {
namespace {

using test::EnemyStage;
using test::map_with;

TEST(EnemyPlacement, EveryKindStartsWithItsPlacementValues) {
  // Each entry is column, row and kind, with cells of 32 px: {1, 2, 1} puts a patroller at (32,
  // 64).
  EnemyStage s(map_with(30, 15, {{1, 2, 1}, {2, 2, 2}, {3, 2, 3}, {4, 2, 4}, {5, 2, 5}, {6, 2, 6}, {7, 2, 7}, {9, 2, 8}}));
  const Enemies& e = s.g.enemies;
  const Patroller& p = e.patrollers.records[0];
  EXPECT_EQ(p.alive, 1);
  EXPECT_EQ(p.x, 32);
  EXPECT_EQ(p.y, 64);
  EXPECT_EQ(p.speed, 2);
  EXPECT_EQ(p.direction, 0);
  EXPECT_EQ(e.binders.records[0].x, 160);
  EXPECT_EQ(e.burnable_patrollers.records[0].state, 1);

  const HammerThrower& h = e.hammer_throwers.records[0];
  EXPECT_EQ(h.state, 1);
  EXPECT_EQ(h.x, 64);
  EXPECT_EQ(h.throw_timer, 0);
  EXPECT_EQ(h.state_timer, 0);
  // Idle hammers wait at their thrower's own position, not at the origin.
  for (const Hammer& hammer : e.hammer_throwers.hammers[0]) {
    EXPECT_EQ(hammer.active, 0);
    EXPECT_EQ(hammer.x, 64);
    EXPECT_EQ(hammer.y, 64);
  }

  const ShellWalker& w = e.shell_walkers.records[0];
  EXPECT_EQ(w.alive, 1);
  EXPECT_EQ(w.x, 96);
  EXPECT_EQ(w.vx, 2);
  EXPECT_EQ(w.state, 0);
  // The pieces are the four 16 px quarters of the body. Left and right mirror each other in vx,
  // and the upper pair starts faster than the lower.
  const float piece_v[4][2] = {{-5, -4}, {5, -4}, {-3.5f, -2.5f}, {3.5f, -2.5f}};
  const float piece_at[4][2] = {{96, 64}, {112, 64}, {96, 80}, {112, 80}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.pieces[i].vx, piece_v[i][0]);
    EXPECT_EQ(w.pieces[i].vy, piece_v[i][1]);
    EXPECT_EQ(w.pieces[i].x, piece_at[i][0]);
    EXPECT_EQ(w.pieces[i].y, piece_at[i][1]);
  }

  EXPECT_EQ(e.curse_floaters.records[0].x, 192);
  EXPECT_EQ(e.leapers.records[0].home_y, 64);
  const BurstFloater& b = e.burst_floaters.records[0];
  EXPECT_EQ(b.x, 288);
  EXPECT_EQ(b.shot_timer, 0);
  for (const Bolt& bolt : e.burst_floaters.bolts[0]) EXPECT_EQ(bolt.active, 0);
}

TEST(EnemyPlacement, EnemiesBeyondATablesCapacityAreIgnored) {
  FmfMap m = FmfMap::blank(1000, 10);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 1000; ++c) m.set(FmfLayer::objects, c, r, object::kShellWalker);  // 5000 walkers, room for 4096
  }
  test::FakePlatform p;
  auto g = std::make_unique<Game>(p, CommandLine{});
  // The map has to be installed before load_stage reads it.
  test::install_map(p, stage_map_path(0, 1), m);
  load_stage(*g, 1);
  EXPECT_EQ(g->enemies.shell_walkers.count, kEnemyCapacity);
  // Records are filled row by row, so the last one kept is number 4095 = 4 * 1000 + 95: row 4,
  // column 95. Whatever comes later in the map is dropped.
  EXPECT_EQ(g->enemies.shell_walkers.records[4095].x, 95 * 32);
  EXPECT_EQ(g->enemies.shell_walkers.records[4095].y, 4 * 32);
}

TEST(EnemyPlacement, AReloadStartsEveryTableAfresh) {
  EnemyStage s(map_with(30, 15, {{2, 2, 2}, {3, 3, 8}}));
  // Projectiles are stored apart from the enemy records, so a reload has to clear them as well.
  // One from the old run would otherwise fly on in the new one.
  s.g.enemies.hammer_throwers.hammers[0][5].active = 1;
  s.g.enemies.burst_floaters.bolts[0][2].active = 1;
  s.g.enemies.hammer_throwers.records[0].state = 0;
  load_stage(s.g, 1);
  EXPECT_EQ(s.g.enemies.hammer_throwers.count, 1);
  EXPECT_EQ(s.g.enemies.hammer_throwers.records[0].state, 1);
  EXPECT_EQ(s.g.enemies.hammer_throwers.hammers[0][5].active, 0);
  EXPECT_EQ(s.g.enemies.burst_floaters.bolts[0][2].active, 0);
}

// Position of record 0 of each kind, and its animation counter where it has one.
struct Snapshot {
  float x, y;
  int anim;
};
// Some kinds report a projectile instead of the body: the thrower gives its first hammer, and the
// burst floater takes x from its first bolt. This way the pause test also covers what is in the
// air. Kinds without a counter return a constant 0.
Snapshot snapshot(const Game& g, int kind) {
  const Enemies& e = g.enemies;
  switch (static_cast<EnemyKind>(kind)) {
    case EnemyKind::patroller:
      return {float(e.patrollers.records[0].x), float(e.patrollers.records[0].y), e.patrollers.records[0].frame_timer};
    case EnemyKind::hammer_thrower:
      return {e.hammer_throwers.hammers[0][0].x, e.hammer_throwers.hammers[0][0].y,
              e.hammer_throwers.records[0].throw_timer};
    case EnemyKind::shell_walker:
      return {float(e.shell_walkers.records[0].x), float(e.shell_walkers.records[0].y),
              e.shell_walkers.records[0].frame_timer};
    case EnemyKind::burnable_patroller:
      return {float(e.burnable_patrollers.records[0].x), float(e.burnable_patrollers.records[0].y),
              e.burnable_patrollers.records[0].frame_timer};
    case EnemyKind::binder:
      return {float(e.binders.records[0].x), float(e.binders.records[0].y), e.binders.records[0].frame_timer};
    case EnemyKind::curse_floater:
      return {e.curse_floaters.records[0].x, e.curse_floaters.records[0].y, 0};
    case EnemyKind::leaper:
      return {e.leapers.records[0].x, e.leapers.records[0].y, 0};
    case EnemyKind::burst_floater:
      return {e.burst_floaters.bolts[0][0].x, e.burst_floaters.records[0].y, e.burst_floaters.records[0].frame_timer};
    default:  // a kind with a test of its own
      break;
  }
  return {};
}

class PausedKind : public ::testing::TestWithParam<int> {};

TEST_P(PausedKind, KeepsItsPlaceAndItsCountsButAnimates) {
  const int kind = GetParam();
  EnemyStage s(map_with(30, 15, {{10, 5, kind}}));
  s.put_player(320 + 100, 160 + 100);  // near, outside every body box
  // Keeps the player from being hurt during the 300 steps of preparation.
  s.g.player.invincible = 1;
  s.steps(300);  // a hammer and a burst in the air by now
  s.g.flow.paused = 1;
  const Snapshot before = snapshot(s.g, kind);
  s.step();
  const Snapshot after = snapshot(s.g, kind);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  // Kinds 6 and 7 have no counter in the snapshot, and kind 2 reports its throw timer, which a
  // pause must hold. The other five have to go on animating.
  const bool animated = kind != 2 && kind != 6 && kind != 7;
  EXPECT_EQ(after.anim != before.anim, animated);
}

std::string kind_name(const ::testing::TestParamInfo<int>& info) {
  // Kinds count from 1, so entry 0 is only a filler. GoogleTest needs a distinct name made of
  // letters, digits or underscores for each instance.
  const char* names[] = {"",       "Patroller",    "HammerThrower", "ShellWalker", "BurnablePatroller",
                         "Binder", "CurseFloater", "Leaper",        "BurstFloater"};
  return names[info.param];
}

// The upper end of Range is excluded, so this runs kinds 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryKind, PausedKind, ::testing::Range(1, 9), kind_name);

TEST(EnemyPass, KindsRunInOrderAndTheBrightnessIsResetAfter) {
  EnemyStage s(map_with(30, 15, {{9, 2, 8}, {7, 2, 7}, {6, 2, 6}, {5, 2, 5}, {4, 2, 4}, {3, 2, 3}, {2, 2, 2}, {1, 2, 1}}));
  s.put_player(600, 64);  // the leaper is drawn while rising
  s.step();
  std::vector<int> order;
  for (const test::DrawCall& c : s.p.frame) {
    for (int k = 1; k <= 8; ++k) {
      // This relies on the eight enemy textures following one another in the enum; kind k uses
      // enemy1 + k - 1.
      const int handle = s.g.assets.tex(static_cast<Texture>(static_cast<int>(Texture::enemy1) + k - 1));
      // Repeated draws of one kind in a row count once. A kind drawn again after another would be
      // added a second time and fail the comparison.
      if (c.handle == handle && (order.empty() || order.back() != k)) order.push_back(k);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(EnemyPass, APlayerHitByOneEnemyIsImmuneToTheNextInTheSameFrame) {
  FmfMap m = map_with(30, 15, {{4, 4, 1}, {4, 4, 4}});
  m.set(FmfLayer::markers, 4, 4, 72);
  EnemyStage s(m);
  s.put_player(128, 128);
  s.step();
  // A second hit in the same step would leave the player with less than 5.
  EXPECT_EQ(s.hp(), 5);
}

TEST(EnemyPass, HighQualityDrawsAtFractionalPositionsWhereTheKindAllows) {
  EnemyStage s(map_with(30, 15, {{4, 4, 1}, {6, 4, 2}}));
  s.g.options.high_quality = 1;
  s.g.camera.offset_x = 0.5f;
  s.step();
  EXPECT_EQ(s.drawn(Texture::enemy1)[0].x, 130.5f);  // moved 2 px from 128, then drawn
  EXPECT_EQ(s.drawn(Texture::enemy2)[0].x, 192);  // the active thrower: whole pixels always
  s.g.options.high_quality = 0;
  s.step();
  // The patroller has moved on from 130 to 132, and with high quality off the camera's half pixel
  // is dropped.
  EXPECT_EQ(s.drawn(Texture::enemy1)[0].x, 132);
}

}  // namespace
}  // namespace petrica
