/*
 * Provides the drawing steps that the sprite painters combine. The star, heart and flame builders
 * only append a closed sub-path, so several can be joined in one PathFn; shaded, fill_inside, limb
 * and sparkle start a fresh path, paint it and restore the graphics state. Because painting clears
 * cairo's path, shaded calls its PathFn again for every pass, so the function must trace the same
 * shape each time. Any path the caller had pending is lost.
 */
#include "sprite_style.h"

#include <cmath>

#include "canvas.h"

namespace sprites {

void shaded(cairo_t* cr, const PathFn& path, uint32_t base, uint32_t shadow, double dx, double dy,
            double ink_width) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  art::set_rgb(cr, shadow);
  // The path is kept so that the same shape becomes the clip for the lit copy.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Cairo transforms points as they are added, so only the path built here is shifted; moving back
  // afterwards leaves it in place. An offset of (-1, -1) leaves the shadow along the lower right.
  cairo_translate(cr, dx, dy);
  path(cr);
  cairo_translate(cr, -dx, -dy);
  art::set_rgb(cr, base);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline waits until the clip is gone, otherwise its outer half would be cut off. Half of
  // ink_width lies on each side of the edge.
  if (ink_width > 0) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    art::set_rgb(cr, kInk);
    cairo_set_line_width(cr, ink_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void fill_inside(cairo_t* cr, const PathFn& clip, const PathFn& path, uint32_t rgb, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  clip(cr);
  // Cairo intersects this with the clip already in force, so a surrounding cell's bounds still
  // apply.
  cairo_clip(cr);
  cairo_new_path(cr);
  path(cr);
  art::set_rgb(cr, rgb, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void limb(cairo_t* cr, const std::vector<Pt>& points, double width, uint32_t rgb,
          double ink_width) {
  // The trace below reads points[0], so an empty list draws nothing.
  if (points.empty()) return;
  auto trace = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    // A lone point gets a tiny segment, which the round caps turn into a dot.
    if (points.size() == 1) cairo_line_to(cr, points[0].x, points[0].y + 0.01);
  };
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (ink_width > 0) {
    trace();
    art::set_rgb(cr, kInk);
    cairo_set_line_width(cr, width + 2 * ink_width);
    cairo_stroke(cr);
  }
  trace();
  art::set_rgb(cr, rgb);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, double turn) {
  // Each point is a quadratic bend through the tip so the points look soft.
  const int n = 5;
  // Angle 0 points straight up and grows clockwise, since y points down.
  auto at = [&](double r, double a) {
    return Pt{cx + r * std::sin(a), cy - r * std::cos(a)};
  };
  const double step = M_PI / n;
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    const double a = turn + i * step;
    // Even steps are tips and odd ones notches, 36 degrees apart.
    if (i % 2 == 0) {
      // Rounded tip: approach along the two edges and bend through the tip.
      const Pt tip = at(outer, a);
      const Pt before = at(inner, a - step);
      const Pt after = at(inner, a + step);
      const double k = 0.16;
      const Pt in{tip.x + (before.x - tip.x) * k, tip.y + (before.y - tip.y) * k};
      const Pt out{tip.x + (after.x - tip.x) * k, tip.y + (after.y - tip.y) * k};
      if (i == 0) {
        cairo_move_to(cr, in.x, in.y);
      } else {
        cairo_line_to(cr, in.x, in.y);
      }
      // Both control points lie on the tip, so the curve bends towards it without reaching it:
      // with radii 10 and 4.7 it peaks at about 9.75.
      cairo_curve_to(cr, tip.x, tip.y, tip.x, tip.y, out.x, out.y);
    } else {
      const Pt p = at(inner, a);
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

void heart_path(cairo_t* cr, double cx, double cy, double w) {
  const double s = w / 2;
  // Designed in a box from -1..1 wide, -0.8..0.95 tall.
  auto p = [&](double x, double y) { return Pt{cx + x * s, cy + y * s}; };
  const Pt top = p(0, -0.45), r1 = p(0.35, -1.0), r2 = p(1.05, -0.95), r3 = p(1.0, -0.35);
  const Pt r4 = p(0.95, 0.2), r5 = p(0.35, 0.55), bottom = p(0, 0.92);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, top.x, top.y);
  cairo_curve_to(cr, r1.x, r1.y, r2.x, r2.y, r3.x, r3.y);
  cairo_curve_to(cr, r4.x, r4.y, r5.x, r5.y, bottom.x, bottom.y);
  // These mirror the right-hand points and are used in reverse order, carrying the outline from
  // the bottom back to the top.
  const Pt l5 = p(-0.35, 0.55), l4 = p(-0.95, 0.2), l3 = p(-1.0, -0.35), l2 = p(-1.05, -0.95),
           l1 = p(-0.35, -1.0);
  cairo_curve_to(cr, l5.x, l5.y, l4.x, l4.y, l3.x, l3.y);
  cairo_curve_to(cr, l2.x, l2.y, l1.x, l1.y, top.x, top.y);
  cairo_close_path(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, uint32_t rgb, double alpha) {
  // Control points this close to the centre pull the sides inwards, giving thin rays.
  const double t = r * 0.22;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + t * 0.4, cy - t, cx + t, cy - t * 0.4, cx + r, cy);
  cairo_curve_to(cr, cx + t, cy + t * 0.4, cx + t * 0.4, cy + t, cx, cy + r);
  cairo_curve_to(cr, cx - t * 0.4, cy + t, cx - t, cy + t * 0.4, cx - r, cy);
  cairo_curve_to(cr, cx - t, cy - t * 0.4, cx - t * 0.4, cy - t, cx, cy - r);
  cairo_close_path(cr);
  art::set_rgb(cr, rgb, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void flame_path(cairo_t* cr, double cx, double base_y, double w, double h, double lean) {
  const double hw = w / 2;
  const double tip_x = cx + lean;
  const double tip_y = base_y - h;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, tip_x, tip_y);
  // Lean acts fully at the tip, by 0.3 at the upper control points and not at all lower down, so
  // the base stays put.
  cairo_curve_to(cr, cx + hw * 0.5 + lean * 0.3, base_y - h * 0.55, cx + hw * 1.15, base_y - h * 0.35,
                 cx + hw * 0.9, base_y - h * 0.12);
  cairo_curve_to(cr, cx + hw * 0.7, base_y + h * 0.04, cx + hw * 0.3, base_y, cx, base_y);
  cairo_curve_to(cr, cx - hw * 0.3, base_y, cx - hw * 0.7, base_y + h * 0.04, cx - hw * 0.9,
                 base_y - h * 0.12);
  cairo_curve_to(cr, cx - hw * 1.15, base_y - h * 0.35, cx - hw * 0.5 + lean * 0.3,
                 base_y - h * 0.55, tip_x, tip_y);
  cairo_close_path(cr);
}

// Keep t within 0 to 1, or a channel may leave its 8 bits and spill into its neighbours. Black and
// white at 0.5 give 127.5 per channel, rounded to 128, so 0x808080.
uint32_t mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int shift) {
    const double va = (a >> shift) & 0xFF;
    const double vb = (b >> shift) & 0xFF;
    return static_cast<uint32_t>(std::lround(va + (vb - va) * t)) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

}  // namespace sprites
