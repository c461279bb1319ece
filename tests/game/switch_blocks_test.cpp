/*
 * Covers the toggle switch, the blocks that depend on its state, and the star switch, with the
 * player jumping, standing or walking against them. The toggle switch reacts only to a bump from
 * below, while the star switch starts when landed on. Switch state is read from the game after
 * whole frames, and drawing is checked by calling the terrain pass alone.
 */
#include <gtest/gtest.h>

#include "game/switch_blocks.h"
#include "game/terrain_collision.h"
#include "platform/scan_codes.h"
#include "render/terrain.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::CallKind;
using test::fill_row;
using test::Scenario;

// Ground on row 12, the player standing on it at (64, 320).
FmfMap ground_map() {
  FmfMap m = FmfMap::blank(40, 15);
  fill_row(m, 12, 0, 39, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  return m;
}

// Jumps from the ground and waits until standing again.
void jump(Scenario& s) {
  // Ten held frames give enough height to hit a block on row 8. The key is released before the
  // fall, so the next call counts as a fresh press.
  s.p.held_keys = {key::kZ};
  s.frames(10);
  s.p.held_keys.clear();
  s.frames(60);
}

TEST(ToggleSwitch, EachBumpFlipsTheStateOnce) {
  for (uint8_t code : {102, 103}) {
    FmfMap m = ground_map();
    // The standing player's head is at 320, which leaves 32 px of free space below the block.
    m.set(FmfLayer::terrain, 2, 8, code);  // bottom at 288, in reach of a jump
    Scenario s(m);
    s.frame();
    const int flip = s.sound_handle(Sound::switch_);
    jump(s);
    EXPECT_EQ(s.g.switches.toggle_state, 1) << int(code);
    EXPECT_EQ(s.p.played(flip), 1);
    EXPECT_EQ(s.player().y, 320);
    jump(s);
    EXPECT_EQ(s.g.switches.toggle_state, 0) << int(code);
    EXPECT_EQ(s.p.played(flip), 2);
  }
}

TEST(ToggleSwitch, StandingOnItOrWalkingIntoItFlipsNothing) {
  FmfMap m = ground_map();
  // This switch replaces the ground under the start, so the player stands on it from the first
  // frame. The two in column 6 form a wall as tall as the player.
  m.set(FmfLayer::terrain, 2, 12, 102);
  m.set(FmfLayer::terrain, 6, 11, 103);
  m.set(FmfLayer::terrain, 6, 10, 103);
  Scenario s(m);
  s.p.held_keys = {key::kRight};
  s.frames(60);
  EXPECT_EQ(s.g.switches.toggle_state, 0);
  // The wall begins at 6 * 32 = 192, and the player is 32 px wide.
  EXPECT_EQ(s.player().x, 160);  // stopped by the switch as by a wall
}

TEST(ToggleBlocks, EachHoldsThePlayerOnlyInItsState) {
  struct Case {
    uint8_t code;
    int state;
    bool holds;
  };
  // Code 2 is solid in state 0 and code 3 in state 1. Nothing lies below the block, so a player
  // who is not held has left y 320 after three frames.
  for (const Case& k : {Case{2, 0, true}, Case{2, 1, false}, Case{3, 0, false}, Case{3, 1, true}}) {
    FmfMap m = FmfMap::blank(20, 15);
    m.set(FmfLayer::terrain, 2, 12, k.code);
    m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
    Scenario s(m);
    s.g.switches.toggle_state = k.state;
    s.frames(3);
    EXPECT_EQ(s.player().y == 320, k.holds) << int(k.code) << " in state " << k.state;
    if (k.holds) {
      // Standing on a solid toggle block also records the height as a safe one.
      EXPECT_EQ(s.player().safe_y, 320);
    }
  }
}

TEST(StarSwitch, LandingStartsItThenItIsPassableAndDrawnRunning) {
  FmfMap m = ground_map();
  // A second floor catches the player: its top is at 448, so the player comes to rest at 384.
  fill_row(m, 14, 0, 39, 40);
  m.set(FmfLayer::terrain, 2, 12, 118);
  Scenario s(m);
  s.g.switches.star_switch_length = 300;
  s.frame();
  EXPECT_EQ(s.g.switches.star_switch_on, 1);
  EXPECT_EQ(s.g.switches.star_switch_timer, 300);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::switch_)), 1);
  EXPECT_EQ(s.player().y, 320);
  s.frames(30);
  EXPECT_EQ(s.player().y, 384);  // fell through onto row 14
  EXPECT_EQ(s.g.switches.star_switch_timer, 300);  // counted down by the pickups, not here
  // Earlier calls are cleared so that the search below sees only what the terrain pass draws.
  s.p.clear_screen();
  draw_terrain(s.g);
  bool running_frame = false;
  for (const auto& c : s.p.calls_of(CallKind::image_part)) {
    if (c.handle == s.g.assets.tex(Texture::starswitch)) running_frame = c.src_x == 32;
  }
  EXPECT_TRUE(running_frame);
}

TEST(StarSwitch, UsedUpItIsEmpty) {
  FmfMap m = FmfMap::blank(20, 15);
  m.set(FmfLayer::terrain, 2, 12, 118);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  Scenario s(m);
  s.g.switches.star_switch_on = 2;
  // With a length set, a timer still at 0 shows that touching the used switch did not start it
  // again.
  s.g.switches.star_switch_length = 300;
  s.frames(30);
  EXPECT_GT(s.player().y, 320);
  EXPECT_EQ(s.g.switches.star_switch_on, 2);
  EXPECT_EQ(s.g.switches.star_switch_timer, 0);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::switch_)), 0);
  s.p.clear_screen();
  draw_terrain(s.g);
  for (const auto& c : s.p.calls_of(CallKind::image_part)) {
    EXPECT_NE(c.handle, s.g.assets.tex(Texture::starswitch));
  }
}

}  // namespace
}  // namespace petrica
