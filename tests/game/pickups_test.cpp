/*
 * Exercises what update_pickups does in one pass: bumping star blocks, moving and collecting
 * stars, giving hearts and power items, and running down the star switch. Tests fill the pickup
 * tables or the map, put the player in a chosen spot, run passes and read back positions,
 * counters, sounds and draw calls. A block's kind goes from 1 to 2 once it has released its stars,
 * which is why a second bump yields nothing. The return flights at the end use whole play frames,
 * since the player's movement and the block collisions must work together there.
 */
#include "game/pickups.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/fireballs.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::fill_row;
using test::Scenario;

constexpr uint8_t kBrick = 40;
// Releases 6 stars; the tests also use 108 for 40 stars and 109 for a hidden block with 6.
constexpr uint8_t kSixStarBlock = 106;

// Ground on row 12; the player stands at (64, 320).
FmfMap ground_map() {
  FmfMap m = FmfMap::blank(60, 20);
  fill_row(m, 12, 0, 59, kBrick);
  // The start cell's top is y 352, but the player is 64 px tall and stands on its bottom edge,
  // hence y 320.
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  return m;
}

// The player's head just inside the bump window of a block at cell (c, r),
// rising.
void rise_under(Player& p, int c, int r) {
  p.x = 32.0f * c;
  // The block's bottom edge is at 32r + 32, so the head is 12 px inside it. Both this and the
  // upward speed must be set again before another bump, because a bump changes the speed.
  p.y = 32.0f * r + 20;
  p.speed_y = -3;
  p.airborne = 1;
}

TEST(StarBlock, ABumpFansOutSixStarsAndUsesTheBlock) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 5, 8, kSixStarBlock);
  Scenario s(m);
  ASSERT_EQ(s.g.item_blocks.count, 1);
  rise_under(s.player(), 5, 8);
  update_pickups(s.g);
  EXPECT_EQ(s.g.item_blocks.blocks[0].kind, 2);
  // The bump turns the rise of -3 into a slight fall.
  EXPECT_EQ(s.player().speed_y, 0.3f);
  EXPECT_EQ(s.player().airborne, 1);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::itemblock)), 1);
  ASSERT_EQ(s.g.pickups.burst_star_count, 6);
  const float want[] = {-5, -3, -1, 1, 3, 5};
  for (int i = 0; i < 6; ++i) {
    const BurstStar& b = s.g.pickups.burst_stars[i];
    // The stars have already made one step in the releasing pass: each moved by its full starting
    // speed, then slowed by the factor 0.96. The first, at -5, is now at 168 - 5 = 163 with speed
    // -4.8, and its life has gone from 480 to 479.
    EXPECT_EQ(b.speed_x, want[i] * 0.96f) << i;
    EXPECT_EQ(b.x, 32 * 5 + 8 + want[i]) << i;
    EXPECT_EQ(b.life, 479) << i;
  }
  // Bumped again: nothing more comes out, but the rise still stops.
  rise_under(s.player(), 5, 8);
  update_pickups(s.g);
  // Still 6 stars and one sound, so a used block acts as a plain solid one.
  EXPECT_EQ(s.g.pickups.burst_star_count, 6);
  EXPECT_EQ(s.player().speed_y, 0.3f);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::itemblock)), 1);
}

TEST(StarBlock, TwoBlocksBumpedInOneFrameBothRelease) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 5, 8, kSixStarBlock);
  m.set(FmfLayer::terrain, 6, 8, 108);  // 40 stars
  Scenario s(m);
  rise_under(s.player(), 5, 8);
  // At x 176 the head overlaps the block starting at 160 and the one starting at 192.
  s.player().x += 16;  // under both
  update_pickups(s.g);
  EXPECT_EQ(s.g.item_blocks.blocks[0].kind, 2);
  EXPECT_EQ(s.g.item_blocks.blocks[1].kind, 2);
  EXPECT_EQ(s.g.pickups.burst_star_count, 46);
  // The 40-star fan runs from -14 to about +14 in equal steps.
  EXPECT_NEAR(s.g.pickups.burst_stars[6].speed_x, -14 * 0.96f, 1e-4);
  // Star 45 is the last of the second fan, 39 steps of about 0.718 after star 6; the wider
  // tolerance leaves room for rounding.
  EXPECT_NEAR(s.g.pickups.burst_stars[45].speed_x, 14 * 0.96f, 1e-3);
}

TEST(StarBlock, AHiddenBlockIsStoodOnAndFoundByBumping) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 5, 8, 109);  // hidden, 6 stars
  Scenario s(m);
  Player& p = s.player();
  update_pickups(s.g);
  EXPECT_TRUE(s.p.calls_of(test::CallKind::image_part).empty());  // not drawn
  p.x = 160;
  // The feet are at y 254, 2 px above the block's top at 256, and falling, so the pass lands the
  // player on it.
  p.y = 256 - 66;
  p.speed_y = 2;
  update_pickups(s.g);
  EXPECT_EQ(p.y, 256 - 64);
  EXPECT_EQ(p.speed_y, 0);
  EXPECT_EQ(p.airborne, 0);
  rise_under(p, 5, 8);
  update_pickups(s.g);
  // The bump works from below on the same block that has just been stood on, and turns it into a
  // used one.
  EXPECT_EQ(s.g.item_blocks.blocks[0].kind, 2);
  EXPECT_EQ(s.g.pickups.burst_star_count, 6);
}

struct StarCase {
  const char* name;
  int stars_before;
  int gained;
  int stars_after;
  // Also the number of heart sounds expected, as a gained hit point plays one.
  int hp_gain;
};

std::ostream& operator<<(std::ostream& out, const StarCase& c) { return out << c.name; }

class GainStars : public ::testing::TestWithParam<StarCase> {};

TEST_P(GainStars, AHundredStarsGiveAHitPoint) {
  const StarCase& c = GetParam();
  Scenario s(ground_map());
  s.g.progress.stars[0] = c.stars_before;
  gain_stars(s.g, c.gained);
  // Stars beyond the hundred are kept: 95 + 20 = 115 leaves 15 and a hit point, while 79 + 20 = 99
  // gives none.
  EXPECT_EQ(s.g.progress.stars[0], c.stars_after);
  EXPECT_EQ(s.hp(), 6 + c.hp_gain);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::heart)), c.hp_gain);
}

INSTANTIATE_TEST_SUITE_P(Cases, GainStars,
                         ::testing::Values(StarCase{"one_star", 10, 1, 11, 0},
                                           StarCase{"the_hundredth_star", 99, 1, 0, 1},
                                           StarCase{"blue_star_at_95", 95, 20, 15, 1},
                                           StarCase{"blue_star_to_99", 79, 20, 99, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BurstStars, BlinkInTheirLastTwoSeconds) {
  Scenario s(ground_map());
  Pickups& pk = s.g.pickups;
  // Fields are active, x, y, speed x, speed y and life. The star is far from the player, so it is
  // not collected while it blinks.
  pk.burst_stars[0] = {1, 600, 100, 0, 0, 121};
  pk.burst_star_count = 1;
  struct Want {
    int life_after;
    BlendMode blend;
    int param;
  };
  // Life 121 -> 120: plain; 119 (mod 4 = 3): hidden; 118: hidden; 117 (1): shown; 116 (0): shown.
  const Want want[] = {{120, BlendMode::none, 0},
                       {119, BlendMode::alpha, 0},
                       {118, BlendMode::alpha, 0},
                       {117, BlendMode::alpha, 255},
                       {116, BlendMode::alpha, 255}};
  // Each pass lowers life by one before drawing, so the list must stay in descending order without
  // gaps.
  for (const Want& w : want) {
    s.p.clear_screen();
    update_pickups(s.g);
    ASSERT_EQ(pk.burst_stars[0].life, w.life_after);
    const auto draws = s.p.calls_of(test::CallKind::image_part);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].blend, w.blend) << w.life_after;
    // Alpha 0 means the star is still submitted for drawing but cannot be seen.
    EXPECT_EQ(draws[0].blend_param, w.param) << w.life_after;
  }
}

TEST(BurstStars, LandOnTheGroundAndAreCollectedByWalkingIntoThem) {
  Scenario s(ground_map());
  Pickups& pk = s.g.pickups;
  pk.burst_stars[0] = {1, 400, 300, 0, 5, 480};
  pk.burst_star_count = 1;
  // y grows downward, so the lowest point reached is the largest y.
  float lowest = 0;
  for (int i = 0; i < 60; ++i) {
    update_pickups(s.g);
    lowest = std::max(lowest, pk.burst_stars[0].y);
  }
  // It bounces off the floor's top (y 384) and never sinks into it.
  EXPECT_GT(lowest, 384 - 16 - 8);
  // A burst star is 16 px tall, so y 368 puts its bottom exactly on the floor.
  EXPECT_LE(lowest, 384 - 16);
  // The star had no sideways speed and is still at x 400, where the player now stands from y 320
  // to 384.
  s.player().x = 400;
  s.player().y = 320;
  update_pickups(s.g);
  EXPECT_EQ(pk.burst_stars[0].active, 0);
  EXPECT_EQ(s.g.progress.stars[0], 1);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::star)), 1);
}

TEST(Pause, FreezesBurstAndBlueStarsButNotTheStarSwitch) {
  Scenario s(ground_map());
  Pickups& pk = s.g.pickups;
  pk.burst_stars[0] = {1, 600, 100, 2, -1, 300};
  pk.burst_star_count = 1;
  // Starts with a life of 360 and an upward speed, so any movement or aging during the pause would
  // show.
  spawn_blue_star(s.g, 700, 100);
  s.g.switches.star_switch_on = 1;
  s.g.switches.star_switch_timer = 100;
  s.g.flow.paused = 1;
  update_pickups(s.g);
  EXPECT_EQ(pk.burst_stars[0].x, 600);
  EXPECT_EQ(pk.burst_stars[0].life, 300);
  EXPECT_EQ(pk.blue_stars[0].y, 100);
  EXPECT_EQ(pk.blue_stars[0].life, 360);
  // The switch's timer loses one even though the stars are frozen.
  EXPECT_EQ(s.g.switches.star_switch_timer, 99);
}

TEST(StarSwitch, TicksAndEndsForGood) {
  FmfMap m = ground_map();
  m.set(FmfLayer::objects, 20, 5, object::kSwitchStar);  // a switch star
  Scenario s(m);
  SwitchBlocks& sw = s.g.switches;
  sw.star_switch_on = 1;
  // The first pass brings it to 120, the value of the first tick.
  sw.star_switch_timer = 121;
  int ticks = 0;
  const int tick = s.sound_handle(Sound::switchcount);
  for (int i = 0; i < 121; ++i) {
    const int before = s.p.played(tick);
    update_pickups(s.g);
    ticks += s.p.played(tick) - before;
  }
  // 120 (a whole second left), then 105, 90, 75, 60, 45, 30, 15.
  EXPECT_EQ(ticks, 8);
  // 2 is a state of its own, distinct from the running 1; the switch star is no longer drawn
  // afterwards.
  EXPECT_EQ(sw.star_switch_on, 2);
  s.p.clear_screen();
  update_pickups(s.g);
  EXPECT_TRUE(s.p.calls_of(test::CallKind::image_part).empty());
}

TEST(BlueStars, BeyondSixtyFourInAStageAreIgnored) {
  Scenario s(ground_map());
  for (int i = 0; i < 70; ++i) spawn_blue_star(s.g, 100.0f + i, 50);
  // The six surplus calls are dropped. Slot 63 still holds the 64th star, at 100 + 63 = 163, so
  // nothing was overwritten.
  EXPECT_EQ(s.g.pickups.blue_star_count, kBlueStarCapacity);
  const BlueStar& b = s.g.pickups.blue_stars[63];
  EXPECT_EQ(b.x, 163);
  EXPECT_EQ(b.speed_y, -0.95f);
  EXPECT_EQ(b.life, 360);
}

TEST(BurstStars, BeyondTheTableNoStarIsWrittenPastItsEnd) {
  FmfMap m = ground_map();
  // Every second column is left empty, so each rise meets a single block.
  for (int c = 0; c < 26; ++c) m.set(FmfLayer::terrain, 2 * c + 3, 4, 108);  // 26 blocks of 40 = 1040
  Scenario s(m);
  for (int c = 0; c < 26; ++c) {
    rise_under(s.player(), 2 * c + 3, 4);
    update_pickups(s.g);
  }
  EXPECT_EQ(s.g.pickups.burst_star_count, kBurstStarCapacity);
  // Blocks are used up even when the table has no room left for their stars.
  for (int c = 0; c < 26; ++c) EXPECT_EQ(s.g.item_blocks.blocks[c].kind, 2);
}

struct PowerCase {
  const char* name;
  int kind;
};

std::ostream& operator<<(std::ostream& out, const PowerCase& c) { return out << c.name; }

class PowerItems : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerItems, GiveTheirPower) {
  Scenario s(ground_map());
  Player& p = s.player();
  // A worn barrier at level 0 with a cooldown running, so that a renewal is visible in both
  // values.
  p.barrier_on = 1;
  p.barrier_level = 0;
  p.barrier_cooldown = 45;
  Pickups& pk = s.g.pickups;
  // Active, x, y, kind. At (64, 340) it overlaps the player standing at (64, 320), so one pass
  // collects it.
  pk.power_items[0] = {1, 64, 340, GetParam().kind};
  pk.power_item_count = 1;
  update_pickups(s.g);
  EXPECT_EQ(pk.power_items[0].active, 0);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::heart)), 1);
  // Checking the three powers for each kind also shows that an item grants no power but its own.
  EXPECT_EQ(p.fire_power, GetParam().kind == 1 ? 1 : 0);
  EXPECT_EQ(p.jump_power, GetParam().kind == 2 ? 1 : 0);
  EXPECT_EQ(p.suit_power, GetParam().kind == 3 ? 1 : 0);
  if (GetParam().kind == 4) {  // a barrier item renews a worn barrier
    EXPECT_EQ(p.barrier_level, 3);
    EXPECT_EQ(p.barrier_cooldown, 0);
  } else {
    EXPECT_EQ(p.barrier_level, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PowerItems,
                         ::testing::Values(PowerCase{"fire", 1}, PowerCase{"high_jump", 2}, PowerCase{"suit", 3},
                                           PowerCase{"barrier", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hearts, GiveAHitPoint) {
  FmfMap m = ground_map();
  m.set(FmfLayer::objects, 2, 10, object::kHeart);  // at (64, 320), where the player stands
  Scenario s(m);
  update_pickups(s.g);
  EXPECT_EQ(s.g.pickups.heart.items[0].active, 0);
  // One more than the 6 hit points a scenario starts with.
  EXPECT_EQ(s.hp(), 7);
}

// The flight back to safety from a poison or splash tile passes through star
// blocks as it passes through terrain. Each of these flights has a block
// square in its way (a wall that held the player for good at x 992 on
// normal 1-2; a top that caught it; a bottom that bumped it back), and each
// must reach the safe spot.
struct FlightCase {
  const char* name;
  float from_x, from_y;  // where the flight starts
  // The flight ends here; the three cases cross the block from the side, from above and from
  // below.
  float safe_x, safe_y;  // the safe spot
};

std::ostream& operator<<(std::ostream& out, const FlightCase& c) { return out << c.name; }

class ReturnFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(ReturnFlight, PassesThroughAStarBlockInItsWay) {
  const FlightCase& c = GetParam();
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 10, 9, kSixStarBlock);  // the block at (320, 288)
  Scenario s(m);
  Player& p = s.player();
  p.x = c.from_x;
  p.y = c.from_y;
  p.safe_x = c.safe_x;
  p.safe_y = c.safe_y;
  // Puts the player straight into the flight, without needing a poison tile to set it off.
  p.returning = 1;
  p.airborne = 1;
  int frames = 0;
  // The cap ends the test when a flight gets stuck, and the check on returning then reports where.
  for (; frames < 240 && p.returning == 1; ++frames) s.play_frame();
  EXPECT_EQ(p.returning, 0) << "still flying at (" << p.x << ", " << p.y << ")";
  // The sideways case covers 536 px, so it must average more than 4.5 px a frame.
  EXPECT_LT(frames, 120);
  EXPECT_EQ(s.g.item_blocks.blocks[0].kind, 1) << "a flight does not bump the block";
  EXPECT_EQ(s.g.pickups.burst_star_count, 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ReturnFlight,
                         ::testing::Values(FlightCase{"through_its_side_wall", 64, 290, 600, 290},
                                           FlightCase{"down_through_its_top", 320, 100, 320, 320},
                                           FlightCase{"up_through_its_bottom", 320, 340, 320, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
