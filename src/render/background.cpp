/*
 * Draws the back layer of a frame from state that is only read here: one picture chosen by the
 * stage's background number, then the wind streak over it. A number outside 1 to 9 draws no
 * picture.
 */
#include "render/background.h"

#include "game/game.h"
#include "rules/sizes.h"

namespace petrica {
namespace {

constexpr int kScrollingSky = 9;

constexpr Texture kPictures[] = {Texture::bg_00, Texture::bg_01, Texture::bg_02, Texture::bg_03,
                                 Texture::bg_04, Texture::bg_05, Texture::bg_06, Texture::bg_07};

void draw_picture(const Game& game) {
  const int bg = game.stage.background;
  if (bg >= 1 && bg <= 8) {
    game.platform.draw_image(0, 0, game.assets.tex(kPictures[bg - 1]), true);
  } else if (bg == kScrollingSky) {
    const int sky = game.assets.tex(Texture::bg_08);
    const int y = game.wind.sky_y;
    game.platform.draw_image(0, static_cast<float>(y), sky, true);
    // The second copy sits one screen height lower and fills what the first leaves open: at sky_y
    // -100 it starts at kScreenH - 100.
    game.platform.draw_image(0, static_cast<float>(y + kScreenH), sky, true);
  }
}

}  // namespace

void draw_background(const Game& game) {
  draw_picture(game);
  const Wind& w = game.wind;
  if (w.streak_shown == 1) {
    game.platform.draw_image(static_cast<float>(w.streak_x), static_cast<float>(w.wind_y), game.assets.tex(Texture::wind),
                             true);
  }
}

}  // namespace petrica
