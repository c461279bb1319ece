// The shell walker: walking, stomps, kicks, sliding shells and breaking.
#include <gtest/gtest.h>

#include "game/enemies/enemy_stage.h"
#include "game/enemies/enemy_tables.h"

namespace petrica {
namespace {

using test::EnemyStage;
using test::map_with;

// Ground along row 12 (its top at y = 384), walls at columns 2 and 14.
FmfMap ground_map(std::initializer_list<std::tuple<int, int, int>> objects) {
  // The walls leave x from 96 to 416 free for a walker 32 px wide, and one on the ground has its
  // top at 384 - 32 = 352.
  FmfMap m = map_with(30, 15, objects);
  test::fill_row(m, 12, 0, 29, test::kGround);
  for (int r = 0; r < 12; ++r) {
    m.set(FmfLayer::terrain, 2, r, test::kGround);
    m.set(FmfLayer::terrain, 14, r, test::kGround);
  }
  return m;
}

// Returns the live record, so a test can set up a state directly and later reads see the effect of
// each step.
ShellWalker& walker(EnemyStage& s, int i = 0) { return s.g.enemies.shell_walkers.records[i]; }

// It walks while it falls: ten frames add 20 px to both x and y. From 160 down to 352 takes 96
// frames, so it has landed by frame 100.
TEST(ShellWalker, FallsAtTwoPixelsAFrameOntoTheGroundAndWalksRight) {
  EnemyStage s(ground_map({{5, 5, 3}}));
  s.steps(10);
  EXPECT_EQ(walker(s).y, 180);
  EXPECT_EQ(walker(s).x, 180);
  s.steps(90);
  EXPECT_EQ(walker(s).y, 352);
  EXPECT_EQ(walker(s).vy, 0);
  EXPECT_TRUE(s.drawn(Texture::enemy3)[0].mirrored);  // walking right
}

// From x = 384 it reaches the wall at 416 after 16 frames, so 20 frames are enough to see it on
// its way back.
TEST(ShellWalker, TurnsAtAWall) {
  EnemyStage s(ground_map({{12, 11, 3}}));
  s.steps(20);
  EXPECT_EQ(walker(s).vx, -2);
  EXPECT_LT(walker(s).x, 13 * 32);
  EXPECT_FALSE(s.drawn(Texture::enemy3)[0].mirrored);
}

// Expected outcome for one height and vertical speed. A case that neither stomps nor costs a hit
// point is a clean miss.
struct StompCase {
  const char* name;
  float dy;  // player's top relative to the walker's
  float speed_y;
  bool stomped;
  int hp;
};

std::ostream& operator<<(std::ostream& out, const StompCase& c) { return out << c.name; }

class WalkerStomp : public ::testing::TestWithParam<StompCase> {};

TEST_P(WalkerStomp, NeedsTheTopFortyEightToFiftySixAboveWhileFalling) {
  const StompCase& c = GetParam();
  EnemyStage s(ground_map({{5, 11, 3}}));
  // 28 px to the side is the edge of the reach, so the stomp is tested at its widest.
  s.put_player(162 + 28, 352 + c.dy, c.speed_y);  // the walker is at 162 after its step
  s.step();
  EXPECT_EQ(walker(s).state, c.stomped ? shell_resting : walker_walking);
  EXPECT_EQ(s.hp(), c.hp);
  if (!c.stomped) return;
  // A stomp sets the player's height to 58 above the walker, whatever the height of contact was,
  // and throws the player upwards.
  EXPECT_EQ(s.g.player.y, 352 - 58);
  EXPECT_EQ(s.g.player.speed_y, -6);
  EXPECT_EQ(s.drawn(Texture::enemy3)[0].src_x, 96);
}

// Both ends of the range count: 48 and 56 above stomp. At 47 the player is too low and gets hurt,
// at 57 there is no contact, and at 50 the upward speed turns a stomp into a hit.
INSTANTIATE_TEST_SUITE_P(Heights, WalkerStomp,
                         ::testing::Values(StompCase{"FortyEightAbove", -48, 1, true, 6},
                                           StompCase{"FiftySixAbove", -56, 0.1f, true, 6},
                                           StompCase{"FortySevenAboveHurts", -47, 1, false, 5},
                                           StompCase{"FiftySevenAboveMisses", -57, 1, false, 6},
                                           StompCase{"RisingHurts", -50, -1, false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A resting shell at (160, 352).
EnemyStage& with_shell(EnemyStage& s, int state = shell_resting, int vx = 0) {
  walker(s).y = 352;
  walker(s).state = state;
  // A placed walker starts with a speed of 2, so it has to be overwritten even for a shell at
  // rest.
  walker(s).vx = vx;
  return s;
}

// The shell goes right when the player's x is at least 15 px smaller than its own, and left
// otherwise. So -15 gives 4, while -14 and 0 still give -4. The player gets a small hop and loses
// no hit point.
TEST(ShellWalker, AKickSendsTheShellAwayFromThePlayerAndStraightAboveToTheLeft) {
  struct Case {
    float dx, dy;
    int vx;
  };
  for (const Case& c : {Case{0, -30, -4}, Case{-14, -60, -4}, Case{-15, 8, 4}, Case{-28, -10, 4}, Case{28, -10, -4}}) {
    EnemyStage s(ground_map({{5, 11, 3}}));
    with_shell(s);
    s.put_player(160 + c.dx, 352 + c.dy, 0.5f);
    s.step();
    EXPECT_EQ(walker(s).state, shell_sliding) << c.dx << "," << c.dy;
    EXPECT_EQ(walker(s).vx, c.vx) << c.dx << "," << c.dy;
    EXPECT_EQ(s.g.player.speed_y, -3);
    EXPECT_EQ(s.hp(), 6);
  }
}

TEST(ShellWalker, ASlidingShellShovesThePlayerBackWithoutHurting) {
  struct Case {
    float dx;
    int facing;
    int vx;
    float speed_x;
  };
  for (const Case& c : {Case{-20, 0, 4, -3}, Case{-28, 1, 4, -5}, Case{18, 1, -4, 3}, Case{28, 0, -4, 5}}) {
    EnemyStage s(ground_map({{5, 11, 3}}));
    // Starts the shell towards the player, so the expected speed is the reversed one.
    with_shell(s, shell_sliding, c.vx > 0 ? -4 : 4);  // sliding into the player
    // The shell moves 4 px before the contact is tested, and the player is placed relative to that
    // later position.
    const int x = 160 + (c.vx > 0 ? -4 : 4);
    s.put_player(x + c.dx, 352 - 20, 0);
    s.g.player.facing = c.facing;
    s.step();
    EXPECT_EQ(walker(s).vx, c.vx) << c.dx;
    // The shove points away from the shell. It is 3 in the cases at 20 and 18 px and 5 in those at
    // 28 px, where the facing differs as well.
    EXPECT_EQ(s.g.player.speed_x, c.speed_x) << c.dx;
    EXPECT_EQ(s.hp(), 6);
  }
}

TEST(ShellWalker, AStompStopsASlidingShell) {
  EnemyStage s(ground_map({{5, 11, 3}}));
  with_shell(s, shell_sliding, 4);
  // The shell has moved from 160 to 164 by the time of the contact, so the player stands straight
  // above it.
  s.put_player(164, 352 - 50, 2);
  s.step();
  EXPECT_EQ(walker(s).state, shell_resting);
  EXPECT_EQ(walker(s).vx, 0);
  EXPECT_EQ(s.g.player.y, 352 - 58);
}

// A crossing between the walls is 320 px, or 80 frames at 4 px. The first one starts at 160 and
// takes 64, so the twelfth rebound comes after roughly 64 + 11 * 80 = 944 frames, well within the
// limit of 2000.
TEST(ShellWalker, TwelveReboundsBreakTheShellIntoPiecesAndABlueStar) {
  EnemyStage s(ground_map({{5, 11, 3}}));
  with_shell(s, shell_sliding, 4);
  int frames = 0;
  while (walker(s).state != shell_breaking && frames < 2000) {
    s.step();
    ++frames;
  }
  ASSERT_EQ(walker(s).state, shell_breaking);
  EXPECT_EQ(walker(s).bounces, 12);
  ASSERT_EQ(s.g.pickups.blue_star_count, 1);
  // The star appears where the shell broke, and the later count shows that it is dropped once and
  // not again while the pieces fly.
  EXPECT_EQ(s.g.pickups.blue_stars[0].x, walker(s).x);
  EXPECT_EQ(s.g.pickups.blue_stars[0].y, walker(s).y);
  const auto pieces = s.drawn(Texture::enemy3);
  ASSERT_EQ(pieces.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pieces[i].src_x, 128 + 32 * i);
  EXPECT_EQ(walker(s).pieces[0].x, walker(s).x - 5);  // moved once already
  EXPECT_EQ(walker(s).pieces[3].y, walker(s).y + 16 - 2.5f);
  const int broke_at = walker(s).x;
  // The record stays alive while its pieces fly and keeps its place; alive turns to -1 when they
  // are done. The frame count runs on from the first loop, so 4000 limits both together.
  while (walker(s).alive == 1 && frames < 4000) {
    s.step();
    ++frames;
  }
  EXPECT_EQ(walker(s).alive, -1);
  EXPECT_EQ(walker(s).x, broke_at);
  EXPECT_EQ(s.g.pickups.blue_star_count, 1);
  s.step();
  EXPECT_TRUE(s.drawn(Texture::enemy3).empty());
}

TEST(ShellWalker, WalkersTwentyFourToThirtyApartTurnAwayFromEachOther) {
  // The gap as the first walker meets the second, which then steps 2 px closer.
  for (int gap : {22, 24, 28, 30, 34}) {
    EnemyStage s(ground_map({{5, 11, 3}, {8, 11, 3}}));
    walker(s, 0).x = 160;
    // For a gap of 24 the second walker starts at 186; the first moves from 160 to 162, and 186 -
    // 162 = 24 is what it sees.
    walker(s, 1).x = 160 + gap + 2;  // the first walker steps 2 px right first
    walker(s, 1).vx = -2;
    s.step();
    const bool turn = gap >= 24 && gap <= 30;
    EXPECT_EQ(walker(s, 0).vx, turn ? -2 : 2) << gap;
    EXPECT_EQ(walker(s, 1).vx, turn ? 2 : -2) << gap;
  }
}

TEST(ShellWalker, AShellStrikesAWalkerOnlyExactlyThirtyTwoApart) {
  struct Case {
    int start_x;  // the walker's, walking left toward a resting shell at 160
    int frames;
    bool struck;
  };
  // From 194 the walker steps to 192, exactly 32 from the shell, and breaks. From 195 it passes
  // 193 and 191 without ever being 32 away, and at 189 the gap of 29 makes it turn around.
  for (const Case& c : {Case{194, 1, true}, Case{195, 3, false}}) {
    EnemyStage s(ground_map({{5, 11, 3}, {8, 11, 3}}));
    with_shell(s);
    walker(s, 1).x = c.start_x;
    walker(s, 1).y = 352;
    walker(s, 1).vx = -2;
    s.steps(c.frames);
    EXPECT_EQ(walker(s, 1).state, c.struck ? shell_breaking : walker_walking) << c.start_x;
    EXPECT_EQ(walker(s, 0).state, shell_resting);
    if (!c.struck) {
      EXPECT_EQ(walker(s, 1).vx, 2);  // it only turned away
    }
    EXPECT_EQ(s.g.pickups.blue_star_count, c.struck ? 1 : 0);
  }
}

TEST(ShellWalker, TwoSlidingShellsBreakEachOther) {
  EnemyStage s(ground_map({{5, 11, 3}, {8, 11, 3}}));
  with_shell(s, shell_sliding, -4);
  // Copying the record gives both shells the same height, state and speed, so the position is the
  // one difference between them.
  walker(s, 1) = walker(s, 0);
  walker(s, 1).x = 160 + 32;  // both step 4 px left, then stand exactly 32 apart
  s.step();
  EXPECT_EQ(walker(s, 0).state, shell_sliding);  // struck after its own step: breaks next frame
  EXPECT_EQ(walker(s, 1).state, shell_breaking);
  s.step();
  EXPECT_EQ(walker(s, 0).state, shell_breaking);
  EXPECT_EQ(s.g.pickups.blue_star_count, 2);
}

// The reach is strict, as the two fireballs show: the one at 27 px vanishes and the one at 28
// stays. A speed of 0 keeps even the walking and sliding states in place, so these distances hold
// in each state.
TEST(ShellWalker, FireballsVanishOnEveryStateAndNeverHarmIt) {
  for (int state : {walker_walking, shell_resting, shell_sliding, shell_breaking}) {
    EnemyStage s(ground_map({{5, 11, 3}}));
    with_shell(s, state, 0);
    s.fireball(1, 160 + 27, 352 - 27, 4);
    s.fireball(2, 160 + 28, 352, 4);
    s.step();
    EXPECT_EQ(s.g.fireballs.slots[1].fireball_active, 0) << state;
    EXPECT_EQ(s.g.fireballs.slots[2].fireball_active, 1) << state;
    EXPECT_EQ(walker(s).state, state);
    EXPECT_EQ(walker(s).alive, 1);
  }
}

}  // namespace
}  // namespace petrica
