// What the four bosses share: waking, fireball and stomp rules, the hit
// flash, the bars that decide the patterns, placement and the beaten flag.
#include <gtest/gtest.h>

#include "app/frame_orders.h"
#include "platform/scan_codes.h"
#include "game/bosses/boss_arena.h"

namespace petrica {
namespace {

using test::Arena;

constexpr int kCol = 10;
constexpr int kRow = 12;
constexpr float kX = 32 * kCol;  // the boss's x, y
constexpr float kY = 32 * kRow;

// One boss's waking range, measured from a point 48 pixels right of and below its position. The
// limits are exclusive: a mole with 200 stays asleep at a distance of 200 and wakes at 199, and
// both directions must be in range at once.
struct WakeCase {
  const char* name;
  int boss;
  float across;  // W
  float up_down;  // H
  // The mode after the waking frame itself; a sleeping boss has mode -1.
  int first_mode;
  // Stays 1 for the mole alone; waking any of the other three stops the camera.
  int camera_follow;
};

// Without this, GoogleTest would print a failing parameter as raw bytes instead of its name.
std::ostream& operator<<(std::ostream& out, const WakeCase& c) { return out << c.name; }

const WakeCase kWakes[] = {
    {"Mole", 0, 200, 200, 0, 1},
    {"Urchin", 1, 160, 160, 0, 0},
    {"Boar", 2, 160, 480, 1, 0},
    {"Witch", 3, 128, 480, 0, 0},
};

// Modes are separate fields with their own numbering in each boss, so a value means something only
// together with b. Numbers other than 0 to 2 fall through to the witch.
int boss_mode(const Game& g, int b) {
  switch (b) {
    case 0: return g.bosses.mole.mode;
    case 1: return g.bosses.urchin.mode;
    case 2: return g.bosses.boar.mode;
    default: return g.bosses.witch.mode;
  }
}

class Waking : public ::testing::TestWithParam<WakeCase> {};

TEST_P(Waking, ThePlayerWithinRangeWakesTheBossAndChangesTheMusic) {
  const WakeCase& k = GetParam();
  // The two misses lie to the right and above, the later hit to the left and below, so both signs
  // of each distance are covered. For the mole the misses are x 568 and y 232, and the hit is
  // (169, 631).
  Arena a(k.boss, kCol, kRow);
  // Just outside across, then just outside up and down: still asleep.
  a.put_player(kX + 48 + k.across, kY + 48);
  a.boss_frame();
  a.put_player(kX + 48, kY + 48 - k.up_down);
  a.boss_frame();
  EXPECT_EQ(boss_mode(a.g, k.boss), -1);
  EXPECT_EQ(a.sounds_played(a.sound_handle(Sound::boss)), 0);
  // Just inside both ways.
  a.put_player(kX + 48 - (k.across - 1), kY + 48 + (k.up_down - 1));
  // Drops the calls made so far, so the stops gathered below belong to the waking frame.
  a.p.sound_calls.clear();
  a.boss_frame();
  EXPECT_EQ(boss_mode(a.g, k.boss), k.first_mode);
  EXPECT_EQ(a.g.camera.camera_follow, k.camera_follow);
  std::vector<int> stopped;
  for (const auto& c : a.p.sound_calls) {
    if (c.op == test::SoundOp::stop) stopped.push_back(c.handle);
  }
  const std::vector<int> world_music = {a.sound_handle(Sound::stage1), a.sound_handle(Sound::stage2),
                                        a.sound_handle(Sound::stage3), a.sound_handle(Sound::stage4)};
  // Compares order as well as content: the four stage tracks must be stopped from first to last,
  // whichever of them was playing.
  EXPECT_EQ(stopped, world_music);
  ASSERT_EQ(a.sounds_played(a.sound_handle(Sound::boss)), 1);
}

TEST_P(Waking, WithMusicOffNothingPlaysButTheCameraStillStops) {
  const WakeCase& k = GetParam();
  Arena a(k.boss, kCol, kRow);
  a.g.options.music_on = 0;
  a.put_player(kX + 48, kY + 48);
  a.boss_frame();
  EXPECT_EQ(boss_mode(a.g, k.boss), k.first_mode);
  EXPECT_EQ(a.g.camera.camera_follow, k.camera_follow);
  for (const auto& c : a.p.sound_calls) {
    EXPECT_NE(c.handle, a.sound_handle(Sound::boss));
    EXPECT_NE(c.handle, a.sound_handle(Sound::stage1));
  }
}

TEST_P(Waking, NoBossWakesWhilePausedOrAfterTheGameIsOver) {
  const WakeCase& k = GetParam();
  for (int which : {0, 1}) {
    Arena a(k.boss, kCol, kRow);
    if (which == 0) {
      a.g.flow.paused = 1;
    } else {
      a.g.flow.game_over_state = GameOverState::fading_in;
    }
    // Distance zero both ways, so range cannot be what keeps the boss asleep.
    a.put_player(kX + 48, kY + 48);
    a.boss_frames(3);
    EXPECT_EQ(boss_mode(a.g, k.boss), -1);
    EXPECT_EQ(a.g.camera.camera_follow, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, Waking, ::testing::ValuesIn(kWakes),
                         [](const auto& info) { return std::string(info.param.name); });

struct FireballCase {
  const char* name;
  int boss;
  int awake_mode;  // a mode in which fireballs hurt
  int damage;
};

std::ostream& operator<<(std::ostream& out, const FireballCase& c) { return out << c.name; }

// The witch is tested in mode 1 because in mode 0 she uses fireballs up unharmed, as a later test
// shows.
const FireballCase kFireballs[] = {
    {"Mole", 0, 2, 15},
    {"Urchin", 1, 0, 12},
    {"Boar", 2, 6, 25},
    {"Witch", 3, 1, 25},
};

// Writes the mode and nothing else. Tests that skip the waking this way set camera_follow to 0
// themselves where they need the camera stopped.
void set_mode(Game& g, int b, int mode) {
  switch (b) {
    case 0: g.bosses.mole.mode = mode; break;
    case 1: g.bosses.urchin.mode = mode; break;
    case 2: g.bosses.boar.mode = mode; break;
    default: g.bosses.witch.mode = mode; break;
  }
}

class Fireballs : public ::testing::TestWithParam<FireballCase> {};

TEST_P(Fireballs, ADormantBossUsesThemUpWithoutDamage) {
  const FireballCase& k = GetParam();
  Arena a(k.boss, kCol, kRow);
  // At (0, 0) the player is 368 pixels across from the measuring point, beyond the widest waking
  // range of 200, so the boss stays dormant.
  a.player_away();
  a.fireball_at(0, kX + 40, kY);
  // Slot 3 with slots 1 and 2 empty shows that the pass does not stop at the first free slot.
  a.fireball_at(3, kX + 40, kY);
  a.boss_frame();
  EXPECT_EQ(a.g.fireballs.slots[0].fireball_active, 0);
  EXPECT_EQ(a.g.fireballs.slots[3].fireball_active, 0);
  EXPECT_EQ(a.g.bosses.health(k.boss).boss_hp, kBossHp[k.boss][0]);
}

TEST_P(Fireballs, AnAwakeBossLosesItsAmountForEachFireball) {
  const FireballCase& k = GetParam();
  Arena a(k.boss, kCol, kRow);
  a.player_away();
  a.g.camera.camera_follow = 0;
  set_mode(a.g, k.boss, k.awake_mode);
  a.fireball_at(0, kX + 40, kY);
  a.fireball_at(1, kX + 40, kY);
  a.fireball_at(2, kX - 200, kY);  // outside the box: flies on
  a.boss_frame();
  // Both hits count within one frame: a mole on easy goes from 150 to 150 - 2 * 15 = 120.
  EXPECT_EQ(a.g.bosses.health(k.boss).boss_hp, kBossHp[k.boss][0] - 2 * k.damage);
  EXPECT_EQ(a.g.fireballs.slots[0].fireball_active, 0);
  EXPECT_EQ(a.g.fireballs.slots[2].fireball_active, 1);
}

INSTANTIATE_TEST_SUITE_P(Bosses, Fireballs, ::testing::ValuesIn(kFireballs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Witch, AWaitingWitchUsesFireballsUpWithoutDamage) {
  Arena a(3, kCol, kRow);
  a.put_player(kX + 48, kY - 100);  // wakes her and stays near: she waits
  a.boss_frame();
  ASSERT_EQ(a.g.bosses.witch.mode, 0);
  a.fireball_at(0, kX + 40, kY);
  a.boss_frame();
  EXPECT_EQ(a.g.fireballs.slots[0].fireball_active, 0);
  EXPECT_EQ(a.g.bosses.witch.boss_hp, 2000);
}

// A stomp and its effects for one boss. The tests index three-element pointer arrays by boss, so a
// row for boss 3 would read past their end.
struct StompCase {
  const char* name;
  int boss;
  float player_dy;  // the player's y in the stomp box, from the boss's y
  int damage;
  float bounce;
};

std::ostream& operator<<(std::ostream& out, const StompCase& c) { return out << c.name; }

const StompCase kStomps[] = {
    {"Mole", 0, 0, 50, -6.5f},
    {"Urchin", 1, -44, 75, -4},
    {"Boar", 2, -110, 150, -4},
};

class Stomps : public ::testing::TestWithParam<StompCase> {};

TEST_P(Stomps, DuringTheFlashAStompDoesNothingAndDoesNotHurt) {
  const StompCase& k = GetParam();
  Arena a(k.boss, kCol, kRow);
  a.g.camera.camera_follow = 0;
  // Points into the live game, so the writes and reads below act on the boss under test without a
  // switch.
  int* flash[] = {&a.g.bosses.mole.flash, &a.g.bosses.urchin.flash, &a.g.bosses.boar.flash};
  int* timer[] = {&a.g.bosses.mole.flash_timer, &a.g.bosses.urchin.flash_timer, &a.g.bosses.boar.flash_timer};
  // The mole up at the top, the urchin touring, the boar charging; returns its y.
  auto fighting = [&] {
    // Runs for all three bosses, though the changed height matters just for the mole. It is called
    // again before the second stomp because the boss may have moved or changed mode in the frame
    // between.
    MoleBoss& m = a.g.bosses.mole;
    m.y = m.home_y - 96;
    set_mode(a.g, k.boss, k.boss == 0 ? 2 : k.boss == 1 ? 0 : 6);
    return k.boss == 0 ? static_cast<float>(m.y) : kY;
  };
  *flash[k.boss] = 1;
  *timer[k.boss] = 60;
  // The player is falling at 2. An ignored stomp leaves that speed alone, while one that counts
  // replaces it with the bounce, so the speed tells the two apart.
  a.put_player(kX + 40, fighting() + k.player_dy, 2);
  a.boss_frame();
  EXPECT_EQ(a.g.bosses.health(k.boss).boss_hp, kBossHp[k.boss][0]);
  EXPECT_EQ(a.player().speed_y, 2);
  EXPECT_EQ(a.hp(), 6);
  EXPECT_EQ(*timer[k.boss], 59);
  // Once the flash is over the same stomp counts.
  *flash[k.boss] = 0;
  *timer[k.boss] = 0;
  a.put_player(kX + 40, fighting() + k.player_dy, 2);
  a.boss_frame();
  EXPECT_EQ(a.g.bosses.health(k.boss).boss_hp, kBossHp[k.boss][0] - k.damage);
  EXPECT_EQ(a.player().speed_y, k.bounce);
  EXPECT_EQ(*flash[k.boss], 1);
  // A running timer loses 1 per frame, as 60 to 59 above, so 119 fits a flash of 120 that is
  // already counted down in the frame of the stomp.
  EXPECT_EQ(*timer[k.boss], 119);
  EXPECT_EQ(a.hp(), 6);
}

TEST_P(Stomps, TheFlashBlinksInvertedOnTwoFramesOutOfFour) {
  const StompCase& k = GetParam();
  Arena a(k.boss, kCol, kRow);
  a.player_away();
  int* flash[] = {&a.g.bosses.mole.flash, &a.g.bosses.urchin.flash, &a.g.bosses.boar.flash};
  int* timer[] = {&a.g.bosses.mole.flash_timer, &a.g.bosses.urchin.flash_timer, &a.g.bosses.boar.flash_timer};
  *flash[k.boss] = 1;
  *timer[k.boss] = 6;
  const Texture tex[] = {Texture::boss1, Texture::boss2, Texture::boss3};
  // Timers after the countdown: 5, 4, 3, 2, 1, then the flash is over.
  const bool inverted[] = {true, true, false, false, true, false};
  for (bool want : inverted) {
    a.boss_frame();
    const auto body = a.draws_of(tex[k.boss]);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.back().blend == BlendMode::inverse, want) << *timer[k.boss];
    if (want) {
      EXPECT_EQ(body.back().blend_param, 127);
    }
  }
  EXPECT_EQ(*flash[k.boss], 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, Stomps, ::testing::ValuesIn(kStomps),
                         [](const auto& info) { return std::string(info.param.name); });

// A bar to drain and the modes before and after. Frames times step gives the full easy bar: 75 * 4
// = 300 for the urchin, 180 * 5 = 900 for the boar, 80 * 25 = 2000 for the witch.
struct DrainCase {
  const char* name;
  int boss;
  int fighting_mode;
  int dying_mode;
  int frames;  // hit points / the bar's step
};

std::ostream& operator<<(std::ostream& out, const DrainCase& c) { return out << c.name; }

const DrainCase kDrains[] = {
    {"UrchinAt4", 1, 0, 9, 75},
    {"BoarAt5", 2, 6, 20, 180},
    {"WitchAt25", 3, 2, 3, 80},
};

class Bars : public ::testing::TestWithParam<DrainCase> {};

TEST_P(Bars, AnEmptiedBossFightsOnUntilItsBarHasDrained) {
  const DrainCase& k = GetParam();
  Arena a(k.boss, kCol, kRow);
  a.player_away();
  a.g.camera.camera_follow = 0;
  set_mode(a.g, k.boss, k.fighting_mode);
  BossHealth& h = a.g.bosses.health(k.boss);
  h.boss_hp = 0;
  h.boss_bar_fraction = 0.4f;  // already in the second pattern
  h.boss_hp_shown = k.frames * (k.boss == 1 ? 4 : k.boss == 2 ? 5 : 25);
  // With the maximum at twice the shown points, their ratio starts at one half and can only fall
  // while the bar drains.
  h.boss_hp_max = 2 * h.boss_hp_shown;
  a.boss_frames(k.frames);
  EXPECT_EQ(h.boss_hp_shown, 0);
  // The boss pass runs before the HUD drains the bar, so the frame that brings the bar to 0 comes
  // too late for the boss to see it. The mode changes one frame later.
  EXPECT_NE(boss_mode(a.g, k.boss), k.dying_mode);
  a.boss_frame();
  EXPECT_EQ(boss_mode(a.g, k.boss), k.dying_mode);
}

INSTANTIATE_TEST_SUITE_P(Bosses, Bars, ::testing::ValuesIn(kDrains),
                         [](const auto& info) { return std::string(info.param.name); });

// Dirties the state of the mole and the urchin, loads the stage again and checks which fields come
// back fresh. A boss's state is 1 when present, -1 when beaten and 0 when absent, so even a beaten
// boss returns with the load.
TEST(BossPlacement, ANewStartKeepsOnlyTheMolesCountAndTheUrchinsHits) {
  for (int b : {0, 1}) {
    Arena a(b, kCol, kRow);
    Bosses& bs = a.g.bosses;
    bs.mole.attack_timer = 37;
    bs.mole.mode = 2;
    bs.mole.y = 100;
    bs.mole.flash = 1;
    bs.mole.hammers[4].active = 1;
    bs.urchin.fireball_hits = 7;
    bs.urchin.mode = 6;
    // Each value differs from what a fresh placement gives, so a field the load failed to reset
    // would show.
    bs.urchin.phase = 1;
    bs.urchin.spines[2].vx = 9;
    bs.urchin.boss_hp = 3;
    bs.state(b) = -1;
    load_stage(a.g, 1);
    EXPECT_EQ(bs.state(b), 1);
    if (b == 0) {
      EXPECT_EQ(bs.mole.attack_timer, 37);
      EXPECT_EQ(bs.mole.mode, -1);
      EXPECT_EQ(bs.mole.y, kY);
      EXPECT_EQ(bs.mole.home_y, kY);
      EXPECT_EQ(bs.mole.flash, 0);
      EXPECT_EQ(bs.mole.hammers[4].active, 0);
    } else {
      EXPECT_EQ(bs.urchin.fireball_hits, 7);
      EXPECT_EQ(bs.urchin.mode, -1);
      EXPECT_EQ(bs.urchin.phase, 0);
      EXPECT_EQ(bs.urchin.spines[2].vx, 0);
      EXPECT_EQ(bs.urchin.boss_hp, 300);
      EXPECT_EQ(bs.urchin.boss_hp_shown, 300);
    }
  }
}

TEST(BossPlacement, AStageWithoutABossLeavesEveryFlagAbsent) {
  Arena a(0, kCol, kRow);
  FmfMap plain = test::small_map(20, 15);
  test::install_map(a.p, "Data\\map\\map111.fmf", plain);
  a.g.bosses.boss1_state = -1;
  a.g.bosses.boss_stage = 1;
  // The stage start clears the flags before the map is loaded.
  a.g.bosses.boss1_state = 0;
  a.g.bosses.boss_stage = 0;
  // Loading a map without a boss raises no flag, so the zeros set just before must survive it.
  load_stage(a.g, 1);
  EXPECT_EQ(a.g.bosses.boss_stage, 0);
  for (int b = 0; b < kBossCount; ++b) EXPECT_EQ(a.g.bosses.state(b), 0);
}

TEST(BossFlow, AContinueAfterGameOverLeavesTheBossAsItIs) {
  Arena a(0, kCol, kRow);
  MoleBoss& m = a.g.bosses.mole;
  m.mode = 1;
  m.y = 350;
  m.boss_hp = 50;
  // The order is active, x, y, vx, vy. With a speed of 1 the hammer would reach x 101 if the
  // bosses were moved in this frame, so the unchanged 100 below also shows that they were not.
  m.hammers[0] = {1, 100, 100, 1, 1};
  a.g.flow.game_over_state = GameOverState::continue_prompt;
  a.g.overlays.continue_choice = 0;
  a.p.held_keys = {key::kEnter};
  a.player_away();
  // A whole play frame, because boss_frame() runs just the boss pass and the HUD and would not
  // answer the prompt.
  a.play_frame();
  EXPECT_EQ(a.g.flow.game_over_state, GameOverState::none);
  EXPECT_EQ(m.mode, 1);
  EXPECT_EQ(m.y, 350);
  EXPECT_EQ(m.boss_hp, 50);
  EXPECT_EQ(m.hammers[0].active, 1);
  EXPECT_EQ(m.hammers[0].x, 100);
}

TEST(BossFlow, ABeatenBossClearsTheStageAndIsNeitherMovedNorDrawn) {
  Arena a(2, kCol, kRow);
  a.player_away();
  a.g.bosses.boss3_state = -1;
  // The clear is decided outside the boss pass, so this too needs a whole play frame.
  a.play_frame();
  EXPECT_EQ(a.g.flow.stage_cleared, StageClear::result_sliding);
  EXPECT_EQ(a.sounds_played(a.sound_handle(Sound::stageclear)), 1);
  EXPECT_TRUE(a.draws_of(Texture::boss3).empty());
  EXPECT_TRUE(a.draws_of(Texture::boss_hp_bar).empty());
}

}  // namespace
}  // namespace petrica
