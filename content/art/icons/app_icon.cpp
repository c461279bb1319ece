// The desktop icon in every hicolor size: the hero mid-stride on a grass
// ledge before a sky badge with rounded corners. Painted at each size rather
// than scaled down, so the small ones stay crisp.
#include <cmath>
#include <string>

#include "canvas.h"
#include "hero_paint.h"
#include "sprite_style.h"

namespace {

constexpr uint32_t kSkyTop = 0x5fb8f0;
constexpr uint32_t kSkyBottom = 0xc9ecff;
constexpr uint32_t kGrass = 0x58c048;
constexpr uint32_t kGrassDark = 0x2f8a35;
constexpr uint32_t kSoil = 0x9a6a3c;
constexpr uint32_t kStar = 0xffd640;

void paint_icon(cairo_t* cr, double size) {
  const double s = size / 64.0;  // the icon is drawn on a 64-unit square
  cairo_scale(cr, s, s);
  // Badge.
  art::rounded_rect(cr, 2, 2, 60, 60, 12);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  art::fill_vertical_gradient(cr, 2, 62, kSkyTop, kSkyBottom);
  // A star in the sky, the thing the hero collects.
  cairo_save(cr);
  cairo_translate(cr, 15, 17);
  cairo_move_to(cr, 0, -7);
  for (int i = 1; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? 3 : 7;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  art::fill_and_outline(cr, kStar, sprites::kInk, 1.2);
  cairo_restore(cr);
  // Ground ledge.
  cairo_rectangle(cr, 0, 50, 64, 14);
  art::set_rgb(cr, kSoil);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 47, 64, 5);
  art::set_rgb(cr, kGrass);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 51, 64, 1.5);
  art::set_rgb(cr, kGrassDark);
  cairo_fill(cr);
  // The hero, a 32x64 run frame scaled to stand on the ledge, facing right.
  cairo_save(cr);
  cairo_translate(cr, 35, 48);
  cairo_scale(cr, -0.72, 0.72);
  cairo_translate(cr, -16, -64);
  sprites::paint_hero(cr, sprites::hero_pose(2), sprites::HeroLook::plain);
  cairo_restore(cr);
  cairo_restore(cr);
  // Rim.
  art::rounded_rect(cr, 2, 2, 60, 60, 12);
  art::set_rgb(cr, sprites::kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  std::vector<Sheet> out;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    out.push_back({"petrica-" + std::to_string(size) + ".png", size, size,
                   [size](cairo_t* cr) { paint_icon(cr, size); }});
  }
  return out;
}
