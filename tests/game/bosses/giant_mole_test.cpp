/*
 * Steps the mole boss frame by frame through its cycle of staying up, sinking and rising, and
 * checks its hammers, stomps and defeat. The fixture puts the mole into a chosen state directly,
 * boss_frame() advances it, and the tests read back its mode, height, timer and hammer slots. The
 * modes in play are -1 asleep, 0 rising, 1 sinking, 2 up at the top and 3 just stomped. The attack
 * timer decides when hammers fly, so tests set it to a value just before a throw, or well past the
 * last one to keep hammers out of the way.
 */
#include <gtest/gtest.h>

#include "app/frame_orders.h"
#include "game/bosses/boss_arena.h"

namespace petrica {
namespace {

using test::Arena;

constexpr int kHome = 384;  // row 12
constexpr int kTop = kHome - 96;
// Four cells below the 15-row map, y 608. Past this depth the mole turns round or, once its bar is
// empty, counts as beaten.
constexpr int kDeep = 32 * (15 + 4);

struct Mole : Arena {
  MoleBoss& m = g.bosses.mole;
  Mole() : Arena(0, 10, 12) {}
  Mole(const FmfMap& map) : Arena(map) {}
  // Awake and up at the top, the player far to the left.
  void up() {
    // Leaves the attack timer and the flash as they are, so tests that depend on them set them
    // separately.
    m.mode = 2;
    m.y = kTop;
    put_player(0, kTop);
  }
  // Frames until the mole is next back at the top (or beaten).
  int until_up(int limit = 400) {
    // The mode is checked after the frame, so a mole that is up straight away gives 1; -1 means
    // the limit ran out.
    for (int i = 1; i <= limit; ++i) {
      boss_frame();
      if (m.mode == 2 || g.bosses.boss1_state == -1) return i;
    }
    return -1;
  }
};

TEST(GiantMole, AFarPlayerLetsItStayUp121FramesAndThrowItsVolley) {
  Mole a;
  a.up();
  a.m.attack_timer = 0;
  std::vector<int> throws;
  for (int f = 1; f <= 125 && a.m.mode == 2; ++f) {
    const int before = a.throw_sounds();
    a.boss_frame();
    // A throw is recognised by its sound, and the timer is read after the frame that threw.
    if (a.throw_sounds() > before) throws.push_back(a.m.attack_timer);
  }
  EXPECT_EQ(throws, (std::vector<int>{10, 20, 35}));
  EXPECT_EQ(a.m.mode, 1);
  EXPECT_EQ(a.m.attack_timer, 0);
}

TEST(GiantMole, TheSecondPatternThrowsSixHammersInTwoGroups) {
  Mole a;
  a.up();
  // Shown and real points are equal, so the bar does not drain during the test; 70 / 150 is about
  // 0.47, under the half where the second pattern starts.
  a.m.boss_hp = a.m.boss_hp_shown = 70;  // bar under half
  a.m.boss_bar_fraction = 70.0f / 150.0f;
  std::vector<int> throws;
  for (int f = 1; f <= 40; ++f) {
    const int before = a.throw_sounds();
    a.boss_frame();
    if (a.throw_sounds() > before) throws.push_back(a.m.attack_timer);
  }
  EXPECT_EQ(throws, (std::vector<int>{5, 10, 15, 28, 33, 38}));
  const auto pictures = a.draws_of(Texture::boss1);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].src_x, 256);
}

TEST(GiantMole, AHammerIsAimedToComeBackToThePlayerAfter60Frames) {
  Mole a;
  a.up();
  a.put_player(20, 320);
  // The frame raises this to 10, the first throw time of the first pattern.
  a.m.attack_timer = 9;
  a.boss_frame();
  const MoleHammer& h = a.m.hammers[0];
  ASSERT_EQ(h.active, 1);
  // Thrown from (x + 48, y), then its first flight step in the same frame.
  const float vx = (20.0f - 320.0f) / 30.0f;
  EXPECT_FLOAT_EQ(h.vx, vx);
  EXPECT_FLOAT_EQ(h.x, 368 + vx);
  // 706.32 is the fall over 60 frames at 0.3924 per frame squared, half of 0.3924 * 60 * 60.
  // Taking it off the height difference gives the upward launch speed, about -11.24, and the first
  // step has already added 0.3924 to it.
  EXPECT_FLOAT_EQ(h.vy, (320.0f - kTop - 706.32f) / 60.0f + 0.3924f);
  const auto spun = a.p.calls_of(test::CallKind::image_rotated);
  ASSERT_EQ(spun.size(), 1u);
  EXPECT_EQ(spun[0].handle, a.g.assets.tex(Texture::hammer));
}

TEST(GiantMole, WalkingUpToItMakesItSinkAtOnceAndTheCountGoesOn) {
  Mole a;
  a.up();
  a.m.attack_timer = 50;
  // 150 pixels from the mole's measuring point in both directions, inside its range of 200.
  a.put_player(320 + 48 - 150, kTop + 48 + 150);
  a.boss_frame();
  EXPECT_EQ(a.m.mode, 1);
  EXPECT_EQ(a.m.attack_timer, 51);
  a.boss_frame();
  // The sinking starts one frame after the mode change, at 6 pixels a frame.
  EXPECT_EQ(a.m.y, kTop + 6);
  a.player_away();
  EXPECT_GT(a.until_up(), 0);
  EXPECT_EQ(a.m.attack_timer, 52);  // its next stay at the top continues the count
}

TEST(GiantMole, WithAllThirtySlotsInFlightNoHammerIsThrown) {
  Mole a;
  a.up();
  for (MoleHammer& h : a.m.hammers) h = {1, -5000, -5000, 0, -1};  // high above, still rising
  a.m.attack_timer = 9;
  a.boss_frame();
  EXPECT_EQ(a.throw_sounds(), 0);
  for (MoleHammer& h : a.m.hammers) EXPECT_EQ(h.x, -5000);
  // The throw time has passed: freeing a slot later throws nothing for it.
  a.m.hammers[7].active = 0;
  // Takes the timer from 10 to 15, short of the next throw at 20, so a sound here could only be
  // the missed hammer thrown late.
  a.boss_frames(5);
  EXPECT_EQ(a.throw_sounds(), 0);
}

TEST(GiantMole, AHammerFallingOutOfTheMapStopsTheFlightForThatFrame) {
  Mole a;
  a.up();
  a.m.attack_timer = 200;  // no throws during the test
  // Gravity adds 0.3924 to the resting hammer, which is enough to carry it past 480.
  a.m.hammers[0] = {1, 100, 480, 0, 0};  // falls below 480 this frame
  a.m.hammers[1] = {1, 100, 100, 2, 0};
  a.boss_frame();
  EXPECT_EQ(a.m.hammers[0].active, 0);
  // The slots are flown in order and the pass ends at the hammer that fell out, so slot 1 waits a
  // frame.
  EXPECT_EQ(a.m.hammers[1].x, 100);  // not moved this frame
  a.boss_frame();
  EXPECT_EQ(a.m.hammers[1].x, 102);
}

TEST(GiantMole, AHammerHitsThePlayerAndFliesOn) {
  Mole a;
  a.up();
  a.m.attack_timer = 200;
  a.put_player(100, 100);
  // The upward speed cancels the gravity added in this frame, which keeps the height at 90 and the
  // hammer on the player.
  a.m.hammers[0] = {1, 100, 90, 0, -0.3924f};  // stays at y 90
  a.boss_frame();
  EXPECT_EQ(a.hp(), 5);
  EXPECT_EQ(a.m.hammers[0].active, 1);
}

TEST(GiantMole, PausedHammersStayAndAreStillDrawn) {
  Mole a;
  a.up();
  a.m.hammers[0] = {1, 100, 100, 2, 0};
  a.g.flow.paused = 1;
  a.boss_frame();
  EXPECT_EQ(a.m.hammers[0].x, 100);
  EXPECT_EQ(a.p.calls_of(test::CallKind::image_rotated).size(), 1u);
}

struct ZoneCase {
  const char* name;
  int code;  // 0: no zone
  int come_up_x;
};

std::ostream& operator<<(std::ostream& out, const ZoneCase& c) { return out << c.name; }

class MoleZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(MoleZones, DeepDownItComesUpWhereThePlayersZoneSays) {
  const ZoneCase& k = GetParam();
  FmfMap map = test::boss_arena(0, 8, 12);
  if (k.code != 0) map.set(FmfLayer::markers, 3, 10, static_cast<uint8_t>(k.code));
  Mole a(map);
  a.m.mode = 1;
  // One sinking step of 6 takes it from 606 to 612, past 608, so this single frame both picks the
  // new column and starts the rise.
  a.m.y = kDeep - 2;
  a.put_player(32 * 3 + 10, 32 * 10 - 40);  // inside the zone of cell (3, 10)
  a.boss_frame();
  EXPECT_EQ(a.m.mode, 0);
  EXPECT_EQ(a.m.x, k.come_up_x);
}

INSTANTIATE_TEST_SUITE_P(GiantMole, MoleZones,
                         ::testing::Values(ZoneCase{"Code32Right", 32, 448}, ZoneCase{"Code33Left", 33, 64},
                                           ZoneCase{"NoZoneSameX", 0, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GiantMole, StompedAtTheTopItGoesOnAttackingWhileItFlashes) {
  Mole a;
  a.up();
  a.m.attack_timer = 200;
  a.put_player(320 + 40, kTop, 3);
  a.boss_frame();
  EXPECT_EQ(a.m.mode, 3);
  EXPECT_EQ(a.m.boss_hp, 100);
  a.player_away();
  // At 200 the timer is past the whole stay at the top; from 0 the mole has time left there.
  a.m.attack_timer = 0;
  a.boss_frame();
  EXPECT_EQ(a.m.mode, 2);
  EXPECT_EQ(a.m.flash, 1);
}

TEST(GiantMole, StompedWhileSinkingItSinksSlowlyUntilDeepAndRisesAgain) {
  Mole a;
  a.m.mode = 1;
  a.m.y = 330;
  a.put_player(320 + 40, 330, 3);
  a.boss_frame();
  EXPECT_EQ(a.m.mode, 3);
  a.player_away();
  // The frame of the stomp still sinks by the normal 6; from the next one on mode 3 sinks by 2.
  EXPECT_EQ(a.m.y, 336);
  a.boss_frame();
  EXPECT_EQ(a.m.y, 338);
  int frames = 1;
  // From 338 down to 608 is 270 pixels, about 135 frames at 2 each, well within the limit.
  while (a.m.mode == 3 && frames < 400) {
    a.boss_frame();
    ++frames;
  }
  EXPECT_EQ(a.m.mode, 0);
  EXPECT_GT(a.m.y, kDeep);
}

TEST(GiantMole, FireballsDoFifteenEvenDuringTheFlash) {
  Mole a;
  a.up();
  a.m.flash = 1;
  a.m.flash_timer = 100;
  a.fireball_at(0, 360, kTop + 20);
  a.boss_frame();
  // The flash shields the mole from stomps but not from fireballs: 150 - 15 = 135.
  EXPECT_EQ(a.m.boss_hp, 135);
}

// Two ways to take exactly 150 points: 3 stomps of 50 or 10 fireballs of 15.
struct EmptyCase {
  const char* name;
  int stomps;
  int fireballs;
};

std::ostream& operator<<(std::ostream& out, const EmptyCase& c) { return out << c.name; }

class MoleEmptied : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(MoleEmptied, OnEasyItsBarEmptiesButItMustSinkBelowTheMapBeforeTheClear) {
  const EmptyCase& k = GetParam();
  Mole a;
  for (int i = 0; i < k.stomps; ++i) {
    a.up();
    // A stomp during the flash of the previous one would be ignored, so the flash is ended by
    // hand.
    a.m.flash = 0;
    a.m.flash_timer = 0;
    a.put_player(360, kTop, 3);
    a.boss_frame();
  }
  for (int i = 0; i < k.fireballs; ++i) {
    if (i % 6 == 0) a.up();
    a.fireball_at(i % 6, 360, kTop + 20);
    // Fireballs go out in batches from slots 0 to 5: ten make one frame with six hits and one with
    // four. The second condition fires the last, partly filled batch.
    if (i % 6 == 5 || i == k.fireballs - 1) a.boss_frame();
  }
  EXPECT_EQ(a.m.boss_hp, 0);
  a.player_away();
  int frames = 0;
  while (a.g.bosses.boss1_state == 1 && frames < 400) {
    a.boss_frame();
    // boss_frame() does not include this check, so it is called after each frame to show that the
    // clear comes no earlier than the defeat.
    check_bosses_beaten(a.g);
    ++frames;
    if (a.g.bosses.boss1_state == 1) {
      // One sinking step of 6 past the limit is the most an undefeated mole may show.
      EXPECT_LE(a.m.y, kDeep + 6);
      EXPECT_EQ(a.g.flow.stage_cleared, StageClear::not_cleared);
    }
  }
  EXPECT_EQ(a.g.bosses.boss1_state, -1);
  EXPECT_GT(a.m.y, kDeep);
  EXPECT_EQ(a.g.flow.stage_cleared, StageClear::result_sliding);
}

INSTANTIATE_TEST_SUITE_P(GiantMole, MoleEmptied,
                         ::testing::Values(EmptyCase{"ThreeStomps", 3, 0}, EmptyCase{"TenFireballs", 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GiantMole, TheDormantMoleCanBeStompedAndHurtsOnContact) {
  Mole a;
  a.g.flow.paused = 1;  // keeps it asleep
  a.put_player(360, kHome + 40);
  a.boss_frame();
  EXPECT_EQ(a.m.mode, -1);
  a.g.flow.paused = 0;
  // Takes over from the pause in keeping the mole asleep, but lets stomps count: the hit below
  // takes 50 and moves it to mode 3.
  a.g.flow.game_over_state = GameOverState::fading_in;
  a.put_player(360, kHome, 2);
  a.boss_frame();
  EXPECT_EQ(a.m.boss_hp, 100);
  EXPECT_EQ(a.m.mode, 3);
  a.g.flow.game_over_state = GameOverState::none;
  a.m.flash = 0;
  a.put_player(360, kHome + 40);
  a.boss_frame();  // wakes, rises 4 and hurts
  EXPECT_EQ(a.hp(), 5);
}

}  // namespace
}  // namespace petrica
