/*
 * Scrolls the sky and drives the wind as a state machine that alternates gusts and pauses, left
 * then right. A gust adds to the player's drift_x, which is then limited and damped on each call.
 * What the frame shows is recorded before positions move on, so drawing sees the state the step
 * found.
 */
#include "game/wind.h"

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"

namespace petrica {
namespace {

constexpr int kScrollingSky = 9;
constexpr int kScrollStep = 2;       // px per frame
constexpr int kStreakStep = 20;      // px per frame
constexpr int kStreakEdge = 640;
constexpr int kPassesPerGust = 2;    // a gust ends when the passes exceed this
constexpr int kPauseFrames = 90;
constexpr float kWindPush = 0.3f;    // px per frame per frame
constexpr double kDriftLimit = 1.4;
constexpr float kDriftDamping = 0.975f;

enum WindState : int { idle = 0, gust_left = 1, pause_after_left = 2, gust_right = 3, pause_after_right = 5 };

void scroll_sky(Game& game) {
  Wind& w = game.wind;
  if (game.stage.background != kScrollingSky) return;
  w.sky_y = w.bg_scroll;
  // Falls by 2 a frame and returns to 0 on reaching a multiple of kScreenH.
  w.bg_scroll = (w.bg_scroll - kScrollStep) % kScreenH == 0 ? 0 : w.bg_scroll - kScrollStep;
}

void push(Game& game, float amount) {
  if (game.player.pipe_state == 0) game.player.drift_x += amount;
}

// The streak sweeps where it stands now, then moves on.
void sweep(Wind& w, int step) {
  w.streak_shown = 1;
  w.streak_x = w.wind_x;
  w.wind_x += step;
}

// The tests run in sequence without else, so a state that ends hands over to the next in the same
// frame. Only idle waits for live play; a gust once begun runs on.
void blow(Game& game) {
  Wind& w = game.wind;
  if (w.wind_state == idle) {
    if (!play_live(game.flow)) return;
    w.wind_x = kStreakEdge;
    w.wind_state = gust_left;
    w.wind_passes = 0;
    play_se(game, Sound::wind);
  }
  if (w.wind_state == gust_left) {
    sweep(w, -kStreakStep);
    push(game, -kWindPush);
    // From 640 at 20 px a frame the edge is passed on the 65th frame, so a gust of three passes
    // lasts 195.
    if (w.wind_x < -kStreakEdge) {
      w.wind_x = kStreakEdge;
      w.wind_passes += 1;
    }
    if (w.wind_passes <= kPassesPerGust) return;
    w.wind_passes = 0;
    w.wind_state = pause_after_left;
    play_se(game, Sound::wind);
  }
  if (w.wind_state == pause_after_left) {
    w.wind_passes += 1;
    if (w.wind_passes <= kPauseFrames) return;
    w.wind_x = -kStreakEdge;
    w.wind_state = gust_right;
    w.wind_passes = 0;
  }
  if (w.wind_state == gust_right) {
    sweep(w, kStreakStep);
    push(game, kWindPush);
    if (w.wind_x > kStreakEdge) {
      w.wind_x = -kStreakEdge;
      w.wind_passes += 1;
    }
    if (w.wind_passes <= kPassesPerGust) return;
    w.wind_passes = 0;
    w.wind_state = pause_after_right;
    play_se(game, Sound::wind);
  }
  if (w.wind_state == pause_after_right) {
    w.wind_passes += 1;
    if (w.wind_passes > kPauseFrames) w.wind_state = idle;
  }
}

void damp_drift(Player& p) {
  // Limited before damping, so drift ends at 1.365 at most. A steady push from rest meets the
  // limit on the fifth frame.
  if (p.drift_x < -kDriftLimit) p.drift_x = static_cast<float>(-kDriftLimit);
  if (p.drift_x > kDriftLimit) p.drift_x = static_cast<float>(kDriftLimit);
  p.drift_x *= kDriftDamping;
}

}  // namespace

void blow_wind(Game& game) {
  scroll_sky(game);
  // Cleared first, so the streak disappears in pauses and on stages without strong wind.
  game.wind.streak_shown = 0;
  if (game.stage.stage_effect == static_cast<int>(StageEffect::strong_wind)) blow(game);
  damp_drift(game.player);
}

}  // namespace petrica
