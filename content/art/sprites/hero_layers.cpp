// The two status layers drawn over the hero's body. They are mostly
// transparent so the figure shows through.
#include <cmath>

#include "canvas.h"
#include "hero_paint.h"

namespace sprites {
namespace {

constexpr uint32_t kRope = 0xf3d9a4;
constexpr uint32_t kRopeShade = 0xc99a5a;
constexpr uint32_t kGoo = 0x9b4fd8;
constexpr uint32_t kGooShade = 0x6a2aa6;
constexpr uint32_t kGooShine = 0xe2b8ff;

void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

}  // namespace

void paint_trapped_layer(cairo_t* cr, const HeroPose& pose) {
  // A rope net sack pulled shut above the head; it sways a little with the
  // frame so a held player still looks alive.
  const double sway = 0.6 * std::sin(pose.phase);
  const PathFn sack = [sway](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 16 + sway, 3.4);
    cairo_curve_to(k, 25.0 + sway, 3.4, 30.2, 5.8, 30.2, 16.0);
    cairo_line_to(k, 30.2, 49.0);
    cairo_curve_to(k, 30.2, 60.0, 25.0, 62.4, 16.0, 62.4);
    cairo_curve_to(k, 7.0, 62.4, 1.8, 60.0, 1.8, 49.0);
    cairo_line_to(k, 1.8, 16.0);
    cairo_curve_to(k, 1.8, 5.8, 7.0 + sway, 3.4, 16 + sway, 3.4);
    cairo_close_path(k);
  };
  // Faint netting tint.
  cairo_new_path(cr);
  sack(cr);
  art::set_rgb(cr, 0xfff3d6, 0.18);
  cairo_fill(cr);
  // Diamond mesh, clipped to the sack: ink under the rope so it reads on any
  // background.
  cairo_save(cr);
  cairo_new_path(cr);
  sack(cr);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    for (const double slope : {1.3, -1.3}) {
      for (double x0 = -80; x0 <= 112; x0 += 10.0) {
        cairo_move_to(cr, x0 + sway, 0);
        cairo_line_to(cr, x0 + sway + 64 / slope, 64);
      }
    }
    if (pass == 0) {
      art::set_rgb(cr, kInk, 0.55);
      cairo_set_line_width(cr, 1.9);
    } else {
      art::set_rgb(cr, kRope);
      cairo_set_line_width(cr, 0.9);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Thick rim of the sack.
  cairo_new_path(cr);
  sack(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke_preserve(cr);
  art::set_rgb(cr, kRopeShade);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The gathered knot on top with two loose ends.
  limb(cr, {{16 + sway, 4.0}, {12.8 + sway, 2.2}}, 1.4, kRope, 0.8);
  limb(cr, {{16 + sway, 4.0}, {19.6 + sway, 2.2}}, 1.4, kRope, 0.8);
  shaded(cr, [sway](cairo_t* k) { circle(k, 16 + sway, 4.2, 2.2); }, kRope, kRopeShade, -0.6,
         -0.6, 1.0);
}

void paint_slowed_layer(cairo_t* cr, const HeroPose& pose) {
  const double t = pose.phase;
  // Sticky goo clinging to each boot, dripping.
  for (const HeroLeg* leg : {&pose.far_leg, &pose.near_leg}) {
    const Pt c = boot_centre(*leg);
    shaded(
        cr,
        [c](cairo_t* k) {
          art::ellipse(k, c.x - 0.4, c.y - 0.6, 4.0, 2.8);
          art::ellipse(k, c.x + 1.9, c.y + 1.0, 1.2, 2.2);
          art::ellipse(k, c.x - 2.5, c.y + 1.4, 1.1, 1.9);
        },
        kGoo, kGooShade, -0.8, -0.8, 1.0);
    circle(cr, c.x - 1.6, c.y - 1.6, 0.8);
    art::set_rgb(cr, kGooShine);
    cairo_fill(cr);
  }
  // A gloomy ring of violet wisps circling the waist; the half behind the
  // body is fainter.
  const double cx = 16.0;
  const double cy = 40.0 + pose.lift;
  for (int i = 0; i < 3; ++i) {
    const double a = t + i * 2 * M_PI / 3;
    const double x = cx + 12.2 * std::cos(a);
    const double y = cy + 4.0 * std::sin(a);
    const bool front = std::sin(a) > 0;
    const double r = front ? 2.5 : 1.8;
    // A small comet: head and a short trailing tail.
    cairo_new_path(cr);
    for (int s = 0; s < 6; ++s) {
      const double b = a - s * 0.14;
      circle(cr, cx + 12.2 * std::cos(b), cy + 4.0 * std::sin(b), r * (1 - s * 0.14));
    }
    art::set_rgb(cr, front ? kGoo : kGooShade, front ? 0.9 : 0.6);
    cairo_fill(cr);
    circle(cr, x, y, r * 0.5);
    art::set_rgb(cr, kGooShine, front ? 0.95 : 0.6);
    cairo_fill(cr);
  }
  // A little curse spiral over the head.
  const double sx = pose.head.x + 5.5;
  const double sy = pose.head.y - 9.5;
  cairo_new_path(cr);
  for (int s = 0; s <= 40; ++s) {
    const double a = -t + s * 0.32;
    const double r = 0.3 + s * 0.09;
    const double x = sx + r * std::cos(a);
    const double y = sy + r * 0.8 * std::sin(a);
    if (s == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  art::set_rgb(cr, kInk, 0.9);
  cairo_set_line_width(cr, 2.8);
  cairo_stroke_preserve(cr);
  art::set_rgb(cr, kGooShine);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

}  // namespace sprites
