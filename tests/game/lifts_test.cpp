/*
 * Checks how lifts wait, catch a rider, move, pause at markers and return home. Most tests call
 * update_lifts directly on a small map, so one call is one step of 2 px; those that depend on the
 * player's own movement run whole play frames instead. A lift rests with started at -1 until a
 * ride sets it to 1, and a return flight puts it back to -1 at its home cell. The player is placed
 * by hand or dropped onto the lift, and positions are compared exactly.
 */
#include "game/lifts.h"

#include <gtest/gtest.h>

#include "app/fades.h"
#include "app/frame_orders.h"
#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::CallKind;
using test::fill_row;
using test::Scenario;

constexpr int kLiftX = 320;  // px: cell (10, 8)
constexpr int kLiftY = 256;

// An open 40x15 stage with one lift of `code` at cell (10, 8) and the
// player far away on the ground at the right.
FmfMap lift_map(uint8_t code) {
  FmfMap m = FmfMap::blank(40, 15);
  fill_row(m, 14, 30, 39, 40);
  // Codes 17 and 18 are a small and a large lift that set off to the left; 19 is a small one that
  // rises.
  m.set(FmfLayer::objects, 10, 8, code);
  m.set(FmfLayer::objects, 35, 13, object::kPlayerStart);
  return m;
}

// Returns a reference into the game's table, so a test holding it sees later movement and can
// change the lift in place.
Lift& first_lift(Scenario& s) { return s.g.lifts.lifts[0]; }

// Sets a lift moving as though it had just been ridden.
void start(Lift& l) {
  // Leaves vx alone; tests that need a sideways step already recorded set it to -2 themselves.
  l.started = 1;
  l.state = LiftState::moving;
}

TEST(Lifts, PlacementWaitsAtHome) {
  Scenario s(lift_map(18));
  ASSERT_EQ(s.g.lifts.count, 1);
  const Lift& l = first_lift(s);
  EXPECT_EQ(l.kind, kLargeLift);
  EXPECT_EQ(l.direction, LiftDirection::left);
  // -1 marks a lift nobody has ridden since it was placed or sent home.
  EXPECT_EQ(l.started, -1);
  EXPECT_EQ(l.home_x, kLiftX);
  EXPECT_EQ(l.home_y, kLiftY);
}

TEST(Lifts, ANeverRiddenLiftStaysPutEvenOnAMarker) {
  for (bool on_marker : {false, true}) {
    FmfMap m = lift_map(17);
    if (on_marker) m.set(FmfLayer::markers, 10, 8, 2);  // right
    Scenario s(m);
    // 300 passes cover more than three marker pauses of 90, so a pause running out must not set an
    // unridden lift off.
    for (int i = 0; i < 300; ++i) update_lifts(s.g);
    const Lift& l = first_lift(s);
    EXPECT_EQ(l.x, kLiftX) << on_marker;
    EXPECT_EQ(l.y, kLiftY) << on_marker;
    EXPECT_EQ(l.started, -1) << on_marker;
  }
}

TEST(Lifts, TheFirstRideOnAMarkerLeavesAtOnceInTheMarkersDirection) {
  FmfMap m = lift_map(17);
  m.set(FmfLayer::markers, 10, 8, 4);  // down
  Scenario s(m);
  for (int i = 0; i < 50; ++i) update_lifts(s.g);  // cycles its pause while nobody rides
  Player& p = s.player();
  p.x = kLiftX;
  p.y = kLiftY - 60;
  p.speed_y = 1;
  update_lifts(s.g);
  // The lift moves in the same pass that catches the player, although 50 passes are no whole
  // number of 90-frame pauses. The marker's downward direction replaces the leftward one that code
  // 17 starts with.
  EXPECT_EQ(first_lift(s).y, kLiftY + 2);
  EXPECT_EQ(first_lift(s).direction, LiftDirection::down);
}

// The ride window: which player positions a lift catches.
struct RideCase {
  const char* name;
  uint8_t code;  // 17 small, 18 large
  // Both ends count: -24 to 88 for the small lift and -24 to 152 for the large one, which reaches
  // 64 px further.
  float dx;      // player x - lift x
  // The player is 64 px tall, so -64 means feet exactly on the top. The window runs from -68, feet
  // 4 px above it, to -52, feet 12 px below it.
  float dy;      // player y - lift y
  float speed_y;
  bool rides;
};

// Lets the test framework print a case by name when it reports a failure.
std::ostream& operator<<(std::ostream& out, const RideCase& c) { return out << c.name; }

class RideWindow : public testing::TestWithParam<RideCase> {};

TEST_P(RideWindow, CatchesThePlayerOnlyInsideTheInclusiveWindow) {
  const RideCase& k = GetParam();
  Scenario s(lift_map(k.code));
  Player& p = s.player();
  p.x = kLiftX + k.dx;
  p.y = kLiftY + k.dy;
  p.speed_y = k.speed_y;
  // Set beforehand so that a catch is seen to clear it.
  p.airborne = 1;
  update_lifts(s.g);
  const Lift& l = first_lift(s);
  EXPECT_EQ(l.started == 1, k.rides);
  if (k.rides) {
    // A rider keeps a small downward speed. It lies above the 0.05 that counts as barely falling,
    // so the next pass can catch the player again and the ride goes on.
    EXPECT_EQ(p.speed_y, 0.6f);
    EXPECT_EQ(p.airborne, 0);
    // The feet snap to the lift's top wherever in the window they were: a player at -68 is lowered
    // 4 px, one at -52 raised 12 px.
    EXPECT_EQ(p.y, kLiftY - 64);
    EXPECT_EQ(l.x, kLiftX - 2);  // the first ride starts it
  } else {
    // A miss must leave both player and lift exactly as they were.
    EXPECT_EQ(p.speed_y, k.speed_y);
    EXPECT_EQ(p.y, kLiftY + k.dy);
    EXPECT_EQ(l.x, kLiftX);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lifts, RideWindow,
    testing::Values(RideCase{"small_24_left_of_its_end", 17, -24, -60, 1, true},
                    RideCase{"small_25_left_of_its_end", 17, -25, -60, 1, false},
                    RideCase{"small_88_right", 17, 88, -60, 1, true},
                    RideCase{"small_89_right", 17, 89, -60, 1, false},
                    RideCase{"large_152_right", 18, 152, -60, 1, true},
                    RideCase{"large_153_right", 18, 153, -60, 1, false},
                    RideCase{"large_24_left_of_its_end", 18, -24, -60, 1, true},
                    RideCase{"top_68_above", 17, 0, -68, 1, true},
                    RideCase{"top_69_above", 17, 0, -69, 1, false},
                    RideCase{"top_52_above", 17, 0, -52, 1, true},
                    RideCase{"top_51_above", 17, 0, -51, 1, false},
                    RideCase{"barely_falling", 17, 0, -60, 0.05f, false},
                    RideCase{"falling", 17, 0, -60, 0.06f, true},
                    RideCase{"rising", 17, 0, -60, -3, false}),
    [](const testing::TestParamInfo<RideCase>& info) { return std::string(info.param.name); });

TEST(Lifts, ALiftCarriesItsRiderSideways) {
  FmfMap m = lift_map(17);
  // Removes the start that lift_map placed, so that the one above the lift is the only one. From
  // row 6 the feet begin at y 224, 32 px over the lift's top.
  m.set(FmfLayer::objects, 35, 13, 0);
  m.set(FmfLayer::objects, 10, 6, object::kPlayerStart);  // the player drops onto the lift
  Scenario s(m);
  int frames = 0;
  while (first_lift(s).started != 1 && frames++ < 60) s.play_frame();
  // Also fails if the wait ran out after 60 frames without a ride, before the loops below measure
  // anything.
  ASSERT_EQ(first_lift(s).started, 1);
  s.play_frame();
  for (int i = 0; i < 20; ++i) {
    const float x = s.player().x;
    const int lift_x = first_lift(s).x;
    s.play_frame();
    EXPECT_EQ(first_lift(s).x - lift_x, -2);
    // Player and lift shift by the same 2 px within one frame, so the rider does not slide along
    // the top.
    EXPECT_EQ(s.player().x - x, -2.0f);
    EXPECT_EQ(s.player().y, kLiftY - 64);
  }
}

TEST(Lifts, ARisingLiftKeepsTheFeetOnItsTop) {
  FmfMap m = lift_map(19);
  m.set(FmfLayer::objects, 35, 13, 0);
  m.set(FmfLayer::objects, 10, 6, object::kPlayerStart);
  Scenario s(m);
  int frames = 0;
  while (first_lift(s).started != 1 && frames++ < 60) s.play_frame();
  ASSERT_EQ(first_lift(s).started, 1);
  for (int i = 0; i < 40; ++i) {
    s.play_frame();
    // Compared after each frame: a player moved before or after the lift's step without correction
    // would be 2 px off.
    EXPECT_EQ(s.player().y + 64, static_cast<float>(first_lift(s).y)) << "frame " << i;
    EXPECT_EQ(s.player().airborne, 0);
  }
  // 40 frames at 2 px are 80 px of climb; the bound of 70 leaves some slack.
  EXPECT_LT(first_lift(s).y, kLiftY - 70);
}

TEST(Lifts, AMarkerHoldsAMovingLiftFor90FramesThenSendsItItsWay) {
  FmfMap m = lift_map(17);
  m.set(FmfLayer::markers, 6, 8, 3);  // up, 128 px to the left
  Scenario s(m);
  start(first_lift(s));
  // The marker's cell starts at x 192, and 128 px at 2 px a pass take 64 passes.
  for (int i = 0; i < 64; ++i) update_lifts(s.g);
  EXPECT_EQ(first_lift(s).x, 192);
  for (int i = 0; i < 89; ++i) update_lifts(s.g);
  EXPECT_EQ(first_lift(s).x, 192);
  EXPECT_EQ(first_lift(s).y, kLiftY);
  EXPECT_EQ(first_lift(s).state, LiftState::pausing);
  // The pause counts down from 90, so 89 passes leave 1. The 90th ends it and moves the lift in
  // that same pass.
  EXPECT_EQ(first_lift(s).pause_timer, 1);
  update_lifts(s.g);
  EXPECT_EQ(first_lift(s).x, 192);
  EXPECT_EQ(first_lift(s).y, kLiftY - 2);
  EXPECT_EQ(first_lift(s).direction, LiftDirection::up);
}

TEST(Lifts, ThePauseStopsCarryingAndMovingButNotThePauseTimer) {
  FmfMap m = lift_map(17);
  m.set(FmfLayer::objects, 20, 8, object::kLargeLiftLeft);  // a second lift, pausing at a marker
  Scenario s(m);
  Lift& moving = s.g.lifts.lifts[0];
  Lift& pausing = s.g.lifts.lifts[1];
  start(moving);
  // Gives the lift a sideways step that would carry the player if the pause did not prevent it.
  moving.vx = -2;
  pausing.started = 1;
  pausing.state = LiftState::pausing;
  pausing.pause_timer = 50;
  s.g.flow.paused = 1;
  Player& p = s.player();
  p.x = kLiftX;
  p.y = kLiftY - 60;
  p.speed_y = 1;
  for (int i = 0; i < 10; ++i) update_lifts(s.g);
  EXPECT_EQ(moving.x, kLiftX);
  EXPECT_EQ(p.x, kLiftX);
  EXPECT_EQ(p.y, kLiftY - 60);
  EXPECT_EQ(p.speed_y, 1);
  // Ten passes take the timer from 50 to 40 even though the game is paused.
  EXPECT_EQ(pausing.pause_timer, 40);
  s.g.flow.paused = 0;
  update_lifts(s.g);
  EXPECT_EQ(moving.x, kLiftX - 2);
  // The player has waited inside the ride window, so the first pass after the pause catches and
  // snaps them.
  EXPECT_EQ(p.y, kLiftY - 64);
}

TEST(Lifts, GameOverStopsTheMoveButNotTheRide) {
  Scenario s(lift_map(17));
  start(first_lift(s));
  s.g.flow.game_over_state = GameOverState::fading_in;
  Player& p = s.player();
  p.x = kLiftX;
  p.y = kLiftY - 60;
  p.speed_y = 1;
  update_lifts(s.g);
  EXPECT_EQ(first_lift(s).x, kLiftX);
  // The catch still sets the player on the top while the lift itself stays at its place.
  EXPECT_EQ(p.y, kLiftY - 64);
}

TEST(Lifts, TheReturnFlightSendsEveryLiftHome) {
  FmfMap m = lift_map(17);
  m.set(FmfLayer::objects, 20, 5, object::kLargeLiftUp);
  Scenario s(m);
  for (int i = 0; i < 2; ++i) start(s.g.lifts.lifts[i]);
  for (int i = 0; i < 30; ++i) update_lifts(s.g);
  ASSERT_NE(s.g.lifts.lifts[0].x, kLiftX);
  s.player().returning = 1;
  // A single pass with the flag set is enough to send both lifts home; the 30 passes after it show
  // that they stay there unridden.
  update_lifts(s.g);
  s.player().returning = 0;
  for (int i = 0; i < 30; ++i) update_lifts(s.g);
  for (const Lift& l : {s.g.lifts.lifts[0], s.g.lifts.lifts[1]}) {
    EXPECT_EQ(l.x, l.home_x);
    EXPECT_EQ(l.y, l.home_y);
    EXPECT_EQ(l.started, -1);
  }
}

TEST(Lifts, AfterAPoisonHitTheLiftWaitsAtHomeForTheNextRide) {
  // Walk onto a lift level with the ground, off its far end into poison, and
  // fly back.
  FmfMap m = FmfMap::blank(40, 15);
  fill_row(m, 12, 0, 9, 40);
  fill_row(m, 14, 10, 39, 13);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 10, 12, object::kSmallLiftLeft);
  Scenario s(m);
  Lift& l = first_lift(s);
  // Turned around so that it travels away from the ground at its left, out over the poison.
  l.direction = LiftDirection::right;
  s.p.held_keys = {key::kRight};
  bool ridden = false;
  for (int i = 0; i < 300 && s.player().returning == 0; ++i) {
    s.play_frame();
    ridden = ridden || l.started == 1;
  }
  ASSERT_TRUE(ridden);
  ASSERT_EQ(s.player().returning, 1);
  ASSERT_GT(l.x, l.home_x);
  // Without this the player would walk right again after landing and could start the lift a second
  // time.
  s.p.held_keys.clear();
  s.play_frame();
  EXPECT_EQ(l.x, l.home_x);
  EXPECT_EQ(l.started, -1);
  for (int i = 0; i < 200 && s.player().returning == 1; ++i) s.play_frame();
  s.play_frames(30);
  EXPECT_EQ(l.x, l.home_x);
  EXPECT_EQ(l.y, l.home_y);
  EXPECT_EQ(l.started, -1);
  // The poison took one of the six hit points.
  EXPECT_EQ(s.hp(), 5);
}

TEST(Lifts, EachKindDrawsItsPictureWhereTheCameraPutsIt) {
  struct Case {
    uint8_t code;
    Texture picture;
    int high_quality;
    float screen_x;
  };
  // The lift at x 320 with a camera offset of -100.5 belongs at 219.5. Without high quality the
  // fraction is dropped and it is drawn at 219.
  for (const Case& k : {Case{17, Texture::lift, 0, 219}, Case{18, Texture::lift2, 0, 219},
                        Case{19, Texture::lift, 1, 219.5f}}) {
    Scenario s(lift_map(k.code));
    s.g.camera.offset_x = -100.5f;
    s.g.camera.offset_y = -16;
    s.g.options.high_quality = k.high_quality;
    s.p.clear_screen();
    update_lifts(s.g);
    const auto calls = s.p.calls_of(CallKind::image);
    // Only whole-image calls made since clear_screen are counted, so a lift drawn twice would fail
    // here.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handle, s.g.assets.tex(k.picture));
    EXPECT_EQ(calls[0].x, k.screen_x);
    EXPECT_EQ(calls[0].y, kLiftY - 16);
    EXPECT_TRUE(calls[0].transparent);
  }
}

TEST(Lifts, PlayTitleDemoAndFadeFramesAllRunTheLifts) {
  struct Case {
    const char* frame;
    void (*run)(Game&);
  };
  const Case cases[] = {
      {"play", [](Game& g) { run_play_frame(g); }},
      {"title demo", [](Game& g) {
         g.flow.title_demo = 1;
         run_title_demo_frame(g);
       }},
      {"fade", [](Game& g) { draw_scene_frame(g, true); }},
  };
  for (const Case& k : cases) {
    Scenario s(lift_map(17));
    start(first_lift(s));
    first_lift(s).vx = -2;
    k.run(s.g);
    // One step of 2 px and one drawing show that a frame runs the lifts exactly once; a second run
    // would give 4 px.
    EXPECT_EQ(first_lift(s).x, kLiftX - 2) << k.frame;
    int drawn = 0;
    // Filters by the lift's texture because a full frame draws other images as well.
    for (const auto& c : s.p.calls_of(CallKind::image)) drawn += c.handle == s.g.assets.tex(Texture::lift);
    EXPECT_EQ(drawn, 1) << k.frame;
  }
}

}  // namespace
}  // namespace petrica
