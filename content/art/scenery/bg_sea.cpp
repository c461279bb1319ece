// bg_01.png: the sea of the second world: a bright sky over the horizon and
// the sunlit water below, with rays, bubbles and a coral seabed.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// The y of the water line. Island, palm, water, glitter and rays are placed from it, while the
// clouds and the seabed have fixed heights of their own.
constexpr double kHorizon = 150;

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x6cc8ff}, {0.3, 0xc8f0ff}, {1, 0xc8f0ff}});
  puffy_cloud(cr, 120, 70, 120, kWhite, 0xdcefff, 0x86bde8);
  puffy_cloud(cr, 480, 50, 90, kWhite, 0xdcefff, 0x86bde8);
  // A small island on the horizon.
  cairo_move_to(cr, 360, kHorizon);
  // The curve is left open along the water line: the fill closes it by itself, but the stroke
  // draws no line across the foot.
  cairo_curve_to(cr, 380, kHorizon - 22, 430, kHorizon - 24, 450, kHorizon);
  art::set_rgb(cr, 0x8fd8a0);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, 0x5fa878);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Palm on the island.
  cairo_move_to(cr, 404, kHorizon - 20);
  cairo_curve_to(cr, 406, kHorizon - 34, 410, kHorizon - 42, 414, kHorizon - 48);
  art::set_rgb(cr, 0xb08a6a);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double a : {-2.6, -1.9, -0.9, -0.3}) {
    cairo_move_to(cr, 414, kHorizon - 48);
    // The fronds fan out from the top of the trunk, and the added 8 makes the outer ones droop.
    // For a = -2.6 the tip is about 15 px left and 3 px below the top; for -1.9 it is 6 px left
    // and 1.5 px above.
    cairo_line_to(cr, 414 + 18 * std::cos(a), kHorizon - 48 - 10 * std::sin(-a) + 8);
  }
  art::set_rgb(cr, 0x4fb86a);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  // The water.
  cairo_rectangle(cr, 0, kHorizon, 640, 480 - kHorizon);
  fill_gradient(cr, kHorizon, 480, {{0, 0x5ed2f0}, {0.35, 0x2fa8e0}, {1, 0x1c5fb0}});
  cairo_rectangle(cr, 0, kHorizon, 640, 3);
  art::set_rgb(cr, kWhite, 0.8);
  cairo_fill(cr);
  // Glitter on the surface.
  art::Rng rng(11);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(0, 640), y = kHorizon + 6 + rng.uniform(0, 40);
    cairo_rectangle(cr, x, y, rng.uniform(6, 18), 1.5);
    art::set_rgb(cr, kWhite, 0.5);
    cairo_fill(cr);
  }
  // The clip keeps the rays out of the sky, and the shift makes the surface their y 0. Both must
  // be undone by the restore, or the seabed would be drawn 150 px too low.
  cairo_save(cr);
  cairo_rectangle(cr, 0, kHorizon, 640, 480);
  cairo_clip(cr);
  cairo_translate(cr, 0, kHorizon);
  light_rays(cr, 200, 0.9, 6, 420, 0xe8fbff, 0.35);
  light_rays(cr, 520, 0.7, 4, 360, 0xe8fbff, 0.25);
  cairo_restore(cr);

  // Seabed: sand dunes with coral and weed silhouettes.
  const uint32_t bed = 0x3f7fc8;
  for (double x : {60.0, 90.0, 300.0, 560.0, 590.0}) {
    const double base = ridge_y(x, 440, {{12, 400, 0.2}, {6, 130, 0.5}});
    cairo_move_to(cr, x, base + 4);
    for (double y = base; y > base - 70; y -= 2) {
      // The sway uses x as its phase, so stalks bend differently. Over the 68 px of height it runs
      // through about one and a third waves, 6 px to each side.
      cairo_line_to(cr, x + 6 * std::sin((base - y) * 0.12 + x), y);
    }
    art::set_rgb(cr, 0x2f9f9f);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  for (double x : {180.0, 450.0}) {
    const double base = ridge_y(x, 440, {{12, 400, 0.2}, {6, 130, 0.5}});
    // Three arms share one foot and are stroked together; the tips lie 18.2 px left, straight
    // above and 18.2 px right.
    for (auto [dx, h] : {std::pair{-14.0, 30.0}, std::pair{0.0, 48.0}, std::pair{14.0, 34.0}}) {
      cairo_move_to(cr, x, base);
      cairo_line_to(cr, x + dx * 1.3, base - h);
    }
    art::set_rgb(cr, 0xe06a9a);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Painted after the weed and coral so that the sand covers their feet. Its waves must stay the
  // same as in the ridge_y calls above.
  ridge(cr, 440, {{12, 400, 0.2}, {6, 130, 0.5}}, bed, 0x2a5fa8, 2);
  ridge(cr, 462, {{8, 260, 0.6}}, 0x3570b8, 0x2a5fa8, 2);
  // Rising bubbles.
  for (int i = 0; i < 26; ++i) {
    // These draws continue the glitter's sequence, so changing the glitter loop also moves the
    // bubbles.
    const double x = rng.uniform(0, 640), y = rng.uniform(kHorizon + 60, 440);
    const double r = rng.uniform(2, 6);
    art::ellipse(cr, x, y, r, r);
    art::set_rgb(cr, 0xe8fbff, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    art::ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.3);
    art::set_rgb(cr, kWhite, 0.8);
    cairo_fill(cr);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_01.png", 640, 480, paint}}; }
