#include "game/terrain_collision.h"

#include <gtest/gtest.h>

#include "game/player.h"
#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::fill_row;
using test::Scenario;

FmfMap ground_map(int width = 40) {
  FmfMap m = FmfMap::blank(width, 15);
  fill_row(m, 12, 0, width - 1, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);  // player at (64, 320)
  return m;
}

TEST(Collision, RunningIntoAWallStopsFlushWithItsFace) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 10, 11, 40);
  m.set(FmfLayer::terrain, 10, 10, 40);
  Scenario s(m);
  s.p.held_keys = {key::kRight};
  s.player().drift_x = 0.5f;
  s.frames(100);
  EXPECT_EQ(s.player().x, 10 * 32 - 32);
  EXPECT_EQ(s.player().speed_x, 0);
  EXPECT_EQ(s.player().drift_x, 0);
}

TEST(Collision, MarkerFiveMakesAPlainWallPassable) {
  for (bool passable : {false, true}) {
    FmfMap m = ground_map();
    m.set(FmfLayer::terrain, 10, 11, 40);
    m.set(FmfLayer::terrain, 10, 10, 40);
    if (passable) {
      m.set(FmfLayer::markers, 10, 11, 5);
      m.set(FmfLayer::markers, 10, 10, 5);
    }
    Scenario s(m);
    s.p.held_keys = {key::kRight};
    s.frames(100);
    EXPECT_EQ(s.player().x > 10 * 32, passable);
  }
}

TEST(Collision, LowCeilingBlocksTheNextJump) {
  // A used block whose bottom edge the head has just entered (by under 4 px).
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 2, 10, 104);
  Scenario s(m);
  s.player().y = 350;  // head 2 px inside the block's bottom at 352
  s.player().speed_y = 0;
  collide_player_with_terrain(s.g);
  EXPECT_EQ(s.player().jump_held, 2);
  s.player().y = 360;  // clear of it
  collide_player_with_terrain(s.g);
  EXPECT_EQ(s.player().jump_held, 2);  // nothing resets it here; the next frame's input does
}

TEST(Collision, ConveyorsCarryThePlayerByCodeAndToggleState) {
  struct Case {
    uint8_t code;
    int toggle;
    float per_frame;
  };
  for (const Case& k : {Case{100, 0, -7.2f}, Case{100, 1, 7.2f}, Case{97, 0, 1.8f}, Case{98, 1, 3.6f}}) {
    FmfMap m = ground_map();
    fill_row(m, 12, 0, 39, k.code);
    m.set(FmfLayer::objects, 2, 11, 0);
    m.set(FmfLayer::objects, 20, 11, object::kPlayerStart);
    Scenario s(m);
    s.g.switches.toggle_state = k.toggle;
    s.frame();
    const float x = s.player().x;
    s.frame();
    EXPECT_NEAR(s.player().x - x, k.per_frame, 1e-4) << int(k.code);
  }
}

TEST(Collision, HazardsWhileImmune) {
  struct Case {
    uint8_t code;
    int hp_lost;
    bool flown_back;
  };
  for (const Case& k : {Case{13, 1, true}, Case{18, 1, true}, Case{5, 0, false}, Case{21, 0, false}}) {
    FmfMap m = ground_map();
    m.set(FmfLayer::terrain, 4, 12, k.code);
    Scenario s(m);
    s.frame();
    s.player().invincible = 1;
    s.player().invincible_timer = 1000;
    s.p.held_keys = {key::kRight};
    bool flown = false;
    for (int i = 0; i < 80 && !flown; ++i) {
      s.frame();
      flown = s.player().returning == 1;
    }
    EXPECT_EQ(6 - s.hp(), k.hp_lost) << int(k.code);
    EXPECT_EQ(flown, k.flown_back) << int(k.code);
    if (!k.flown_back) {
      EXPECT_GT(s.player().x, 5 * 32) << int(k.code);
    }
  }
}

TEST(Collision, TheReturnFlightEndsWithin8PixelsOfTheSafeSpot) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 6, 12, 13);
  Scenario s(m);
  s.p.held_keys = {key::kRight};
  for (int i = 0; i < 200 && s.player().returning == 0; ++i) s.frame();
  ASSERT_EQ(s.player().returning, 1);
  EXPECT_EQ(s.hp(), 5);
  const float safe_x = s.player().safe_x;
  s.p.held_keys.clear();
  for (int i = 0; i < 100 && s.player().returning == 1; ++i) s.frame();
  EXPECT_EQ(s.player().returning, 0);
  EXPECT_EQ(s.player().speed_x, 0);
  EXPECT_LT(std::abs(s.player().x - safe_x), 8);
  EXPECT_EQ(s.hp(), 5);
}

// A flight that arrives from below (out of a pit under the safe spot) may end
// with the feet up to 8 px inside the ground the player stood on. It must end
// where the player can stand: on the ground at the safe spot's height, able to
// walk on, never pushed out sideways through the ground.
TEST(Collision, AReturnFlightFromBelowEndsStandingOnTheGround) {
  struct Case {
    const char* name;
    float below;  // px under the safe spot when the flight ends
  };
  for (const Case& k : {Case{"7.7 px under the spot", 7.7f}, Case{"4 px under the spot", 4.0f},
                        Case{"on the spot", 0.0f}, Case{"7.7 px over the spot", -7.7f}}) {
    Scenario s(ground_map());
    s.frames(5);  // stand on the ground: the safe spot is where the player stands
    Player& p = s.player();
    ASSERT_EQ(p.airborne, 0) << k.name;
    const float safe_x = p.safe_x;
    const float safe_y = p.safe_y;
    p.x = safe_x;
    p.y = safe_y + k.below;
    p.returning = 1;
    p.speed_x = p.speed_y = 0;
    s.frame();
    ASSERT_EQ(p.returning, 0) << k.name;
    s.frames(600);
    EXPECT_FLOAT_EQ(p.y, safe_y) << k.name;
    EXPECT_FLOAT_EQ(p.x, safe_x) << k.name;
    EXPECT_EQ(p.airborne, 0) << k.name;
    s.p.held_keys = {key::kRight};
    s.frames(30);
    EXPECT_GT(p.x, safe_x + 32) << k.name << ": walks on";
  }
}

TEST(Collision, FadingPlatformsHoldOnlyInTheirPhase) {
  struct Case {
    uint8_t code;
    int pulse;
    bool holds;
  };
  for (const Case& k : {Case{125, 96, true}, Case{125, 95, false}, Case{128, 159, true}, Case{128, 160, false}}) {
    FmfMap m = FmfMap::blank(20, 30);
    m.set(FmfLayer::terrain, 2, 12, k.code);
    m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
    Scenario s(m);
    s.g.pulse.pulse = k.pulse;
    s.frames(3);
    EXPECT_EQ(s.player().y == 320, k.holds) << int(k.code) << " at " << k.pulse;
  }
}

TEST(Collision, BumpingAnItemBlockReleasesItsItemAndUsesItUp) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 2, 8, 94);  // bottom at 288
  Scenario s(m);
  s.frame();
  s.p.held_keys = {key::kZ};
  s.frames(12);
  EXPECT_EQ(s.g.map.tile_at(2, 8), 104);
  ASSERT_EQ(s.g.pickups.power_item_count, 1);
  EXPECT_EQ(s.g.pickups.power_items[0].kind, 3);
  EXPECT_EQ(s.g.pickups.power_items[0].x, 64);
  EXPECT_EQ(s.g.pickups.power_items[0].y, 224);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::itemblock)), 1);
}

TEST(Collision, PipeMaskCountsTheMouthsUnderfoot) {
  struct Case {
    int player_column_px;
    int mask;
  };
  for (const Case& k : {Case{80, 3}, Case{64, 1}, Case{96, 2}}) {
    FmfMap m = ground_map();
    m.set(FmfLayer::terrain, 2, 12, 72);
    m.set(FmfLayer::terrain, 3, 12, 73);
    Scenario s(m);
    s.player().x = static_cast<float>(k.player_column_px);
    s.frame();
    EXPECT_EQ(s.player().pipe_mask, k.mask) << k.player_column_px;
  }
}

TEST(Collision, CountSwitchStartsOnlyWhenLandedOn) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 2, 12, 113);
  m.set(FmfLayer::terrain, 6, 8, 113);
  Scenario s(m);
  s.g.switches.countdown_length = 300;
  s.frame();
  EXPECT_EQ(s.g.switches.groups[1].running, 1);
  EXPECT_EQ(s.g.switches.groups[1].timer, 300);
  Scenario t(m);
  t.g.map.set_tile(2, 12, 40);
  t.player().x = 192;
  t.frame();
  t.p.held_keys = {key::kZ};
  t.frames(12);  // bumps the switch at (6, 8) from below
  EXPECT_EQ(t.g.switches.groups[1].running, 0);
}

TEST(Collision, AirFallsEverySixFramesUnderWaterAndRefillsByFive) {
  FmfMap m = ground_map();
  for (int r = 0; r < 12; ++r) fill_row(m, r, 0, 39, 10);
  Scenario s(m);
  s.frames(6);
  EXPECT_EQ(s.player().air, 255);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::water)), 6);  // restarted every frame the gauge is full
  s.frames(6);
  EXPECT_EQ(s.player().air, 254);
  s.player().air = 1;
  s.g.air_counter = 5;
  s.frame();
  EXPECT_EQ(s.player().air, 96);
  EXPECT_EQ(s.hp(), 5);
}

TEST(Collision, SpringLaunchesAPlayerStandingOnSolidGround) {
  FmfMap m = ground_map();
  m.set(FmfLayer::markers, 2, 11, 73);
  Scenario s(m);
  s.frame();
  EXPECT_EQ(s.player().speed_y, -9);
  EXPECT_EQ(s.player().airborne, 1);
}

// The passes between the player's bounds and the terrain pass (item blocks,
// lifts) can leave the player above the map's top or left of its edge; the
// window then starts outside the grid, where there are no cells to meet.
TEST(Collision, APlayerAboveOrLeftOfTheMapMeetsOnlyItsCells) {
  struct Case {
    const char* name;
    float x, y;
  };
  for (const Case& k : {Case{"above the top", 64, -40}, Case{"far above the top", 0, -300},
                        Case{"left of the edge", -40, 320}, Case{"above and left", -70, -70}}) {
    SCOPED_TRACE(k.name);
    FmfMap m = ground_map();
    m.set(FmfLayer::terrain, 0, 0, 40);
    Scenario s(m);
    s.player().x = k.x;
    s.player().y = k.y;
    s.player().speed_y = 1;
    collide_player_with_terrain(s.g);
    EXPECT_EQ(s.player().x, k.x);
    EXPECT_EQ(s.player().y, k.y);
  }
}

// The player overlapping a star block in the first column is pushed out to
// its left, off the map, in the frame's item-block pass; the terrain pass of
// the same frame then starts its window left of the grid.
TEST(Collision, AStarBlockInTheFirstColumnPushesThePlayerOffTheMap) {
  FmfMap m = ground_map();
  m.set(FmfLayer::objects, 2, 11, 0);
  m.set(FmfLayer::objects, 0, 11, object::kPlayerStart);  // player at (0, 320)
  m.set(FmfLayer::terrain, 0, 10, 106);
  Scenario s(m);
  for (int frame = 0; frame < 3; ++frame) {
    s.play_frame();
    EXPECT_EQ(s.player().x, -32);  // the bounds bring it back; the block pushes again
  }
}

}  // namespace
}  // namespace petrica
