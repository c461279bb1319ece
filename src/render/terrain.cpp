#include "render/terrain.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/screen_position.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

constexpr int kFrontColumns = 21;  // cells across the 640-px view, plus one
constexpr int kFrontRows = 16;     // cells down the 480-px view, plus one
constexpr int kViewColumns = 20;
constexpr int kViewRows = 15;

struct View {
  int x0;
  int y0;
  int first_column;
  int first_row;
  float ox;
  float oy;
};

View view_of(const Camera& c) {
  View v;
  v.x0 = static_cast<int>(-c.offset_x * 0.03125f);
  v.y0 = static_cast<int>(-c.offset_y * 0.03125f);
  v.first_column = std::max(v.x0, 0);
  v.first_row = std::max(v.y0, 0);
  v.ox = -c.offset_x;
  v.oy = -c.offset_y;
  return v;
}

// Cells with a negative column or row lie left of or above the map: a map
// smaller than the screen sits against the right or bottom edge and leaves
// them in view, but there is nothing there to draw.
bool visible(const View& v, int x, int y) {
  return x >= 0 && y >= 0 && v.ox > (x - kViewColumns) * 32 && v.ox < x * 32 + 32 &&
         v.oy > (y - kViewRows) * 32 && v.oy < y * 32 + 32;
}

void draw_cell(const Game& game, int x, int y, int image, int src_x, int src_y) {
  const ScreenPoint s = screen_position(game, static_cast<float>(x * 32), static_cast<float>(y * 32));
  game.platform.draw_image_part(s.x, s.y, src_x, src_y, kTileSize, kTileSize, image, true, false);
}

// The picture of a front-pass code as the current states choose it.
void draw_front_cell(const Game& game, int x, int y, uint8_t code) {
  const TileInfo& info = tile_info(code);
  if (info.pass != TilePass::front) return;
  const int tile = game.assets.tex(Texture::tile);
  const SwitchBlocks& sw = game.switches;
  int shown = code;
  switch (info.picture) {
    case TilePicture::none:
    case TilePicture::timed_block:
      return;
    case TilePicture::sheet:
      break;
    case TilePicture::toggle_a:
      if (sw.toggle_state != 0) return;
      break;
    case TilePicture::toggle_b:
      if (sw.toggle_state != 1) return;
      break;
    case TilePicture::swap_pair:
      // 96/97, 98/99, 100/101 and 102/103 trade pictures in toggle state 1.
      if (sw.toggle_state == 1) shown = code % 2 == 0 ? code + 1 : code - 1;
      break;
    case TilePicture::count_switch: {
      const int g = code - tile::kCountSwitchFirst;
      draw_cell(game, x, y, game.assets.tex(Texture::countblock), sw.groups[g].running ? 32 : 0, 32 * g);
      return;
    }
    case TilePicture::star_switch:
      if (sw.star_switch_on == 0 || sw.star_switch_on == 1) {
        draw_cell(game, x, y, game.assets.tex(Texture::starswitch), sw.star_switch_on == 1 ? 32 : 0, 0);
      }
      return;
  }
  int alpha = -1;
  switch (info.blend) {
    case TileBlend::opaque: break;
    case TileBlend::alpha_127: alpha = 127; break;
    case TileBlend::pulse: alpha = game.pulse.pulse; break;
    case TileBlend::inverse_pulse: alpha = 256 - game.pulse.pulse; break;
    case TileBlend::alpha_128: alpha = 128; break;
  }
  if (alpha >= 0) game.platform.set_blend(BlendMode::alpha, alpha);
  draw_cell(game, x, y, tile, tile_sheet_x(shown), tile_sheet_y(shown));
  if (alpha >= 0) game.platform.set_blend(BlendMode::none, 0);
}

void draw_back_cell(const Game& game, int x, int y, uint8_t code) {
  const TileInfo& info = tile_info(code);
  if (info.pass != TilePass::back) return;
  if (info.picture == TilePicture::timed_block) {
    const int g = code - tile::kTimedBlockFirst;
    if (game.switches.groups[g].running == 0) draw_cell(game, x, y, game.assets.tex(Texture::countblock), 64, 32 * g);
    return;
  }
  draw_cell(game, x, y, game.assets.tex(Texture::tile), tile_sheet_x(code), tile_sheet_y(code));
}

}  // namespace

void draw_terrain(const Game& game) {
  const View v = view_of(game.camera);
  const TileMap& map = game.map;
  bool first_row = true;
  for (int y = v.y0; y < v.first_row + kFrontRows && y < v.first_row + map.height; ++y) {
    for (int x = first_row ? v.x0 : v.first_column;
         x < v.first_column + kFrontColumns && x < v.first_column + map.width; ++x) {
      if (visible(v, x, y)) draw_front_cell(game, x, y, map.tile_at(x, y));
    }
    first_row = false;
  }
  game.platform.set_blend(BlendMode::none, 0);
}

// Only cells in the view are visible, so walking the same 21x16 window as
// the front pass draws exactly what a walk over the whole map would.
void draw_terrain_extra(const Game& game) {
  const View v = view_of(game.camera);
  const TileMap& map = game.map;
  bool first_row = true;
  for (int y = v.y0; y < v.first_row + kFrontRows && y < map.height; ++y) {
    for (int x = first_row ? v.x0 : v.first_column; x < v.first_column + kFrontColumns && x < map.width;
         ++x) {
      if (visible(v, x, y)) draw_back_cell(game, x, y, map.tile_at(x, y));
    }
    first_row = false;
  }
}

}  // namespace petrica
