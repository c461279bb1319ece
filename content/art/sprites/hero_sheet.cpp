// my_chara.png: 8 run frames of 32x64 per row, facing left. Rows: plain body,
// fire look, trapped layer, slowed layer, diving-suit look.
#include "canvas.h"
#include "hero_paint.h"

namespace {

// Each cell is clipped while the origin is still the sheet's, then translated so the painter draws
// from (0, 0). Frame 3 of the row at y = 64 covers x 96 to 128. The restore drops clip and offset
// before the next frame.
void paint_row(cairo_t* cr, double y, const std::function<void(cairo_t*, const sprites::HeroPose&)>& cell) {
  for (int f = 0; f < sprites::kHeroFrames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * sprites::kHeroCellW, y, sprites::kHeroCellW, sprites::kHeroCellH);
    cairo_clip(cr);
    cairo_translate(cr, f * sprites::kHeroCellW, y);
    cell(cr, sprites::hero_pose(f));
    cairo_restore(cr);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  using sprites::HeroLook;
  using sprites::HeroPose;
  // The size must hold 8 cells of 32 across and 5 rows of 64 down.
  return {{"my_chara.png", 256, 320, [](cairo_t* cr) {
             paint_row(cr, 0, [](cairo_t* c, const HeroPose& p) { sprites::paint_hero(c, p, HeroLook::plain); });
             paint_row(cr, 64, [](cairo_t* c, const HeroPose& p) { sprites::paint_hero(c, p, HeroLook::fire); });
             paint_row(cr, 128, sprites::paint_trapped_layer);
             paint_row(cr, 192, sprites::paint_slowed_layer);
             paint_row(cr, 256, [](cairo_t* c, const HeroPose& p) { sprites::paint_hero(c, p, HeroLook::suit); });
           }}};
}
