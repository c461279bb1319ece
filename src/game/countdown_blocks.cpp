#include <algorithm>

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/switch_blocks.h"
#include "game/screen_position.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

constexpr int kWindowColumns = 21;        // cells across the view, plus one
constexpr int kWindowRows = 16;           // cells down the view, plus one
constexpr int kFramesPerSecond = 60;      // frames
constexpr int kLongestShown = 31 * 60;    // frames: the highest digit on the sheet is 31
constexpr int kDigitSheetX = 96;          // px: the one-second frame on countblock.png

// The seconds left on every timed block of group g in the view.
void draw_digits(Game& game, int g, int t) {
  if (t < 1 || t > kLongestShown) return;
  const int seconds = (t + kFramesPerSecond - 1) / kFramesPerSecond;
  const uint8_t code = static_cast<uint8_t>(tile::kTimedBlockFirst + g);
  const int x0 = static_cast<int>(-game.camera.offset_x * 0.03125f);
  const int y0 = static_cast<int>(-game.camera.offset_y * 0.03125f);
  const int sheet = game.assets.tex(Texture::countblock);
  const TileMap& map = game.map;
  // A map narrower or lower than the screen puts the window's start left of
  // or above the map, where there are no cells to read.
  for (int y = std::max(y0, 0); y < map.height && y < y0 + kWindowRows; ++y) {
    for (int x = std::max(x0, 0); x < map.width && x < x0 + kWindowColumns; ++x) {
      if (map.tile_at(x, y) != code) continue;
      const ScreenPoint s =
          screen_position(game, static_cast<float>(x * kTileSize), static_cast<float>(y * kTileSize));
      game.platform.draw_image_part(s.x, s.y, kDigitSheetX + kTileSize * (seconds - 1), kTileSize * g, kTileSize,
                                    kTileSize, sheet, true, false);
    }
  }
}

}  // namespace

void update_countdown_blocks(Game& game) {
  for (int g = 0; g < kCountdownGroups; ++g) {
    CountdownGroup& group = game.switches.groups[g];
    if (group.running == 0) continue;
    const int t = group.timer;
    draw_digits(game, g, t);
    // Quirk: a count held on a whole second by the pause ticks on every frame.
    if (t % kFramesPerSecond == 0) play_se(game, Sound::switchcount);
    if (time_runs(game)) group.timer = t - 1;
    if (group.timer < 1) {
      group.running = 0;
      group.timer = 0;
    }
  }
}

}  // namespace petrica
