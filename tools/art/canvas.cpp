/*
 * Helpers over cairo's current path and colour, with a seeded number generator. The shape
 * functions just add to the path; a fill or stroke has to follow.
 */
#include "canvas.h"

#include <cmath>

namespace art {

void set_rgb(cairo_t* cr, uint32_t rgb, double alpha) {
  // 0xFF8000 gives red 1.0, green 128/255 and blue 0.
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                        (rgb & 0xFF) / 255.0, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path a line would run in from the last point. The arcs go clockwise from the
  // top right, and cairo joins them with the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore but the scale does not, so a later outline has an even width.
  cairo_restore(cr);
}

void fill_vertical_gradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom,
                            bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  auto stop = [p](double at, uint32_t c) {
    cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                     (c & 0xFF) / 255.0);
  };
  stop(0, top);
  stop(1, bottom);
  cairo_set_source(cr, p);
  if (preserve) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_pattern_destroy(p);
}

void fill_and_outline(cairo_t* cr, uint32_t fill, uint32_t outline, double width) {
  set_rgb(cr, fill);
  cairo_fill_preserve(cr);
  set_rgb(cr, outline);
  cairo_set_line_width(cr, width);
  // The stroke is centred on the edge, so half its width covers the fill.
  cairo_stroke(cr);
}

uint32_t Rng::next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Dividing by 2^32 keeps the fraction below 1.
double Rng::uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

int Rng::below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

}  // namespace art
