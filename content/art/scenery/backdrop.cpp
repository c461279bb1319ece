/*
 * Draws the layers of a background picture straight onto the context, so callers work from back to
 * front. The hill curve comes from ridge_y alone: ridge_path and ridge sample it, and a scene can
 * ask it for the height at which to stand something on a hill. ridge_path leaves its path for the
 * caller, while sky and light_rays add to the current path and need it empty when they start.
 */
#include "backdrop.h"

#include <cmath>

#include "style.h"

namespace scenery {

void fill_gradient(cairo_t* cr, double y0, double y1,
                   std::initializer_list<std::pair<double, uint32_t>> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const auto& [at, c] : stops) {
    cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                     (c & 0xFF) / 255.0);
  }
  // The context keeps its own reference to the pattern, so it can be destroyed right after the
  // fill.
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void sky(cairo_t* cr, std::initializer_list<std::pair<double, uint32_t>> stops) {
  cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
  fill_gradient(cr, 0, kScreenHeight, stops);
}

double ridge_y(double x, double base, std::initializer_list<Wave> waves) {
  double y = base;
  // Phase counts in whole waves, not radians. For the wave {30, 700, 0.15} at x = 420 the sum is
  // 0.75, the sine -1, and the ridge rises 30 above base.
  for (const Wave& w : waves) y += w.amplitude * std::sin((x / w.wavelength + w.phase) * 2 * M_PI);
  return y;
}

void ridge_path(cairo_t* cr, double base, std::initializer_list<Wave> waves, double bottom) {
  cairo_new_path(cr);
  // The path runs 4 pixels past the sides and the bottom, which keeps its closing edges out of the
  // picture.
  cairo_move_to(cr, -4, bottom + 4);
  for (double x = -4; x <= kScreenWidth + 4; x += 2) cairo_line_to(cr, x, ridge_y(x, base, waves));
  cairo_line_to(cr, kScreenWidth + 4, bottom + 4);
  cairo_close_path(cr);
}

void ridge(cairo_t* cr, double base, std::initializer_list<Wave> waves, uint32_t fill,
           uint32_t line, double line_width, double bottom) {
  ridge_path(cr, base, waves, bottom);
  art::set_rgb(cr, fill);
  cairo_fill(cr);
  if (line_width > 0) {
    // Only the open crest is stroked; stroking ridge_path would also ink the sides and bottom.
    cairo_new_path(cr);
    for (double x = -4; x <= kScreenWidth + 4; x += 2) {
      cairo_line_to(cr, x, ridge_y(x, base, waves));
    }
    art::set_rgb(cr, line);
    cairo_set_line_width(cr, line_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

void puffy_cloud(cairo_t* cr, double x, double y, double w, uint32_t fill, uint32_t shade,
                 uint32_t line, double line_alpha, double alpha) {
  const double s = w / 100;
  auto path = [&] {
    cairo_new_path(cr);
    art::ellipse(cr, x - 30 * s, y + 2 * s, 20 * s, 16 * s);
    art::ellipse(cr, x - 8 * s, y - 10 * s, 24 * s, 22 * s);
    art::ellipse(cr, x + 18 * s, y - 4 * s, 20 * s, 18 * s);
    art::ellipse(cr, x + 36 * s, y + 6 * s, 14 * s, 12 * s);
    art::rounded_rect(cr, x - 46 * s, y + 2 * s, 92 * s, 16 * s, 8 * s);
  };
  // The group lets alpha fade the finished cloud as one picture; fading each step would let the
  // line show through the fill. Clip changes inside it end with the pop.
  cairo_push_group(cr);
  // The stroke goes first, so the fill hides its inner half and the lines where lobes cross.
  path();
  art::set_rgb(cr, line, line_alpha);
  cairo_set_line_width(cr, std::max(1.5, 3 * s));
  cairo_stroke(cr);
  path();
  art::set_rgb(cr, fill);
  cairo_fill(cr);
  // Shaded underside, kept inside the cloud.
  path();
  cairo_clip(cr);
  cairo_new_path(cr);
  art::ellipse(cr, x + 2 * s, y + 22 * s, 56 * s, 14 * s);
  art::set_rgb(cr, shade);
  cairo_fill(cr);
  cairo_reset_clip(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void star_field(cairo_t* cr, art::Rng& rng, int count, double x, double y, double w, double h,
                uint32_t colour, double max_size) {
  for (int i = 0; i < count; ++i) {
    // The draws from rng come in a fixed order, so one more or one fewer changes all later stars.
    const double px = x + rng.uniform(0, w);
    const double py = y + rng.uniform(0, h);
    const double size = rng.uniform(0.5, max_size);
    const double a = rng.uniform(0.4, 1.0);
    if (rng.below(12) == 0) {
      star_path(cr, px, py, size * 2.5, size * 0.6, 4);
    } else {
      art::ellipse(cr, px, py, size * 0.6, size * 0.6);
    }
    art::set_rgb(cr, colour, a);
    cairo_fill(cr);
  }
}

void light_rays(cairo_t* cr, double x_top, double spread, int count, double length,
                uint32_t colour, double alpha) {
  for (int i = 0; i < count; ++i) {
    // A single ray takes the middle and avoids a division by zero. With a spread of 1.6 and 9 rays
    // they stand 0.2 rad apart.
    const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.5;
    const double a = -spread / 2 + spread * t + M_PI / 2;
    const double w = 0.035 + 0.02 * (i % 2);
    cairo_move_to(cr, x_top, -20);
    cairo_line_to(cr, x_top + length * std::cos(a - w), length * std::sin(a - w));
    cairo_line_to(cr, x_top + length * std::cos(a + w), length * std::sin(a + w));
    cairo_close_path(cr);
  }
  // All rays are filled as one path, so their overlap near the top gets no extra alpha; the
  // gradient fades them out at `length`.
  cairo_pattern_t* p = cairo_pattern_create_radial(x_top, 0, 10, x_top, 0, length);
  const double r = ((colour >> 16) & 0xFF) / 255.0, g = ((colour >> 8) & 0xFF) / 255.0,
               b = (colour & 0xFF) / 255.0;
  cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void wrap_vertically(const std::function<void(double)>& paint) {
  // A shape at y = 470 is also painted at -10, so its lower part shows at the top. paint must draw
  // the same shape on all three calls.
  for (double dy : {-480.0, 0.0, 480.0}) paint(dy);
}

}  // namespace scenery
