/*
 * Checks what hits, traps, pipes and the end of a stage do to the player, and how the camera
 * follows. Each test sets the player's fields by hand on a flat map, then either calls one game
 * function directly or runs whole frames through Scenario. Direct calls advance no timers, so
 * those tests reset or preset counters themselves.
 */
#include "game/player_status.h"

#include <gtest/gtest.h>

#include "game/camera.h"
#include "game/enemies/enemies.h"
#include "game/player.h"
#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::fill_row;
using test::Scenario;

// At 1920 by 640 px the map is larger than the screen both ways, which leaves the camera room to
// move. The player stands at y 320 with its feet on row 12, at 384.
FmfMap ground_map() {
  FmfMap m = FmfMap::blank(60, 20);
  fill_row(m, 12, 0, 59, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  return m;
}

TEST(Barrier, AbsorbsFourHitsAndTheFifthHurts) {
  Scenario s(ground_map());
  Player& p = s.player();
  p.barrier_on = 1;
  p.barrier_level = 3;
  struct Step {
    int level;
    int cooldown;
    int on;
  };
  // Level 3 lasts four hits because level 0 still absorbs one: 3 to 2, 1, 0 and then -1, which
  // switches the barrier off. The cooldown drops to 45 when level 0 is reached, and the breaking
  // hit leaves none.
  const Step want[] = {{2, 120, 1}, {1, 120, 1}, {0, 45, 1}, {-1, 0, 0}};
  for (const Step& w : want) {
    damage_player(s.g);
    EXPECT_EQ(p.barrier_level, w.level);
    EXPECT_EQ(p.barrier_cooldown, w.cooldown);
    EXPECT_EQ(p.barrier_on, w.on);
    EXPECT_EQ(s.hp(), 6);
    if (w.on == 1) {
      damage_player(s.g);  // during the cooldown a hit does nothing at all
      EXPECT_EQ(p.barrier_level, w.level);
      EXPECT_EQ(s.hp(), 6);
    }
    // No frames run here to count the cooldown down, and while it lasts the next hit would be
    // ignored.
    p.barrier_cooldown = 0;
  }
  damage_player(s.g);
  EXPECT_EQ(s.hp(), 5);
  EXPECT_EQ(p.invincible, 1);
  EXPECT_EQ(p.invincible_timer, 120);
}

TEST(Trap, TenFreshPressesSetThePlayerFree) {
  for (InputMode mode : {InputMode::keyboard, InputMode::controller}) {
    Scenario s(ground_map());
    s.g.input_mode = mode;
    Player& p = s.player();
    hurt_player(s.g, 240);
    p.trapped = 1;
    // The count starts at 1, so nine presses bring it to 10 and the tenth one frees the player.
    p.trap_presses = 1;
    // Runs one frame with the jump control down or up, on whichever device the mode reads.
    auto press = [&](bool down) {
      if (mode == InputMode::keyboard) {
        s.p.held_keys = down ? std::set<int>{key::kZ} : std::set<int>{};
      } else {
        s.g.pad_bits = down ? pad::button(1) : 0;
      }
      s.frame();
    };
    for (int i = 0; i < 9; ++i) {
      press(true);
      press(true);  // held: counts once
      // The frame with the key up is needed: without it the next round would be a continued hold,
      // not a fresh press.
      press(false);
    }
    EXPECT_EQ(p.trapped, 1);
    EXPECT_EQ(p.trap_presses, 10);
    press(true);
    EXPECT_EQ(p.trapped, 0);
    EXPECT_EQ(p.trap_presses, 0);
    // Release sets this timer itself. Had 240 simply been counted down over the 28 frames run, 212
    // would be left.
    EXPECT_EQ(p.invincible_timer, 180);
  }
}

TEST(Trap, ATrappedPlayerNeitherWalksNorJumps) {
  Scenario s(ground_map());
  s.frame();
  s.player().trapped = 1;
  const float x = s.player().x;
  // Z held for 20 frames is one press, far from the ten that would end the trap during the test.
  s.p.held_keys = {key::kRight, key::kZ};
  s.frames(20);
  EXPECT_EQ(s.player().x, x);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::jump)), 0);
  EXPECT_EQ(s.p.calls_of(test::CallKind::image_part).back().src_y, 128);  // the trapped overlay
}

TEST(Pipes, EntryNeedsTheExactMask) {
  struct Case {
    int mask;
    int key;
    int airborne;
    float speed_y;
    int state;
  };
  // Each direction owns two bits, 3 for down, 12 for up, 48 for right and 192 for left, and both
  // must be set: mask 1 with down does nothing. The sideways pipes also refuse a player who is
  // airborne or has a downward speed, even 0.4, while the upward one is entered in mid-jump.
  for (const Case& k : {Case{3, key::kDown, 0, 0, 1}, Case{1, key::kDown, 0, 0, 0}, Case{12, key::kUp, 1, -2, 2},
                        Case{48, key::kRight, 0, 0, 3}, Case{48, key::kRight, 1, 0, 0},
                        Case{192, key::kLeft, 0, 0.4f, 0}, Case{192, key::kLeft, 0, 0, 4}}) {
    Scenario s(ground_map());
    Player& p = s.player();
    p.pipe_mask = k.mask;
    p.airborne = k.airborne;
    p.speed_y = k.speed_y;
    s.p.held_keys = {k.key};
    start_player_frame(s.g);
    EXPECT_EQ(s.p.played(s.sound_handle(Sound::pipe)), k.state != 0 ? 1 : 0) << k.mask;
    EXPECT_EQ(p.pipe_state, k.state) << k.mask;
  }
}

TEST(Pipes, WarpPlacesThePlayerByTheEntryDirectionAndTheExitEndsIt) {
  struct Case {
    int state;
    float x, y;          // just after the warp
    float end_x, end_y;  // after leaving
  };
  const float wx = 640, wy = 320;
  // For the exit at (640, 320), down ends at (656, 320), up at (656, 288), and both sideways
  // directions at (640, 288).
  for (const Case& k : {Case{1, wx + 16, wy - 64, wx + 16, wy}, Case{2, wx + 16, wy + 32, wx + 16, wy - 32},
                        Case{3, wx - 64, wy - 32, wx, wy - 32}, Case{4, wx + 64, wy - 32, wx, wy - 32}}) {
    Scenario s(ground_map());
    Player& p = s.player();
    p.warp_x = wx;
    p.warp_y = wy;
    p.pipe_state = k.state;
    p.pipe_timer = 1;  // as on the frame the pipe was entered
    // The next three lines set up what the warp must change: a running switch group is stopped,
    // the zone's background becomes the stage's, and zone wind 0 turns into wind state -1.
    s.g.switches.groups[2] = {1, 500};
    s.g.stage.zone_background = 7;
    s.g.player.zone_wind = 0;
    // The timer starts at 1, so 38 frames bring it to 39 and the warp falls on the next one.
    for (int i = 0; i < 38; ++i) s.frame();
    EXPECT_EQ(p.pipe_state, k.state);
    const int presents_before = s.p.presents;
    s.frame();  // the 40th frame of entering warps, with a fade out and in (172 frames)
    EXPECT_EQ(s.p.presents - presents_before, 172);
    // States 1 to 4 are entering and 5 to 8 leaving, in the same order of directions.
    EXPECT_EQ(p.pipe_state, k.state + 4);
    EXPECT_EQ(s.g.stage.background, 7);
    EXPECT_EQ(s.g.switches.groups[2].running, 0);
    EXPECT_EQ(s.g.wind.wind_state, -1);
    // The warp frame and these 31 make 32 steps of 2 px. The state is cleared one frame after the
    // player arrives.
    s.frames(31);  // 64 px of leaving, the warp frame's step included
    EXPECT_FLOAT_EQ(p.x, k.end_x) << k.state;
    EXPECT_FLOAT_EQ(p.y, k.end_y) << k.state;
    EXPECT_EQ(p.pipe_state, k.state + 4);
    s.frame();
    EXPECT_EQ(p.pipe_state, 0);
  }
}

TEST(Camera, FollowsWithLagAndClampsToTheMap) {
  struct Case {
    int width, height;
    float offset_x, offset_y;
  };
  // A map narrower or lower than the screen sits against its right or bottom edge.
  for (const Case& k : {Case{10, 20, 320, 0}, Case{40, 10, 0, 160}}) {
    FmfMap m = FmfMap::blank(k.width, k.height);
    m.set(FmfLayer::objects, 2, 5, object::kPlayerStart);
    Scenario s(m);
    update_camera(s.g);
    EXPECT_EQ(s.g.camera.offset_x, k.offset_x) << k.width;
    EXPECT_EQ(s.g.camera.offset_y, k.offset_y) << k.width;
  }
  // The target is 304 - 1000 = -696, inside this map's lower limit of 640 - 1920 = -1280, so no
  // clamping hides the lag. One step goes from -500 to -518.62.
  Scenario s(ground_map());
  s.player().x = 1000;
  s.g.camera.offset_x = -500;
  update_camera(s.g);
  // 9.5 % of the way toward 304 - x
  EXPECT_FLOAT_EQ(s.g.camera.offset_x, -500 - (1000 - 304 - 500) * 0.095f);
  s.g.flow.paused = 1;
  const float before = s.g.camera.offset_x;
  update_camera(s.g);
  EXPECT_EQ(s.g.camera.offset_x, before);
}

// After the clear the player still slides and falls under the result
// picture (in hard 1-1 into a turtle frozen at the flag): nothing costs a
// heart any more, so the picture and the records count the same hearts.
// The same touch before the clear costs one.
struct AfterClearCase {
  const char* name;
  void (*touch)(Scenario& s);
};

std::ostream& operator<<(std::ostream& out, const AfterClearCase& c) { return out << c.name; }

class AfterTheClear : public ::testing::TestWithParam<AfterClearCase> {};

// Puts the feet at 386, 2 px into row 12 and moving down, so that the single frame run here
// resolves as a landing on the given tile.
void land_on_cell_4(Scenario& s, uint8_t code) {
  s.g.map.set_tile(4, 12, code);
  s.player().x = 4 * 32;
  s.player().y = 12 * 32 - 62;
  s.player().speed_y = 2;
  s.player().airborne = 1;
  s.frame();
}

TEST_P(AfterTheClear, NoHeartIsLost) {
  for (const StageClear cleared : {StageClear::not_cleared, StageClear::result_sliding}) {
    const bool after = cleared != StageClear::not_cleared;
    // A new scenario for each pass, so that a heart lost or immunity gained before the clear
    // cannot affect the pass after it.
    Scenario s(ground_map());
    s.frame();
    s.g.flow.stage_cleared = cleared;
    GetParam().touch(s);
    EXPECT_EQ(6 - s.hp(), after ? 0 : 1) << "stage_cleared " << static_cast<int>(cleared);
    if (after) {
      EXPECT_EQ(s.player().trapped, 0);
    }
  }
}

// The last argument turns the case names into test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Touches, AfterTheClear,
    ::testing::Values(AfterClearCase{"an_enemy", [](Scenario& s) { enemy_touch(s.g, TouchEffect::standard); }},
                      AfterClearCase{"a_trapping_enemy", [](Scenario& s) { enemy_touch(s.g, TouchEffect::trap); }},
                      AfterClearCase{"poison_underfoot", [](Scenario& s) { land_on_cell_4(s, 13); }},
                      AfterClearCase{"a_splash_pit_underfoot", [](Scenario& s) { land_on_cell_4(s, 18); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
