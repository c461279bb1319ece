// Whole play frames where the passes meet: a thrown fireball burns a fish,
// a broken shell leaves a blue star that the player picks up.
#include <gtest/gtest.h>

#include "game/enemies/enemy_tables.h"
#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::fill_row;
using test::Scenario;

constexpr uint8_t kBrick = 40;
constexpr uint8_t kStopMarker = 72;

TEST(ObjectsTogether, AThrownFireballKnocksAFishAwayAndIsUsedUp) {
  FmfMap m = FmfMap::blank(40, 15);
  fill_row(m, 12, 0, 39, kBrick);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 8, 11, object::kBurnablePatroller);  // the fish, held in place by a stop marker
  m.set(FmfLayer::markers, 8, 11, kStopMarker);
  Scenario s(m);
  s.player().fire_power = 1;
  s.p.held_keys = {key::kX};
  s.play_frame();
  s.p.held_keys.clear();
  const auto& fish = s.g.enemies.burnable_patrollers.records[0];
  int frames = 1;
  while (fish.state == 1 && frames < 60) {
    s.play_frame();
    ++frames;
  }
  EXPECT_EQ(fish.state, 2);  // thrown rightward, knocked to the right
  for (const Fireball& f : s.g.fireballs.slots) EXPECT_EQ(f.fireball_active, 0);
  s.play_frames(60);
  EXPECT_EQ(fish.state, 0);  // gone off the map
  EXPECT_EQ(s.hp(), 6);
}

TEST(ObjectsTogether, ABrokenShellLeavesABlueStarWorthTwentyStars) {
  // The player stands on a one-cell wall and steps off onto a walker pacing
  // between two walls; the kicked shell rebounds until it breaks.
  FmfMap m = FmfMap::blank(30, 15);
  fill_row(m, 12, 0, 29, kBrick);
  m.set(FmfLayer::terrain, 8, 11, kBrick);
  m.set(FmfLayer::terrain, 12, 11, kBrick);
  m.set(FmfLayer::objects, 12, 10, object::kPlayerStart);
  m.set(FmfLayer::objects, 10, 11, object::kShellWalker);
  Scenario s(m);
  s.p.held_keys = {key::kLeft};
  s.play_frames(26);
  s.p.held_keys.clear();
  const auto& walker = s.g.enemies.shell_walkers.records[0];
  for (int i = 0; i < 600 && s.g.pickups.blue_star_count == 0; ++i) s.play_frame();
  ASSERT_EQ(walker.state, 6);
  ASSERT_EQ(s.g.pickups.blue_star_count, 1);
  const BlueStar& star = s.g.pickups.blue_stars[0];
  EXPECT_EQ(star.x, static_cast<float>(walker.x));
  // Hop over the wall to where it lies and take it.
  const int stars_before = s.g.progress.stars[0];
  for (int i = 0; i < 300 && star.active == 1; ++i) {
    s.p.held_keys = {s.player().x < star.x ? key::kRight : key::kLeft};
    if (i % 40 < 20) s.p.held_keys.insert(key::kZ);
    s.play_frame();
  }
  EXPECT_EQ(star.active, 0);
  EXPECT_EQ(s.g.progress.stars[0], stars_before + 20);
}

}  // namespace
}  // namespace petrica
