/*
 * Drives fireballs through update_pickups, the pass that reads the throw key, moves the slots and
 * draws them. The tests place a player on a flat floor, run passes with X held or released, then
 * read the slot table, the map, the recorded draw calls and the played sounds. The held state
 * carries over from pass to pass, so a second throw needs a released pass in between. Slots are
 * also written directly where a throw could not easily reach the wanted position.
 */
#include "game/fireballs.h"

#include <gtest/gtest.h>

#include "game/pickups.h"
#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::fill_row;
using test::Scenario;

constexpr uint8_t kBrick = 40;
constexpr uint8_t kBreakable = 131;

FmfMap ground_map() {
  FmfMap m = FmfMap::blank(60, 20);
  fill_row(m, 12, 0, 59, kBrick);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  return m;
}

struct Thrower {
  Scenario s;
  // The tests start with fire power already granted; a test that needs it missing must clear it
  // after construction.
  explicit Thrower(const FmfMap& m) : s(m) { s.player().fire_power = 1; }
  // One pickup pass with X held or released.
  void step(bool held) {
    if (held) {
      s.p.held_keys.insert(key::kX);
    } else {
      s.p.held_keys.erase(key::kX);
    }
    // Dropping the recorded draw calls before the pass makes drawn() count this pass alone, not
    // the sum of earlier ones.
    s.p.clear_screen();
    update_pickups(s.g);
  }
  // Costs two passes, so fireballs already in flight age and move twice per press.
  void press() {
    step(true);
    step(false);
  }
  int in_flight() const {
    int n = 0;
    for (const Fireball& f : s.g.fireballs.slots) n += f.fireball_active;
    return n;
  }
  // Recognises a fireball by its source rectangle: 32 px wide, cut at (32, 0). Each comparison
  // adds 0 or 1.
  int drawn() const {
    int n = 0;
    for (const auto& d : s.p.calls_of(test::CallKind::image_part)) n += d.src_x == 32 && d.src_y == 0 && d.w == 32;
    return n;
  }
};

TEST(Fireballs, AThrowWhileRunningStartsAtNinePointFiveAndIsHeldToSix) {
  Thrower t(ground_map());
  Player& p = t.s.player();
  p.speed_x = 5.5f;
  const float x0 = p.x;
  t.step(true);
  const Fireball& f = t.s.g.fireballs.slots[0];
  ASSERT_EQ(f.fireball_active, 1);
  // The throw speed of 4 plus the runner's 5.5 gives 9.5, and the first step uses it in full. The
  // speed is cut to 6 afterwards, and one of the 120 frames of life is already spent.
  EXPECT_EQ(f.fireball_x, x0 + 9.5f);
  EXPECT_EQ(f.fireball_speed_x, 6.0f);
  EXPECT_EQ(f.fireball_y, p.y + 12);
  EXPECT_EQ(f.fireball_speed_y, 0.2f);
  EXPECT_EQ(f.fireball_life, 119);
  EXPECT_EQ(t.s.p.played(t.s.sound_handle(Sound::hammer)), 1);
  // Facing left, the throw goes the other way.
  t.step(false);
  p.facing = 1;
  p.speed_x = 0;
  t.step(true);
  // The first fireball is still flying, so this throw lands in slot 1.
  EXPECT_EQ(t.s.g.fireballs.slots[1].fireball_speed_x, -4.0f);
}

TEST(Fireballs, EachThrowNeedsAFreshPressAndSixIsTheMost) {
  Thrower t(ground_map());
  t.step(true);
  t.step(true);  // held: no second throw
  EXPECT_EQ(t.in_flight(), 1);
  t.step(false);
  // The whole test takes about 15 passes, far below the 120 a fireball lives, so none expires and
  // frees a slot.
  for (int i = 0; i < 5; ++i) t.press();
  EXPECT_EQ(t.in_flight(), 6);
  const int sounds = t.s.p.played(t.s.sound_handle(Sound::hammer));
  EXPECT_EQ(sounds, 6);
  t.press();  // the seventh does nothing and plays nothing
  EXPECT_EQ(t.in_flight(), 6);
  EXPECT_EQ(t.s.p.played(t.s.sound_handle(Sound::hammer)), sounds);
}

struct Blocker {
  const char* name;
  // A plain function pointer, so the lambdas in the case list must not capture anything.
  void (*set)(Game&);
};

std::ostream& operator<<(std::ostream& out, const Blocker& c) { return out << c.name; }

class NoThrow : public ::testing::TestWithParam<Blocker> {};

TEST_P(NoThrow, WhenThePlayerCannotAct) {
  Thrower t(ground_map());
  // Runs after the constructor has granted fire power, so a case can take it away again.
  GetParam().set(t.s.g);
  t.step(true);
  EXPECT_EQ(t.in_flight(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoThrow,
    ::testing::Values(Blocker{"without_the_fire_power", [](Game& g) { g.player.fire_power = 0; }},
                      Blocker{"blinking_after_a_hit", [](Game& g) { g.player.invincible = 1; }},
                      Blocker{"paused", [](Game& g) { g.flow.paused = 1; }},
                      Blocker{"in_a_pipe", [](Game& g) { g.player.pipe_state = 1; }},
                      Blocker{"during_the_banner", [](Game& g) { g.flow.play_state = PlayState::intro; }},
                      Blocker{"after_the_clear", [](Game& g) { g.flow.stage_cleared = StageClear::result_sliding; }},
                      Blocker{"at_game_over", [](Game& g) { g.flow.game_over_state = GameOverState::fading_in; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fireballs, TheControllerThrowsWithButtonTwo) {
  Scenario s(ground_map());
  s.player().fire_power = 1;
  s.g.input_mode = InputMode::controller;
  s.p.joypads = 1;
  s.p.pad = pad::button(2);
  update_pickups(s.g);
  EXPECT_EQ(s.g.fireballs.slots[0].fireball_active, 1);
  // The held state keeps the button's bit, and the pass itself fills pad_bits from the pad.
  EXPECT_EQ(s.g.fireballs.fireball_key_held, pad::button(2));
  EXPECT_EQ(s.g.pad_bits, pad::button(2));
}

TEST(Fireballs, HopAlongTheFloorAndLiveTwoSeconds) {
  Thrower t(ground_map());
  t.step(true);
  int bounces = 0;
  // The throwing pass counts as the first frame; the limit of 200 only ends the loop should a
  // fireball outlive its 120.
  int frames = 1;
  while (t.in_flight() == 1 && frames < 200) {
    t.step(false);
    ++frames;
    const Fireball& f = t.s.g.fireballs.slots[0];
    if (f.fireball_active == 1 && f.fireball_speed_y == -4.0f) {
      ++bounces;
      // Floor row 12 starts at y 384 and a fireball is 32 px tall, so it turns upward exactly at
      // 352.
      EXPECT_EQ(f.fireball_y, 384 - 32);
    }
  }
  EXPECT_EQ(frames, 120);
  EXPECT_GE(bounces, 3);
}

TEST(Fireballs, ABreakableBlockVanishesWithItsFireball) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 6, 10, kBreakable);
  m.set(FmfLayer::terrain, 6, 11, kBreakable);
  Thrower t(m);
  t.step(true);
  // From x 64 at 4 px a pass, the wall at x 192 is reached well within 30 passes.
  for (int i = 0; i < 30 && t.in_flight() == 1; ++i) t.step(false);
  EXPECT_EQ(t.in_flight(), 0);
  // One block goes, with the fireball; the other stays.
  EXPECT_EQ(t.s.g.map.tile_at(6, 10), 0);
  EXPECT_EQ(t.s.g.map.tile_at(6, 11), kBreakable);
}

TEST(Fireballs, ReboundFromAWall) {
  FmfMap m = ground_map();
  m.set(FmfLayer::terrain, 6, 10, kBrick);
  m.set(FmfLayer::terrain, 6, 11, kBrick);
  Thrower t(m);
  t.step(true);
  bool turned = false;
  for (int i = 0; i < 30; ++i) {
    t.step(false);
    // Latches the turn, since the speed is sampled after each pass and may change again.
    turned |= t.s.g.fireballs.slots[0].fireball_speed_x == -4.0f;
  }
  EXPECT_TRUE(turned);
  EXPECT_EQ(t.s.g.map.tile_at(6, 11), kBrick);
}

TEST(Fireballs, PauseKeepsThemWhereTheyAre) {
  Thrower t(ground_map());
  t.step(true);
  t.step(false);
  // A copy, not a reference, so later passes cannot change the values compared against.
  const Fireball before = t.s.g.fireballs.slots[0];
  t.s.g.flow.paused = 1;
  for (int i = 0; i < 10; ++i) t.step(false);
  const Fireball& f = t.s.g.fireballs.slots[0];
  EXPECT_EQ(f.fireball_x, before.fireball_x);
  EXPECT_EQ(f.fireball_y, before.fireball_y);
  EXPECT_EQ(f.fireball_life, before.fireball_life);
  EXPECT_EQ(t.drawn(), 1);
}

TEST(Fireballs, AreHiddenWhileTheFirePowerIsLostAndComeBackWithIt) {
  Thrower t(ground_map());
  t.step(true);
  t.step(false);
  const Fireball before = t.s.g.fireballs.slots[0];
  t.s.player().fire_power = 0;
  for (int i = 0; i < 10; ++i) t.step(false);
  EXPECT_EQ(t.drawn(), 0);
  EXPECT_EQ(t.s.g.fireballs.slots[0].fireball_x, before.fireball_x);
  EXPECT_EQ(t.s.g.fireballs.slots[0].fireball_life, before.fireball_life);
  t.s.player().fire_power = 1;
  t.step(false);
  EXPECT_EQ(t.drawn(), 1);
  // Life resumes one below the saved value: the ten hidden passes cost nothing.
  EXPECT_EQ(t.s.g.fireballs.slots[0].fireball_life, before.fireball_life - 1);
}

TEST(Fireballs, TurnBackAtTheMapsSides) {
  Thrower t(ground_map());
  Fireball& f = t.s.g.fireballs.slots[0];
  // Writes the live slot through the reference: active, x, y, speed x, speed y, life. At x -3 it
  // is already past the left side.
  f = {1, -3, 100, -6, 0, 50};
  t.step(false);
  EXPECT_EQ(f.fireball_speed_x, 6.0f);
  // The right edge is at 1890 + 32 = 1922, 2 px beyond the 1920 px wide map.
  f = {1, 60 * 32 - 30, 100, 6, 0, 50};
  t.step(false);
  EXPECT_EQ(f.fireball_speed_x, -6.0f);
}

}  // namespace
}  // namespace petrica
