// bg_07.png: outer space for the low-gravity stage: nebulae, stars, a ringed
// planet, a small blue world and its moon.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// Both stops have the same colour and only alpha falls to 0, at the very radius of the arc, so the
// cloud ends without a visible rim.
void nebula(cairo_t* cr, double x, double y, double r, uint32_t c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  // Splits 0xRRGGBB into parts from 0 to 1: 0x8a4ad8 gives about 0.54, 0.29 and 0.85.
  const double cr_ = ((c >> 16) & 0xFF) / 255.0, cg = ((c >> 8) & 0xFF) / 255.0,
               cb = (c & 0xFF) / 255.0;
  cairo_pattern_add_color_stop_rgba(p, 0, cr_, cg, cb, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, cr_, cg, cb, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The ring is drawn in two halves with the planet between them, so that it seems to pass behind
// and then in front. The order of the steps is what makes this work.
void ringed_planet(cairo_t* cr, double x, double y, double r) {
  auto ring = [&](double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.3);
    // Turns the unit circle into a flat ellipse, 98.8 by 23.4 for r 52. The restore comes before
    // the strokes because the path outlives it while the scale does not; otherwise the line width
    // would be stretched too.
    cairo_scale(cr, r * 1.9, r * 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
    art::set_rgb(cr, 0x2a2050);
    cairo_set_line_width(cr, 9);
    // The 9 px dark line under the 5 px light one leaves a 2 px border on each side.
    cairo_stroke_preserve(cr);
    art::set_rgb(cr, 0xf0c890);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  };
  // With y pointing down, angles from pi to 2 pi are the upper half, here the far side.
  ring(M_PI, 2 * M_PI);
  art::ellipse(cr, x, y, r, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.72, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.38, 0.42);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  art::set_rgb(cr, 0x2a2050);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Bands.
  cairo_save(cr);
  // The bands are plain rectangles as wide as the planet, so the clip rounds their ends. It must
  // be lifted before the front half of the ring, which reaches beyond the disc.
  art::ellipse(cr, x, y, r - 1, r - 1);
  cairo_clip(cr);
  for (double dy : {-0.4, 0.1, 0.5}) {
    cairo_rectangle(cr, x - r, y + dy * r, 2 * r, r * 0.12);
    art::set_rgb(cr, 0xffe0b8, 0.5);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  ring(0, M_PI);
}

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x0b0a26}, {0.6, 0x191448}, {1, 0x2a1a5c}});
  nebula(cr, 180, 160, 220, 0x8a4ad8, 0.35);
  nebula(cr, 520, 340, 240, 0x2a8ad8, 0.3);
  nebula(cr, 380, 80, 140, 0xd84a9a, 0.22);
  art::Rng rng(19);
  star_field(cr, rng, 220, 0, 0, 640, 480, 0xffffff, 2.4);
  star_field(cr, rng, 40, 0, 0, 640, 480, 0xfff0a0, 2.8);
  ringed_planet(cr, 470, 150, 52);
  // Small blue world and its moon.
  art::ellipse(cr, 120, 360, 34, 34);
  art::set_rgb(cr, 0x4a9aff);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, 0x2a2050);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Offset from the centre and radii of each patch of land. Both lie well within the radius of 34,
  // so no clip is needed.
  for (auto [dx, dy, rx, ry] : {std::tuple{-10.0, -8.0, 12.0, 7.0}, std::tuple{10.0, 10.0, 10.0, 6.0}}) {
    art::ellipse(cr, 120 + dx, 360 + dy, rx, ry);
    art::set_rgb(cr, 0x6fdc8a);
    cairo_fill(cr);
  }
  art::ellipse(cr, 108, 346, 8, 5);
  art::set_rgb(cr, kWhite, 0.6);
  cairo_fill(cr);
  art::ellipse(cr, 190, 320, 10, 10);
  art::set_rgb(cr, 0xd8d4e8);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, 0x2a2050);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A shooting star.
  cairo_move_to(cr, 300, 260);
  cairo_line_to(cr, 380, 230);
  // The gradient runs between the same two points as the line, so the tail is invisible at its
  // lower left end and brightest at the star. Moving one means moving the other, and the star too.
  cairo_pattern_t* tail = cairo_pattern_create_linear(300, 260, 380, 230);
  cairo_pattern_add_color_stop_rgba(tail, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(tail, 1, 1, 1, 1, 0.9);
  cairo_set_source(cr, tail);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(tail);
  star_path(cr, 381, 229.5, 6, 1.8, 4);
  art::set_rgb(cr, kWhite);
  cairo_fill(cr);
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_07.png", 640, 480, paint}}; }
