#include "render/background.h"

#include "game/game.h"
#include "game/gates.h"
#include "rules/sizes.h"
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

constexpr Texture kPictures[] = {Texture::bg_00, Texture::bg_01, Texture::bg_02, Texture::bg_03,
                                 Texture::bg_04, Texture::bg_05, Texture::bg_06, Texture::bg_07};

void draw_picture(Game& game) {
  const int bg = game.stage.background;
  Wind& w = game.wind;
  if (bg >= 1 && bg <= 8) {
    game.platform.draw_image(0, 0, game.assets.tex(kPictures[bg - 1]), true);
  } else if (bg == kScrollingSky) {
    const int sky = game.assets.tex(Texture::bg_08);
    game.platform.draw_image(0, static_cast<float>(w.bg_scroll), sky, true);
    game.platform.draw_image(0, static_cast<float>(w.bg_scroll + kScreenH), sky, true);
    w.bg_scroll = (w.bg_scroll - kScrollStep) % kScreenH == 0 ? 0 : w.bg_scroll - kScrollStep;
  }
}

void push(Game& game, float amount) {
  if (game.player.pipe_state == 0) game.player.drift_x += amount;
}

void blow(Game& game) {
  Wind& w = game.wind;
  const int streak = game.assets.tex(Texture::wind);
  if (w.wind_state == idle) {
    if (!play_live(game.flow)) return;
    w.wind_x = kStreakEdge;
    w.wind_state = gust_left;
    w.wind_passes = 0;
    play_se(game, Sound::wind);
  }
  if (w.wind_state == gust_left) {
    game.platform.draw_image(static_cast<float>(w.wind_x), static_cast<float>(w.wind_y), streak, true);
    w.wind_x -= kStreakStep;
    push(game, -kWindPush);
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
    game.platform.draw_image(static_cast<float>(w.wind_x), static_cast<float>(w.wind_y), streak, true);
    w.wind_x += kStreakStep;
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
  if (p.drift_x < -kDriftLimit) p.drift_x = static_cast<float>(-kDriftLimit);
  if (p.drift_x > kDriftLimit) p.drift_x = static_cast<float>(kDriftLimit);
  p.drift_x *= kDriftDamping;
}

}  // namespace

void draw_background_and_blow_wind(Game& game) {
  draw_picture(game);
  if (game.stage.stage_effect == static_cast<int>(StageEffect::strong_wind)) blow(game);
  damp_drift(game.player);
}

}  // namespace petrica
