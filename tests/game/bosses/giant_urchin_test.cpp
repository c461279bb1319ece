/*
 * Runs the urchin boss frame by frame in a test arena and checks its modes: touring in 0 to 3,
 * raging in 4, the volleys in 5 to 8 and the fall in 9. Most tests write the boss's fields to
 * start just before the change they are about, step with boss_frame, then read the fields back.
 * Because one frame decides many checks, the order of placing the player, placing fireballs and
 * stepping matters.
 */
#include <gtest/gtest.h>

#include "game/bosses/boss_arena.h"

namespace petrica {
namespace {

using test::Arena;

constexpr float kX = 256;  // placed at cell (8, 8); the camera shows the whole map at offset 0
constexpr float kY = 256;

struct Urchin : Arena {
  UrchinBoss& u = g.bosses.urchin;
  Urchin() : Arena(1, 8, 8) { g.camera.camera_follow = 0; }
  // Awake and touring upward, the player in a corner away from it.
  void touring() {
    // A placed boss stays in mode -1 while the player is far off, so the mode is written directly
    // instead of waking it first.
    u.mode = 0;
    player_away();
  }
};

TEST(GiantUrchin, ItToursUpLeftDownAndRightAroundTheArena) {
  Urchin a;
  a.put_player(kX + 48, kY + 48 + 150);  // wakes it
  a.boss_frame();
  a.player_away();
  std::vector<int> modes{a.u.mode};
  // The cap of 600 frames ends the loop if the boss gets stuck; the short list then fails the
  // comparison below instead of hanging.
  for (int i = 0; i < 600 && modes.size() < 5; ++i) {
    a.boss_frame();
    // Only changes are recorded, and the position is checked in the frame of the change. Entering
    // mode 1, for example, ends the upward leg, so y must have come from 256 to below 140.
    if (a.u.mode != modes.back()) {
      modes.push_back(a.u.mode);
      switch (a.u.mode) {
        case 1: EXPECT_LT(a.u.y, 140); break;
        case 2: EXPECT_LT(a.u.x, 70); break;
        case 3: EXPECT_GT(a.u.y, 288); break;
        case 0: EXPECT_GT(a.u.x, 440); break;
      }
    }
  }
  EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST(GiantUrchin, TenFireballHitsWhileTouringEnrageItAtOnce) {
  Urchin a;
  a.touring();
  // Starting at 8, the two fireballs of this one frame bring the count to ten. Each costs 12 hp,
  // so 300 becomes 276, and the count is back at 0 in the frame the rage begins.
  a.u.fireball_hits = 8;
  a.fireball_at(0, kX + 40, kY + 40);
  a.fireball_at(1, kX + 40, kY + 40);
  a.boss_frame();
  EXPECT_EQ(a.u.boss_hp, 300 - 24);
  EXPECT_EQ(a.u.mode, 4);
  EXPECT_EQ(a.u.mode_timer, 480);
  EXPECT_EQ(a.u.fireball_hits, 0);
  EXPECT_FLOAT_EQ(a.u.vx, -2);
  EXPECT_FLOAT_EQ(a.u.vy, -2);
  // Raging, it swallows fireballs without damage or count.
  a.fireball_at(0, a.u.x + 40, a.u.y + 40);
  a.boss_frame();
  EXPECT_EQ(a.g.fireballs.slots[0].fireball_active, 0);
  EXPECT_EQ(a.u.boss_hp, 300 - 24);
  EXPECT_EQ(a.u.fireball_hits, 0);
}

TEST(GiantUrchin, AStompCosts75AndTheRageFollowsWhenTheFlashIsOver) {
  Urchin a;
  a.touring();
  a.put_player(kX + 40, kY - 44, 2);
  a.boss_frame();
  EXPECT_EQ(a.u.boss_hp, 225);
  EXPECT_EQ(a.player().speed_y, -4);
  EXPECT_EQ(a.u.fireball_hits, 10);
  a.player_away();
  // The stomp was frame 1, so 118 more make 119 frames without movement. Frame 120 ends the flash
  // and moves the boss 2 px up, and only frame 121 turns the stored count of 10 into the rage.
  a.boss_frames(118);
  EXPECT_EQ(a.u.y, kY);  // it stood still while it flashed
  a.boss_frame();        // the flash ends and it moves on
  EXPECT_EQ(a.u.flash, 0);
  EXPECT_EQ(a.u.mode, 0);
  EXPECT_EQ(a.u.y, kY - 2);
  a.boss_frame();
  EXPECT_EQ(a.u.mode, 4);
}

// Positive speed_y means falling. The three cases share one position, so the speed alone decides:
// falling costs the boss 75, rising costs the player 1 hp, and a speed of exactly 0 does neither.
struct HeadCase {
  const char* name;
  float speed_y;
  int hp_after;
  int boss_hp_after;
};

// GoogleTest uses this operator to print the parameter in failure messages; without it the raw
// bytes of the struct would be shown.
std::ostream& operator<<(std::ostream& out, const HeadCase& c) { return out << c.name; }

class UrchinHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(UrchinHead, LandingOnItsHeadStompsButJumpingUpIntoItHurts) {
  const HeadCase& k = GetParam();
  Urchin a;
  a.touring();
  a.put_player(kX + 40, kY - 44, k.speed_y);
  a.boss_frame();
  EXPECT_EQ(a.hp(), k.hp_after);
  EXPECT_EQ(a.u.boss_hp, k.boss_hp_after);
}

INSTANTIATE_TEST_SUITE_P(GiantUrchin, UrchinHead,
                         ::testing::Values(HeadCase{"Landing", 1.5f, 6, 225}, HeadCase{"JumpingUp", -3, 5, 300},
                                           HeadCase{"Standing", 0, 6, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GiantUrchin, AfterAVolleyTheSpinesStillHurtWhereTheyStopped) {
  Urchin a;
  a.touring();
  a.u.mode = 6;
  a.u.mode_timer = 1;
  // The fields are x, y, vx and vy. With one frame left on the timer the spines still take a last
  // step, from 300 to 307, before the boss goes back to touring.
  for (UrchinSpine& s : a.u.spines) s = {300, 200, 7, 0};
  a.boss_frame();
  EXPECT_EQ(a.u.mode, 0);
  EXPECT_FLOAT_EQ(a.u.spines[3].x, 307);
  a.put_player(307 + 20, 200 - 50);
  a.boss_frame();
  EXPECT_EQ(a.hp(), 5);
  for (const auto& c : a.draws_of(Texture::boss2)) EXPECT_EQ(c.w, 128);  // only the body is drawn
}

TEST(GiantUrchin, PausedTheRageRunsOutAndTheVolleyStartsWhenPlayResumes) {
  Urchin a;
  a.touring();
  a.u.mode = 4;
  a.u.mode_timer = 3;
  a.g.flow.paused = 1;
  // The mode timers keep counting during a pause: three frames use up the rage, and 120 more use
  // up mode 5. Only the movement of the spines waits.
  a.boss_frames(3);
  EXPECT_EQ(a.u.mode, 5);
  EXPECT_EQ(a.u.mode_timer, 120);
  a.boss_frames(120);
  EXPECT_EQ(a.u.mode, 6);
  EXPECT_EQ(a.throw_sounds(), 1);
  const UrchinSpine top = a.u.spines[0];
  EXPECT_FLOAT_EQ(top.vy, -7);
  a.boss_frames(5);
  EXPECT_EQ(a.u.spines[0].y, top.y);  // the volley waits for play
  a.g.flow.paused = 0;
  a.boss_frame();
  EXPECT_FLOAT_EQ(a.u.spines[0].y, top.y - 7);
}

TEST(GiantUrchin, TheSecondVolleyGathersBurstsPausesAndFliesOn) {
  Urchin a;
  a.touring();
  a.u.phase = 1;
  a.u.mode = 7;
  a.u.mode_timer = 1;
  a.boss_frame();
  ASSERT_EQ(a.u.mode, 8);
  EXPECT_FLOAT_EQ(a.u.spines[2].x, kX + 48);
  EXPECT_FLOAT_EQ(a.u.spines[2].vx, 10);
  // Entry i is the position after i + 1 frames at 10 px each: entry 6 is 70 px out, entry 49 is
  // still there, and entry 50 is the first step after the halt.
  std::vector<float> right;
  for (int i = 0; i < 60; ++i) {
    a.boss_frame();
    right.push_back(a.u.spines[2].x);
  }
  EXPECT_FLOAT_EQ(right[6], kX + 48 + 70);  // seven steps
  EXPECT_FLOAT_EQ(right[49], kX + 48 + 70);  // then still
  EXPECT_EQ(a.throw_sounds(), 1);            // the sound at 50
  EXPECT_FLOAT_EQ(right[50], kX + 48 + 80);  // and on
  a.boss_frames(140);
  EXPECT_EQ(a.u.mode, 0);
  EXPECT_EQ(a.u.mode_timer, 64);
}

TEST(GiantUrchin, ItsHitsSurviveANewStartButItRagesOnlyOnceAwake) {
  Urchin a;
  a.u.fireball_hits = 10;  // a stomp in an earlier attempt
  // The fixture has already set this to 0, so it is put back to 1 to show that waking the boss is
  // what clears it.
  a.g.camera.camera_follow = 1;
  load_stage(a.g, 1);
  ASSERT_EQ(a.u.fireball_hits, 10);
  a.player_away();
  a.boss_frames(5);
  EXPECT_EQ(a.u.mode, -1);
  a.put_player(kX + 48, kY + 48);
  a.boss_frame();
  EXPECT_EQ(a.u.mode, 4);
  EXPECT_EQ(a.g.camera.camera_follow, 0);
}

TEST(GiantUrchin, WhenItsBarIsEmptyItFallsOutOfTheMapAndIsBeaten) {
  Urchin a;
  a.touring();
  a.u.boss_hp = 0;
  // The shown bar is one frame from empty. The phase changes in the frame it empties, and the fall
  // starts in the next one.
  a.u.boss_hp_shown = 4;
  a.u.boss_bar_fraction = 4.0f / 300;
  a.boss_frame();  // the bar reaches 0
  EXPECT_EQ(a.u.phase, 1);
  a.boss_frame();
  EXPECT_EQ(a.u.mode, 9);
  float last_vy = a.u.vy;
  int frames = 0;
  while (a.g.bosses.boss2_state == 1 && frames < 200) {
    a.boss_frame();
    EXPECT_LE(a.u.vy, 4.5f);
    last_vy = a.u.vy;
    ++frames;
  }
  // The speed must have reached the limit of 4.5 by the end, not merely stayed under it.
  EXPECT_EQ(last_vy, 4.5f);
  EXPECT_EQ(a.g.bosses.boss2_state, -1);
  EXPECT_GT(a.u.y, 480);
}

}  // namespace
}  // namespace petrica
