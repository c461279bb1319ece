// bg_06.png: the magma world: a glowing red sky, smoking volcanoes with lava
// runs, embers in the air and a lava lake far below.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// The foot of the mountain is at base and h is measured upwards, so the crater lies at y base - h.
// The slopes are two mirrored curves meeting a flat rim 0.16 w wide.
void volcano(cairo_t* cr, double x, double base, double w, double h, uint32_t fill, uint32_t line,
             bool lava) {
  const double top = base - h;
  cairo_move_to(cr, x - w / 2, base);
  cairo_curve_to(cr, x - w * 0.25, base - h * 0.3, x - w * 0.12, top + 10, x - w * 0.08, top);
  cairo_line_to(cr, x + w * 0.08, top);
  cairo_curve_to(cr, x + w * 0.12, top + 10, x + w * 0.25, base - h * 0.3, x + w / 2, base);
  cairo_close_path(cr);
  art::set_rgb(cr, fill);
  // The path is kept so that the stroke below can outline the same shape.
  cairo_fill_preserve(cr);
  art::set_rgb(cr, line);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (!lava) return;
  // Glow at the crater and two lava runs.
  art::ellipse(cr, x, top, w * 0.1, 5);
  art::set_rgb(cr, kLavaLight);
  cairo_fill(cr);
  // s mirrors one curve into a left and a right run, each ending three quarters of the way down
  // the mountain.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, x + s * w * 0.04, top + 2);
    cairo_curve_to(cr, x + s * w * 0.08, top + h * 0.3, x + s * w * 0.02, top + h * 0.5,
                   x + s * w * 0.12, top + h * 0.75);
    art::set_rgb(cr, kLava);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Smoke.
  for (int i = 0; i < 4; ++i) {
    // Each puff is higher, further right, larger and fainter than the last: the first is 18 by 14
    // at alpha 0.55, the fourth 36 by 26 at alpha 0.25.
    art::ellipse(cr, x + i * 14 - 10, top - 20 - i * 26, 18 + i * 6, 14 + i * 4);
    art::set_rgb(cr, 0x4a2a3a, 0.55 - i * 0.1);
    cairo_fill(cr);
  }
}

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x2a0e22}, {0.45, 0x6a1e30}, {0.8, 0xc8402a}, {1, 0xff8a3a}});
  volcano(cr, 130, 380, 300, 200, 0x5a2a38, 0x7a3a48, true);
  volcano(cr, 480, 380, 380, 250, 0x4a2030, 0x6a3040, true);
  ridge(cr, 380, {{18, 300, 0.3}, {8, 110, 0.1}}, 0x3a1826, 0x5a2a38, 2);
  // Lava lake.
  cairo_rectangle(cr, 0, 430, 640, 50);
  fill_gradient(cr, 430, 480, {{0, 0xffb03a}, {1, 0xff5a2a}});
  ridge(cr, 432, {{6, 90, 0.2}, {3, 40, 0.5}}, 0x3a1826, 0x5a2a38, 2, 440);
  art::Rng rng(17);
  for (int i = 0; i < 50; ++i) {
    // The constant seed keeps the embers in place from run to run. y stops at 420, so their
    // centres stay above the lake's edge at 430.
    const double x = rng.uniform(0, 640), y = rng.uniform(0, 420), r = rng.uniform(1, 2.8);
    art::ellipse(cr, x, y, r, r);
    art::set_rgb(cr, rng.below(3) ? kLavaLight : kLava, rng.uniform(0.5, 1));
    cairo_fill(cr);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_06.png", 640, 480, paint}}; }
