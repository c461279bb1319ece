#include "game/lifts.h"

#include "game/game.h"
#include "game/gates.h"
#include "game/screen_position.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

constexpr int kLiftSpeed = 2;         // px per frame
constexpr int kMarkerPause = 90;      // frames
constexpr int kRideLeft = 24;         // px the body may hang past a lift's left end
constexpr int kSmallRideRight = 88;   // px from a small lift's left end
constexpr int kLargeRideRight = 152;  // px from a large lift's left end
constexpr int kRideTop = 68;          // px above the lift: highest the body's top may be
constexpr int kRideBottom = 52;       // px above the lift: lowest the body's top may be
constexpr int kStandHeight = 64;      // px: the body's top when its feet are on the lift
constexpr float kFallingSpeed = 0.05f;  // px per frame downwards before a lift catches the player
constexpr float kPressSpeed = 0.6f;     // px per frame: keeps the rider pressing on the lift

// Direction markers (kinds 0..3: left, right, up, down) turn a lift that
// stands exactly on one and hold it there.
void meet_markers(Lift& l, const Stage& stage) {
  static constexpr LiftDirection kTurn[] = {LiftDirection::left, LiftDirection::right, LiftDirection::up,
                                            LiftDirection::down};
  // Markers lie on cell corners; between them there is nothing to look up.
  if (l.x % kTileSize != 0 || l.y % kTileSize != 0) return;
  for (int i = 0; i < stage.marker_count; ++i) {
    const Marker& m = stage.markers[i];
    if (m.marker_kind < 0 || m.marker_kind > 3 || m.marker_x != l.x || m.marker_y != l.y) continue;
    l.direction = kTurn[m.marker_kind];
    if (l.state == LiftState::moving) l.pause_timer = kMarkerPause;
    l.state = LiftState::pausing;
  }
}

bool in_ride_window(const Lift& l, const Player& p) {
  const int right = l.kind == kLargeLift ? kLargeRideRight : kSmallRideRight;
  return l.x - kRideLeft <= p.x && p.x <= l.x + right && l.y - kRideTop <= p.y && p.y <= l.y - kRideBottom;
}

void ride(Game& game, Lift& l) {
  Player& p = game.player;
  if (is_paused(game.flow) || p.speed_y <= kFallingSpeed || !in_ride_window(l, p)) return;
  p.speed_y = kPressSpeed;
  p.airborne = 0;
  if (l.started == -1) l.state = LiftState::moving;
  l.started = 1;
  // A rising lift moves up after this, so its rider goes where its top will be.
  // Quirk: this also holds while an upward lift pauses, leaving the rider
  // hovering 2 px above it until it sets off.
  const int lead = l.direction == LiftDirection::up ? kLiftSpeed : 0;
  p.y = static_cast<float>(l.y - kStandHeight - lead);
  if (l.state == LiftState::moving) p.x += static_cast<float>(l.vx);
}

void set_speed(Lift& l) {
  switch (l.direction) {
    case LiftDirection::right:
      l.vx = kLiftSpeed;
      l.vy = 0;
      return;
    case LiftDirection::left:
      l.vx = -kLiftSpeed;
      l.vy = 0;
      return;
    case LiftDirection::down:
      l.vx = 0;
      l.vy = kLiftSpeed;
      return;
    case LiftDirection::up:
      l.vx = 0;
      l.vy = -kLiftSpeed;
      return;
  }
}

void draw_lift(Game& game, const Lift& l) {
  const ScreenPoint s = screen_position(game, static_cast<float>(l.x), static_cast<float>(l.y));
  const Texture picture = l.kind == kLargeLift ? Texture::lift2 : Texture::lift;
  game.platform.draw_image(s.x, s.y, game.assets.tex(picture), true);
}

}  // namespace

void update_lifts(Game& game) {
  Lifts& t = game.lifts;
  for (int i = 0; i < t.count; ++i) {
    Lift& l = t.lifts[i];
    if (l.active != 1) continue;
    if (game.player.returning != 0) {
      l.x = l.home_x;
      l.y = l.home_y;
      l.started = -1;
    }
    meet_markers(l, game.stage);
    ride(game, l);
    if (l.state == LiftState::pausing) {
      l.pause_timer -= 1;
      if (l.pause_timer < 1) l.state = LiftState::moving;
    }
    if (l.state == LiftState::moving) set_speed(l);
    if (time_runs(game) && l.started == 1 &&
        l.state == LiftState::moving) {
      l.x += l.vx;
      l.y += l.vy;
    }
    draw_lift(game, l);
  }
}

}  // namespace petrica
