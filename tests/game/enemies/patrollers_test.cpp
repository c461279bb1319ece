// The marker-guided kinds: patroller, burnable patroller and binder.
#include <gtest/gtest.h>

#include "game/enemies/enemy_tables.h"
#include "game/enemies/enemy_stage.h"

namespace petrica {
namespace {

using test::EnemyStage;
using test::map_with;

// A cell and the code to put there; the list it stands in decides which map layer receives it.
struct Spot {
  int c, r, code;
};

// One path to follow. The enemy starts in column 2, row 3 and moves right at 2 px a frame until a
// marker changes that.
struct MotionCase {
  const char* name;
  std::vector<Spot> markers;
  std::vector<Spot> walls;
  int frames;
  int x, y;  // where the enemy placed at (64, 96) is then
};

// Lets the test framework print the case by name in a failure message.
std::ostream& operator<<(std::ostream& out, const MotionCase& c) { return out << c.name; }

// The position and velocity of record 0 of a marker-guided kind.
struct Guided {
  int x, y, vx, vy;
};
// The three kinds keep their records in separate tables, so the common fields are copied out here.
// The result is a snapshot and has to be fetched again after a step. Kinds without a case of their
// own read the patroller table.
Guided guided(const Game& g, EnemyKind kind) {
  switch (kind) {
    case EnemyKind::burnable_patroller: {
      const auto& r = g.enemies.burnable_patrollers.records[0];
      return {r.x, r.y, r.vx, r.vy};
    }
    case EnemyKind::binder: {
      const auto& r = g.enemies.binders.records[0];
      return {r.x, r.y, r.vx, r.vy};
    }
    default: {
      const auto& r = g.enemies.patrollers.records[0];
      return {r.x, r.y, r.vx, r.vy};
    }
  }
}

// These become part of the test names, so they must stay free of spaces and punctuation and differ
// from each other.
const char* kind_name(EnemyKind k) {
  switch (k) {
    case EnemyKind::burnable_patroller:
      return "BurnablePatroller";
    case EnemyKind::binder:
      return "Binder";
    default:
      return "Patroller";
  }
}

// The enemy needs 16 frames to reach column 3 at x = 96. With code 66 there, the last 4 of 20
// frames move 4 px each, giving 112. With code 69 it covers 32 px a frame, is at x = 256 after
// frame 21, meets the left marker in column 8 and ends frame 22 at 224. Without markers, 100
// frames give 64 + 200 = 264.
const MotionCase kMotion[] = {
    {"WithoutMarkersItWalksRightThroughWalls", {}, {{5, 3, test::kGround}, {6, 3, test::kGround}}, 100, 264, 96},
    {"AStopMarkerHoldsItForGood", {{4, 3, 72}}, {}, 200, 128, 96},
    {"SpeedThirtyTwoJumpsACellAFrameAndStillMeetsTheTurn", {{3, 3, 69}, {8, 3, 1}}, {}, 22, 224, 96},
    {"ADownMarkerTurnsItDown", {{3, 3, 4}}, {}, 20, 96, 104},
    {"AnUpMarkerTurnsItUp", {{3, 3, 3}}, {}, 20, 96, 88},
    {"ASpeedMarkerChangesItsSpeed", {{3, 3, 66}}, {}, 20, 112, 96},
};

// Runs each path with each of the three kinds, since they have to follow markers alike.
class MarkerMotion : public ::testing::TestWithParam<std::tuple<EnemyKind, MotionCase>> {};

TEST_P(MarkerMotion, FollowsTheMarkersOnItsPath) {
  const auto& [kind, c] = GetParam();
  // The value of the kind doubles as its object code in the map, so the parameter can be placed
  // directly.
  FmfMap m = map_with(30, 15, {{2, 3, static_cast<int>(kind)}});
  for (const Spot& s : c.markers) m.set(FmfLayer::markers, s.c, s.r, static_cast<uint8_t>(s.code));
  for (const Spot& s : c.walls) m.set(FmfLayer::terrain, s.c, s.r, static_cast<uint8_t>(s.code));
  EnemyStage s(m);
  s.steps(c.frames);
  EXPECT_EQ(guided(s.g, kind).x, c.x);
  EXPECT_EQ(guided(s.g, kind).y, c.y);
}

// The path names repeat for each kind, so the kind is put in front to keep the generated test
// names unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MarkerMotion,
    ::testing::Combine(::testing::Values(EnemyKind::patroller, EnemyKind::burnable_patroller, EnemyKind::binder),
                       ::testing::ValuesIn(kMotion)),
    [](const auto& info) {
      return std::string(kind_name(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

// At 32 px a frame from x = 96 the position stays a multiple of 32, so no cell corner is jumped
// over and a marker further along can still be met.
TEST(MarkerMotion, SpeedThirtyTwoPassesEveryCellCorner) {
  FmfMap m = map_with(30, 15, {{2, 3, 1}});
  m.set(FmfLayer::markers, 3, 3, 69);
  EnemyStage s(m);
  // 16 frames at 2 px bring it from 64 to the marker at 96; the faster steps begin with the next
  // frame.
  s.steps(16);
  for (int i = 1; i <= 10; ++i) {
    s.step();
    EXPECT_EQ(s.g.enemies.patrollers.records[0].x, 96 + 32 * i);
  }
}

// The edges count as inside: dx from -24 to 24 and dy from -56 to 24 hurt, and one pixel more does
// not. The last three cases put the player right on the enemy and close the gate by one condition
// at a time.
TEST(Patroller, HurtsInItsBoxOnlyWhenTheGateHolds) {
  struct Case {
    float dx, dy;
    int invincible, paused, game_over;
    bool hurt;
  };
  const Case cases[] = {
      {24, 24, 0, 0, 0, true},    {-24, -56, 0, 0, 0, true}, {25, 0, 0, 0, 0, false}, {0, -57, 0, 0, 0, false},
      {0, 25, 0, 0, 0, false},    {0, 0, 1, 0, 0, false},    {0, 0, 0, 1, 0, false},  {0, 0, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    FmfMap m = map_with(30, 15, {{4, 4, 1}});
    m.set(FmfLayer::markers, 4, 4, 72);  // it stands still
    // A new stage for each case, so a hit or its invincibility cannot carry over into the next
    // one.
    EnemyStage s(m);
    s.put_player(128 + c.dx, 128 + c.dy);
    s.g.player.invincible = c.invincible;
    s.g.flow.paused = c.paused;
    s.g.flow.game_over_state = c.game_over == 1 ? GameOverState::fading_in : GameOverState::none;
    s.step();
    EXPECT_EQ(s.hp(), c.hurt ? 5 : 6) << c.dx << "," << c.dy;
    if (c.hurt) {
      EXPECT_EQ(s.g.player.invincible_timer, 120);
    }
  }
}

TEST(Patroller, DrawsItsFramesInTurnSixCallsEach) {
  EnemyStage s(map_with(30, 15, {{4, 4, 1}}));
  std::vector<int> frames;
  for (int i = 0; i < 26; ++i) {
    s.step();
    ASSERT_EQ(s.drawn(Texture::enemy1).size(), 1u);
    frames.push_back(s.drawn(Texture::enemy1)[0].src_x / 32);
  }
  // The first picture shows for five calls because the sixth already switches; from then on each
  // one lasts six. 5 + 3 * 6 = 23 calls lead back to picture 0.
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 0, 0, 0}));
  EXPECT_FALSE(s.drawn(Texture::enemy1)[0].mirrored);
}

// The hit frame handles the enemy twice, once as active and once as knocked away. That is why it
// moves twice, 2 * 9 px left and 2 * 6 px up, and is drawn twice, first in plain colours and then
// with green and blue dimmed.
TEST(BurnablePatroller, AFireballMovingLeftKnocksItAwayToTheLeft) {
  FmfMap m = map_with(30, 15, {{10, 5, 4}});
  m.set(FmfLayer::markers, 10, 5, 72);
  EnemyStage s(m);
  s.fireball(2, 320 + 27, 160 - 27, -4);
  s.put_player(320 - 9, 160 - 6);  // where the first move of the hit frame takes it
  s.step();
  const BurnablePatroller& e = s.g.enemies.burnable_patrollers.records[0];
  EXPECT_EQ(s.g.fireballs.slots[2].fireball_active, 0);
  EXPECT_EQ(e.state, knocked_left);
  EXPECT_EQ(e.x, 320 - 18);  // moved in both steps of the frame
  EXPECT_EQ(e.y, 160 - 12);
  EXPECT_EQ(e.vx, -9);
  EXPECT_EQ(e.vy, -5);
  EXPECT_EQ(s.hp(), 5);  // it still hurts in the frame it was hit
  const auto draws = s.drawn(Texture::enemy4);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].bright_g, 255);
  EXPECT_EQ(draws[1].bright_g, 63);
  EXPECT_EQ(draws[1].bright_b, 63);
  EXPECT_FALSE(draws[1].mirrored);

  int frames = 1;
  // The frame limit ends the test with a failure, not a hang, if the enemy never leaves.
  while (e.state != burnable_gone && frames < 200) {
    s.step();
    ++frames;
    // The state is tested again because the step may just have removed the enemy, and then there
    // may be no draw call to look at.
    if (e.state != burnable_gone) {
      EXPECT_EQ(s.drawn(Texture::enemy4)[0].bright_g, 63);
    }
  }
  EXPECT_EQ(e.state, burnable_gone);
  // The map ends at y = 480, so it has to be gone before it is 72 px below that edge.
  EXPECT_LT(e.y, 15 * 32 + 32 + 40);
  s.step();
  EXPECT_TRUE(s.drawn(Texture::enemy4).empty());
}

// The reach is strict: 27.9 px hits and 28 does not, on either axis. The sign of the fireball's
// speed picks the side, with 0 counting as left. A fireball that misses stays active.
TEST(BurnablePatroller, FireballsOutsideItsReachOrMovingRight) {
  struct Case {
    float dx, dy, speed_x;
    int state;
  };
  for (const Case& c : {Case{27.9f, 0, 4, knocked_right}, Case{28, 0, -4, burnable_active},
                        Case{0, -28, -4, burnable_active}, Case{0, 0, 0, knocked_left}}) {
    FmfMap m = map_with(30, 15, {{10, 5, 4}});
    m.set(FmfLayer::markers, 10, 5, 72);
    EnemyStage s(m);
    s.fireball(0, 320 + c.dx, 160 + c.dy, c.speed_x);
    s.step();
    EXPECT_EQ(s.g.enemies.burnable_patrollers.records[0].state, c.state) << c.dx << "," << c.dy;
    EXPECT_EQ(s.g.fireballs.slots[0].fireball_active, c.state == burnable_active ? 1 : 0);
  }
}

TEST(BurnablePatroller, FacesItsFlightAndWhenHoveringThePlayer) {
  // The first enemy is held by a stop marker and the second has none, so one frame shows both ways
  // of choosing the facing.
  FmfMap m = map_with(30, 15, {{10, 5, 4}, {12, 5, 4}});
  m.set(FmfLayer::markers, 10, 5, 72);
  EnemyStage s(m);
  s.put_player(400, 400);
  s.step();
  const auto d = s.drawn(Texture::enemy4);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_TRUE(d[0].mirrored);   // hovering, the player on its right
  EXPECT_TRUE(d[1].mirrored);   // flying right
  s.put_player(100, 400);
  s.step();
  EXPECT_FALSE(s.drawn(Texture::enemy4)[0].mirrored);
}

TEST(Binder, TrapsThePlayerOnceUnlessTheBarrierTakesIt) {
  FmfMap m = map_with(30, 15, {{4, 4, 5}});
  m.set(FmfLayer::markers, 4, 4, 72);
  EnemyStage s(m);
  s.put_player(128, 100);
  s.step();
  EXPECT_EQ(s.hp(), 5);
  EXPECT_EQ(s.g.player.trapped, 1);
  EXPECT_EQ(s.g.player.trap_presses, 1);
  EXPECT_EQ(s.g.player.invincible_timer, 240);
  // With the invincibility cleared, being trapped is what prevents another hit.
  s.g.player.invincible = 0;  // still trapped: no second capture
  s.step();
  EXPECT_EQ(s.hp(), 5);

  // A second stage begins again with 6 hit points and a free player, so the barrier is tested
  // apart from the capture. The barrier pays one level, 3 to 2, and the player is neither hurt nor
  // trapped.
  EnemyStage b(m);
  b.put_player(128, 100);
  b.g.player.barrier_on = 1;
  b.g.player.barrier_level = 3;
  b.step();
  EXPECT_EQ(b.hp(), 6);
  EXPECT_EQ(b.g.player.trapped, 0);
  EXPECT_EQ(b.g.player.barrier_level, 2);
  EXPECT_EQ(b.g.player.barrier_cooldown, 120);
}

}  // namespace
}  // namespace petrica
