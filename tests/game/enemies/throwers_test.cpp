// The hammer thrower and the burst floater.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/enemy_stage.h"
#include "game/enemies/enemy_tables.h"

namespace petrica {
namespace {

using test::EnemyStage;
using test::map_with;

// A thrower at (320, 320) on a 40x15 map (bottom at 480).
FmfMap thrower_map() { return map_with(40, 15, {{10, 10, 2}}); }

// The player's place relative to the thrower, and whether a hammer is due on frame 76.
struct RangeCase {
  const char* name;
  float dx, dy;
  bool throws;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c) { return out << c.name; }

class ThrowerRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ThrowerRange, ThrowsAfterSeventySixFramesOnlyWithinTwoHundredFifty) {
  const RangeCase& c = GetParam();
  EnemyStage s(thrower_map());
  s.put_player(320 + c.dx, 320 + c.dy);
  s.g.player.invincible = 1;  // hammers may pass over the player
  s.steps(75);
  // A reference to the live slots, so the checks after later steps see the new values.
  const HammerSlots& h = s.g.enemies.hammer_throwers.hammers[0];
  EXPECT_EQ(h[0].active, 0);
  s.step();
  ASSERT_EQ(h[0].active, c.throws ? 1 : 0);
  if (!c.throws) return;
  EXPECT_EQ(s.g.enemies.hammer_throwers.records[0].throw_timer, 0);
  // The hammer covers the horizontal distance in 30 frames, so a player 250 px away gives 250 /
  // 30, about 8.33 px a frame.
  const float vx = c.dx / 30;
  // Each flight step adds 0.3924 to the vertical speed, and 706.32 is 0.3924 * 60 * 60 / 2, the
  // drop over 60 frames. Taking it off the height difference and dividing by 60 gives the starting
  // speed. At equal heights that is -11.772, and -11.3796 after the first step.
  const float vy = (320 + c.dy - 320.0f - 706.32f) / 60 + 0.3924f;  // aimed, then one flight step
  EXPECT_FLOAT_EQ(h[0].vx, vx);
  EXPECT_FLOAT_EQ(h[0].vy, vy);
  EXPECT_FLOAT_EQ(h[0].x, 320 + vx);
  EXPECT_FLOAT_EQ(h[0].y, 320 + vy);
  s.steps(75);
  EXPECT_EQ(s.g.enemies.hammer_throwers.records[0].throw_timer, 75);
  s.step();  // the next throw, 76 frames on
  EXPECT_EQ(s.g.enemies.hammer_throwers.records[0].throw_timer, 0);
}

// The limit applies to each axis by itself: 250 on both throws although the straight distance is
// about 354, while 251 on one axis is enough to prevent it.
INSTANTIATE_TEST_SUITE_P(Distances, ThrowerRange,
                         ::testing::Values(RangeCase{"RightAt250", 250, 0, true}, RangeCase{"RightAt251", 251, 0, false},
                                           RangeCase{"AboveAt250", 0, -250, true},
                                           RangeCase{"BelowAt251", 0, 251, false},
                                           RangeCase{"DiagonalAt250", -250, 250, true},
                                           RangeCase{"LeftAt251", -251, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames out of range do not count towards a throw. After 100 of them the thrower still needs the
// full 76 frames once the player is near.
TEST(HammerThrower, ComingIntoRangeStartsTheCountFromNothing) {
  EnemyStage s(thrower_map());
  s.put_player(320 + 300, 320);
  s.steps(100);
  s.put_player(320 + 200, 320);
  s.g.player.invincible = 1;
  s.steps(75);
  EXPECT_EQ(s.g.enemies.hammer_throwers.hammers[0][0].active, 0);
  s.step();
  EXPECT_EQ(s.g.enemies.hammer_throwers.hammers[0][0].active, 1);
}

TEST(HammerThrower, FacesThePlayer) {
  EnemyStage s(thrower_map());
  // One pixel to either side decides the facing. The height of 600 keeps the player out of touch
  // and out of throwing range.
  s.put_player(321, 600);
  s.step();
  EXPECT_TRUE(s.drawn(Texture::enemy2)[0].mirrored);
  s.put_player(319, 600);
  s.step();
  EXPECT_FALSE(s.drawn(Texture::enemy2)[0].mirrored);
}

// One vertical speed at the moment of contact and what it leads to.
struct LandingCase {
  const char* name;
  float speed_y;
  int state;
  int hp;
  float speed_after;
};

std::ostream& operator<<(std::ostream& out, const LandingCase& c) { return out << c.name; }

class ThrowerLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(ThrowerLanding, SquashesHurtsOrNeither) {
  const LandingCase& c = GetParam();
  EnemyStage s(thrower_map());
  // A hammer far from the player, placed to show later that it disappears together with its
  // thrower.
  s.g.enemies.hammer_throwers.hammers[0][3] = {1, 600, 100, 0, 0};
  // 50 px above and 10 px to the side is in contact in each case, so the speed alone decides the
  // outcome.
  s.put_player(330, 270, c.speed_y);
  s.step();
  EXPECT_EQ(s.g.enemies.hammer_throwers.records[0].state, c.state);
  EXPECT_EQ(s.hp(), c.hp);
  EXPECT_FLOAT_EQ(s.g.player.speed_y, c.speed_after);
  if (c.state != thrower_stomped) return;
  const auto both = s.drawn(Texture::enemy2);  // the active and the squashed picture in this frame
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].src_x, 0);
  EXPECT_EQ(both[1].src_x, 32);
  s.step();
  EXPECT_TRUE(s.drawn(Texture::hammer).empty());  // its hammers vanish with it
  EXPECT_EQ(s.drawn(Texture::enemy2).size(), 1u);
}

// Falling at 0.6 squashes and 0 or less hurts. At 0.45 neither happens and the player's speed is
// left as it was.
INSTANTIATE_TEST_SUITE_P(Speeds, ThrowerLanding,
                         ::testing::Values(LandingCase{"FallingFastSquashesAndBounces", 0.6f, thrower_stomped, 6, -3.5f},
                                           LandingCase{"BetweenPointFourAndPointFiveNeither", 0.45f, thrower_active, 6,
                                                       0.45f},
                                           LandingCase{"StandingIsHurt", 0, thrower_active, 5, 0},
                                           LandingCase{"RisingIsHurt", -2, thrower_active, 5, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HammerThrower, AFireballBurnsAnActiveThrowerButNotAStompedOne) {
  EnemyStage s(thrower_map());
  s.fireball(4, 320 - 27, 320 + 27, 3);
  s.step();
  const HammerThrower& e = s.g.enemies.hammer_throwers.records[0];
  EXPECT_EQ(e.state, thrower_burnt);
  EXPECT_EQ(s.g.fireballs.slots[4].fireball_active, 0);
  EXPECT_EQ(s.drawn(Texture::enemy2).back().src_x, 64);
  // The hit frame counts too: after 1 + 89 frames the burnt thrower is still there, and the next
  // one removes it.
  for (int i = 0; i < 89; ++i) s.step();
  EXPECT_EQ(e.state, thrower_burnt);
  s.step();  // 91 running frames with the hit
  EXPECT_EQ(e.state, thrower_gone);
  s.step();
  EXPECT_TRUE(s.drawn(Texture::enemy2).empty());

  // A stomped thrower no longer reacts to fire, so the fireball goes on and stays active.
  EnemyStage t(thrower_map());
  t.put_player(320, 270, 1);
  t.step();
  ASSERT_EQ(t.g.enemies.hammer_throwers.records[0].state, thrower_stomped);
  t.fireball(0, 320, 320, 3);
  t.step();
  EXPECT_EQ(t.g.enemies.hammer_throwers.records[0].state, thrower_stomped);
  EXPECT_EQ(t.g.fireballs.slots[0].fireball_active, 1);
}

// The slots are worked through in order, and one that leaves the map ends the movement for that
// frame. Slot 0 has moved by then, while slot 2 waits until the next frame; both are still drawn.
TEST(HammerThrower, AHammerFallingOutOfTheMapHoldsTheLaterOnesForThatFrame) {
  EnemyStage s(thrower_map());
  HammerSlots& h = s.g.enemies.hammer_throwers.hammers[0];
  h[0] = {1, 100, 100, 1, 0};
  h[1] = {1, 200, 479, 0, 1};  // below 480 after this frame's step
  h[2] = {1, 300, 100, 1, 0};
  s.step();
  EXPECT_FLOAT_EQ(h[0].x, 101);
  EXPECT_EQ(h[1].active, 0);
  EXPECT_FLOAT_EQ(h[2].x, 300);
  EXPECT_FLOAT_EQ(h[2].y, 100);
  EXPECT_EQ(s.drawn(Texture::hammer).size(), 2u);  // still drawn
  s.step();
  EXPECT_FLOAT_EQ(h[2].x, 301);
}

TEST(HammerThrower, AHammerHurtsAndFliesOn) {
  EnemyStage s(thrower_map());
  HammerSlots& h = s.g.enemies.hammer_throwers.hammers[0];
  // The upward speed cancels the 0.3924 added in this step, so the hammer stays at y = 100 and
  // meets the player at exactly 24 px on both axes.
  h[0] = {1, 100, 100, 2, -0.3924f};
  s.put_player(102 + 24, 100 + 24);
  s.step();
  EXPECT_EQ(s.hp(), 5);
  EXPECT_EQ(h[0].active, 1);
  const auto d = s.drawn(Texture::hammer);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].x, 102);
  // The rotation follows from the position, x / 20, and needs no counter of its own.
  EXPECT_DOUBLE_EQ(d[0].angle, 102.0f / 20);
}

// A floater at (160, 96) on a 40x15 map.
FmfMap floater_map() { return map_with(40, 15, {{5, 3, 8}}); }

// The count runs in unpaused frames: 239 pass without a bolt and the 240th fires. The five bolts
// share a direction and differ by 0.2 in speed, so they spread out along their line as they fly.
TEST(BurstFloater, FiresFiveBoltsAlongOneLineAfter240RunningFrames) {
  EnemyStage s(floater_map());
  s.put_player(900, 300);
  s.g.flow.paused = 1;
  s.steps(50);  // paused frames do not count
  s.g.flow.paused = 0;
  s.steps(239);
  const BoltSlots& b = s.g.enemies.burst_floaters.bolts[0];
  for (const Bolt& bolt : b) EXPECT_EQ(bolt.active, 0);
  s.step();
  const BurstFloater& e = s.g.enemies.burst_floaters.records[0];
  EXPECT_EQ(e.shot_timer, 0);
  const float speeds[] = {3.0f, 3.2f, 3.4f, 3.6f, 3.8f};
  for (int i = 0; i < kBoltSlots; ++i) {
    ASSERT_EQ(b[i].active, 1);
    EXPECT_NEAR(std::hypot(b[i].vx, b[i].vy), speeds[i], 1e-5);
    EXPECT_NEAR(b[i].vy / b[i].vx, b[0].vy / b[0].vx, 1e-5);  // one line
  }
  // The player is to the right and below, so both parts of the aim must be positive.
  EXPECT_GT(b[0].vx, 0);
  EXPECT_GT(b[0].vy, 0);
  // Bolts are added onto the screen, behind the body.
  bool bolt_seen = false;
  for (const test::DrawCall& c : s.p.frame) {
    if (c.handle != s.g.assets.tex(Texture::enemy8)) continue;
    if (c.w == 32) {
      bolt_seen = true;
      EXPECT_EQ(c.blend, BlendMode::add);
      EXPECT_EQ(c.src_x, 864 + 32 * 0);
    } else {
      EXPECT_TRUE(bolt_seen);
      EXPECT_EQ(c.blend, BlendMode::none);
    }
  }
}

TEST(BurstFloater, ABoltThatMeetsTerrainStopsAndRestartsTheCount) {
  FmfMap m = floater_map();
  // The wall fills the full height of the map, so the bolts cannot pass above or below it.
  for (int r = 0; r < 15; ++r) m.set(FmfLayer::terrain, 20, r, test::kGround);
  EnemyStage s(m);
  s.put_player(1000, 100);  // beyond the wall
  s.steps(240);
  const BoltSlots& b = s.g.enemies.burst_floaters.bolts[0];
  // Slot 4 holds the fastest bolt, at 3.8 px a frame, so it is the first to arrive.
  ASSERT_EQ(b[4].active, 1);
  int stopped_at = 0;
  for (int i = 1; i < 200 && stopped_at == 0; ++i) {
    s.step();
    if (b[4].active == 0) stopped_at = i;
  }
  ASSERT_GT(stopped_at, 0);
  // The bolt stops with its left edge within 32 px of the wall, which means its picture already
  // reaches into the tile.
  EXPECT_GT(b[4].x, 640 - 32);  // stopped at the wall's face
  EXPECT_LT(b[4].x, 640);
  EXPECT_EQ(s.g.enemies.burst_floaters.records[0].shot_timer, 0);
  bool fired_again = false;
  // 400 frames leave room for the slower bolts to arrive and for a full count of 240 after that.
  // The sum is 5 once the five slots are in flight together.
  for (int i = 0; i < 400 && !fired_again; ++i) {
    s.step();
    fired_again = b[0].active + b[1].active + b[2].active + b[3].active + b[4].active == 5;
  }
  EXPECT_TRUE(fired_again);
}

// The count is restarted by a bolt meeting terrain, not by firing again at 240. Without terrain it
// runs on, so 600 frames after the burst the timer reads 600 and the first bolts are still flying.
TEST(BurstFloater, BoltsThatNeverMeetTerrainLeaveItSilentForGood) {
  EnemyStage s(floater_map());
  s.put_player(1000, 100);
  s.steps(240);
  s.steps(600);
  const BurstFloater& e = s.g.enemies.burst_floaters.records[0];
  EXPECT_EQ(e.shot_timer, 600);
  const BoltSlots& b = s.g.enemies.burst_floaters.bolts[0];
  EXPECT_GT(b[0].x, 40 * 32);  // off the map and still flying
  EXPECT_EQ(b[0].active, 1);
}

// The bolts follow one line, so the first to arrive hurts and the invincibility it gives covers
// the rest.
TEST(BurstFloater, ABurstPassingOverThePlayerHurtsOnce) {
  EnemyStage s(floater_map());
  s.put_player(600, 300);
  s.steps(240);
  for (int i = 0; i < 200; ++i) s.step();
  EXPECT_EQ(s.hp(), 5);
  const BoltSlots& b = s.g.enemies.burst_floaters.bolts[0];
  // Slot 0 is the slowest bolt, so once it is beyond the player the others are too.
  EXPECT_GT(b[0].x, 600 + 28);  // every bolt has passed
}

// Contact needs dx between -26 and 90 and dy between -28 and 58, with these limits themselves
// outside. The box reaches further right and down because the distances are measured from the
// floater's top left corner.
TEST(BurstFloater, TouchingTheBodyHurtsInsideItsStrictBox) {
  struct Case {
    float dx, dy;
    bool hurt;
  };
  for (const Case& c : {Case{-25, -27, true}, Case{89, 57, true}, Case{-26, 0, false}, Case{90, 0, false},
                        Case{0, 58, false}, Case{0, -28, false}}) {
    EnemyStage s(floater_map());
    s.put_player(160 + c.dx, 96 + c.dy);
    s.step();  // it does not move on its first frame
    EXPECT_EQ(s.hp(), c.hurt ? 5 : 6) << c.dx << "," << c.dy;
  }
}

}  // namespace
}  // namespace petrica
