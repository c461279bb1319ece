/*
 * Checks the witch boss from her waiting mode through her orb attack to her death and the end of
 * the stage. The fixture's helpers wake her with a near player and then start the attack by moving
 * that player away, and later tests build on that order. Orbs live in a fixed array of slots,
 * which the tests fill directly to try aiming, pausing, hitting and leaving the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame_orders.h"
#include "game/bosses/boss_arena.h"

namespace petrica {
namespace {

using test::Arena;

constexpr float kX = 448;  // placed at cell (14, 12)
constexpr float kY = 384;

struct Witch : Arena {
  WitchBoss& w = g.bosses.witch;
  Witch() : Arena(3, 14, 12) {}
  void wake_and_wait() {
    put_player(kX + 48 - 100, kY);
    boss_frame();
  }
  // Steps more than 224 px away: the attack starts in this frame.
  void start_attack() {
    // The near visit comes first so that she is already in mode 0 when the player leaves. At x =
    // 100 the player is 396 px from kX + 48, well beyond the 224 px.
    wake_and_wait();
    put_player(100, kY);
    boss_frame();
  }
  int active_orbs() const {
    int n = 0;
    // The flag is 0 or 1, so the sum is the number of orbs in flight.
    for (const WitchOrb& o : w.orbs) n += o.active;
    return n;
  }
};

TEST(SuperGiantWitch, NearHerSheOnlyWaitsHarmlessAndImmune) {
  Witch a;
  a.wake_and_wait();
  ASSERT_EQ(a.w.mode, 0);
  EXPECT_EQ(a.g.camera.camera_follow, 0);
  a.put_player(kX + 40, kY - 100);  // inside her body
  for (int i = 0; i < 200; ++i) {
    // The fireball is put back each frame, so her hp is tested against 200 frames of contact and
    // not just one.
    a.fireball_at(0, kX + 40, kY - 100);
    a.boss_frame();
  }
  EXPECT_EQ(a.w.mode, 0);
  EXPECT_EQ(a.hp(), 6);
  EXPECT_EQ(a.w.boss_hp, 2000);
  EXPECT_EQ(a.active_orbs(), 0);
  EXPECT_EQ(a.throw_sounds(), 0);
}

TEST(SuperGiantWitch, TheFirstAttackCastsOrbPairs131FramesApart) {
  Witch a;
  a.wake_and_wait();
  a.put_player(100, kY);
  std::vector<int> casts;
  for (int f = 0; f < 260; ++f) {  // frame 0 starts the attack
    const int before = a.throw_sounds();
    a.boss_frame();
    if (a.throw_sounds() > before) casts.push_back(f);
  }
  // Within a pair the casts are 30 frames apart, and the second pair repeats the first 131 frames
  // later: 60 + 131 = 191 and 90 + 131 = 221.
  EXPECT_EQ(casts, (std::vector<int>{60, 90, 191, 221}));
}

TEST(SuperGiantWitch, AnOrbIsAimedAtThePlayerFromHerWand) {
  Witch a;
  a.start_attack();
  a.w.attack_timer = 60;
  a.put_player(100, 300);
  a.boss_frame();
  const WitchOrb& o = a.w.orbs[0];
  ASSERT_EQ(o.active, 1);
  // The orb starts at (448, 256), so the target lies 348 px left and 44 px down. A speed of 3
  // along that angle gives about -2.98 across and 0.38 down.
  const float angle = std::atan2(300.0f - (kY - 128), 100.0f - kX);
  EXPECT_FLOAT_EQ(o.vx, 3 * std::cos(angle));
  EXPECT_FLOAT_EQ(o.vy, 3 * std::sin(angle));
  EXPECT_FLOAT_EQ(o.x, kX + o.vx);  // cast at (x, y - 128) and moved at once
  const auto orbs = a.p.calls_of(test::CallKind::image_rotated);
  ASSERT_EQ(orbs.size(), 1u);
  EXPECT_EQ(orbs[0].handle, a.g.assets.boss4_cutout);
  EXPECT_NEAR(orbs[0].scale, 0.666666, 1e-9);
}

TEST(SuperGiantWitch, WithTwentyOrbsInFlightACastTimePassesWithOnlyTheSound) {
  Witch a;
  a.start_attack();
  // Every slot is taken by an orb at rest, so a cast that overwrote one would show up as a changed
  // x.
  for (WitchOrb& o : a.w.orbs) o = {1, 300, 200, 0, 0};
  a.w.attack_timer = 60;
  const int before = a.throw_sounds();
  a.boss_frame();
  EXPECT_EQ(a.throw_sounds(), before + 1);
  EXPECT_EQ(a.active_orbs(), 20);
  for (const WitchOrb& o : a.w.orbs) EXPECT_EQ(o.x, 300);
}

TEST(SuperGiantWitch, PausingHidesTheOrbsUntilPlayResumes) {
  Witch a;
  a.start_attack();
  a.w.orbs[3] = {1, 300, 200, 2, 0};
  a.g.flow.paused = 1;
  a.boss_frames(5);
  EXPECT_TRUE(a.p.calls_of(test::CallKind::image_rotated).empty());
  EXPECT_EQ(a.w.orbs[3].x, 300);
  a.g.flow.paused = 0;
  a.boss_frame();
  EXPECT_EQ(a.w.orbs[3].x, 302);
  EXPECT_EQ(a.p.calls_of(test::CallKind::image_rotated).size(), 1u);
}

TEST(SuperGiantWitch, AnOrbHurtsAndFliesOnAndVanishesBeyondTheScreen) {
  Witch a;
  a.start_attack();
  a.put_player(100, kY);
  // The orb overlaps the player, costs one hp and keeps its slot. The same slot is then refilled
  // close to the left edge, where a step of -3 takes it out of play.
  a.w.orbs[0] = {1, 110, kY + 10, -3, 0};
  a.boss_frame();
  EXPECT_EQ(a.hp(), 5);
  EXPECT_EQ(a.w.orbs[0].active, 1);
  a.w.orbs[0] = {1, -62, 100, -3, 0};
  a.boss_frame();
  EXPECT_EQ(a.w.orbs[0].active, 0);
}

TEST(SuperGiantWitch, DyingSheSinksTakesNoDamageAndHerOrbsStop) {
  Witch a;
  a.start_attack();
  a.w.orbs[0] = {1, 300, 200, 2, 0};
  a.w.mode = 3;
  a.fireball_at(0, kX + 40, kY);
  a.boss_frame();
  EXPECT_EQ(a.g.fireballs.slots[0].fireball_active, 0);
  EXPECT_EQ(a.w.boss_hp, 2000);
  EXPECT_EQ(a.w.y, kY + 2);
  EXPECT_EQ(a.w.orbs[0].x, 300);
  EXPECT_TRUE(a.p.calls_of(test::CallKind::image_rotated).empty());
  EXPECT_EQ(a.draws_of(Texture::boss4).back().src_x, 192);
  // Counting starts at 1 because one sinking frame has already been played above.
  int frames = 1;
  while (a.g.bosses.boss4_state == 1 && frames < 400) {
    a.boss_frame();
    ++frames;
  }
  // She sinks 2 px per frame from y = 384. Frame 288 brings her to 960, and she is gone on frame
  // 289.
  EXPECT_EQ(frames, (960 - 384) / 2 + 1);
  EXPECT_EQ(a.g.bosses.boss4_state, -1);
}

TEST(SuperGiantWitch, FireballsAloneBeatHerAndTheLastStageEndsWithAllCleared) {
  Witch a;
  a.g.progress.play_stage[0] = 20;
  a.start_attack();
  int frames = 0;
  while (a.g.flow.stage_cleared == StageClear::not_cleared && frames < 1000) {
    for (int k = 0; k < 6; ++k) a.fireball_at(k, kX + 40, kY - 100);
    // Putting the player back each frame keeps the distance that drives the attack and rules out
    // stomps, so the fireballs do all the damage.
    a.put_player(100, kY);
    a.player().invincible = 1;  // the orbs are not what this is about
    a.play_frame();
    ++frames;
  }
  EXPECT_EQ(a.g.flow.stage_cleared, StageClear::result_sliding);
  EXPECT_EQ(a.g.bosses.boss4_state, -1);
  EXPECT_EQ(a.w.boss_hp, 0);
  a.play_frames(3);
  bool all_cleared = false;
  for (const auto& c : a.p.frame) all_cleared |= c.handle == a.g.assets.tex(Texture::allstageclear);
  EXPECT_TRUE(all_cleared);
}

}  // namespace
}  // namespace petrica
