/*
 * Paints the building blocks of overlay pictures straight onto the caller's cairo context: a tint
 * over the whole 640 by 480 picture, a framed panel, scattered confetti and a fan of rays. The
 * functions do not call each other, so the caller's order decides what lies on top, and a veil
 * belongs before whatever should stay bright. Confetti draws from the caller's generator and so
 * shifts the numbers that follow.
 */
#include "overlays.h"

#include <cmath>

#include "style.h"

namespace scenery {

void veil(cairo_t* cr, uint32_t colour, double alpha) {
  cairo_rectangle(cr, 0, 0, 640, 480);
  art::set_rgb(cr, colour, alpha);
  cairo_fill(cr);
}

void text_panel(cairo_t* cr, double x, double y, double w, double h, uint32_t fill, double alpha,
                uint32_t rim) {
  art::rounded_rect(cr, x, y, w, h, 18);
  art::set_rgb(cr, fill, alpha);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, rim, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A second, fainter rim 6 px inside the first, with a smaller corner radius to follow it; w and
  // h must exceed 12.
  art::rounded_rect(cr, x + 6, y + 6, w - 12, h - 12, 13);
  art::set_rgb(cr, rim, 0.3);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void confetti(cairo_t* cr, art::Rng& rng, int count, double x, double y, double w, double h) {
  const uint32_t colours[] = {kRed, kYellow, kBlue, 0x5fd35a, kPink, kOrange, kCyan};
  for (int i = 0; i < count; ++i) {
    const double px = x + rng.uniform(0, w), py = y + rng.uniform(0, h);
    // The 7 must match the number of colours above.
    const uint32_t c = colours[rng.below(7)];
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // Half a turn is enough, as the rectangle looks the same after it.
    cairo_rotate(cr, rng.uniform(0, M_PI));
    if (rng.below(3) == 0) {
      star_path(cr, 0, 0, 6, 2.6);
    } else {
      cairo_rectangle(cr, -4, -2, 8, 4);
    }
    art::set_rgb(cr, c);
    cairo_fill_preserve(cr);
    art::set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void burst(cairo_t* cr, double cx, double cy, double radius, int rays, uint32_t colour,
           double alpha) {
  for (int i = 0; i < rays; ++i) {
    const double a = i * 2 * M_PI / rays;
    // Half the width of a ray, which fills 55 percent of its share: 12 rays are 16.5 degrees wide
    // and 30 apart.
    const double w = M_PI / rays * 0.55;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + radius * std::cos(a - w), cy + radius * std::sin(a - w));
    cairo_line_to(cr, cx + radius * std::cos(a + w), cy + radius * std::sin(a + w));
    cairo_close_path(cr);
  }
  // All rays are filled in one go, so their alpha does not build up where they meet. They fade to
  // nothing at radius, where their corners lie.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  const double r = ((colour >> 16) & 0xFF) / 255.0, g = ((colour >> 8) & 0xFF) / 255.0,
               b = (colour & 0xFF) / 255.0;
  cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace scenery
