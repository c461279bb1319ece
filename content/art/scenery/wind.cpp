// wind.png: the gust picture swept across the screen on windy stages. Long
// translucent streaks with tapered ends and a few curls and leaves; mostly
// see-through so that play stays readable while it passes.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// A streak from x0 to x1 at height y, bowing by `bow`, fading out at both ends.
void streak(cairo_t* cr, double x0, double x1, double y, double bow, double width, double alpha,
            bool curl) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.33, y - bow, x0 + (x1 - x0) * 0.66, y + bow, x1, y);
  if (curl) {
    cairo_curve_to(cr, x1 + 22, y - 2, x1 + 22, y - 26, x1 + 6, y - 24);
    cairo_curve_to(cr, x1 - 6, y - 22, x1 - 4, y - 10, x1 + 6, y - 12);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1 + (curl ? 22 : 0), 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, curl ? alpha : 0);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
}

void leaf(cairo_t* cr, double x, double y, double angle, uint32_t colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -7, 0);
  cairo_curve_to(cr, -3, -5, 3, -5, 7, 0);
  cairo_curve_to(cr, 3, 5, -3, 5, -7, 0);
  art::set_rgb(cr, colour, 0.9);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, kOutline, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paint(cairo_t* cr) {
  art::Rng rng(31);
  for (int i = 0; i < 22; ++i) {
    const double y = 12 + i * 21 + rng.uniform(-6, 6);
    const double len = rng.uniform(180, 420);
    const double x0 = rng.uniform(-40, 640 - len * 0.6);
    streak(cr, x0, x0 + len, y, rng.uniform(-8, 8), rng.uniform(2.5, 5.5), rng.uniform(0.45, 0.7),
           rng.below(4) == 0);
  }
  const uint32_t colours[] = {0x7fd06a, 0xf0c050, 0xff9a6a};
  for (int i = 0; i < 10; ++i) {
    leaf(cr, rng.uniform(20, 620), rng.uniform(20, 460), rng.uniform(-1.5, 1.5),
         colours[rng.below(3)]);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"wind.png", 640, 480, paint}}; }
