// bg_05.png: the ghostly night: a big moon over a haunted house on a hill,
// bare trees and gravestones, drifting fog.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

constexpr uint32_t kSilhouette = 0x2e2450, kSilhouetteLine = 0x4a3d78;

void silhouette_fill(cairo_t* cr) {
  // The fill keeps the path for the stroke, which then uses it up, so each silhouette needs a new
  // path.
  art::set_rgb(cr, kSilhouette);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, kSilhouetteLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void house(cairo_t* cr, double x, double ground) {
  // x is the left wall and the eaves stick out 10 on both sides. The tower comes second, to cover
  // the roof behind it, and the windows last.
  cairo_move_to(cr, x, ground);
  cairo_line_to(cr, x, ground - 70);
  cairo_line_to(cr, x - 10, ground - 70);
  cairo_line_to(cr, x + 45, ground - 120);
  cairo_line_to(cr, x + 100, ground - 70);
  cairo_line_to(cr, x + 90, ground - 70);
  cairo_line_to(cr, x + 90, ground);
  cairo_close_path(cr);
  silhouette_fill(cr);
  // Tower with a pointed roof.
  cairo_move_to(cr, x + 70, ground - 60);
  cairo_line_to(cr, x + 70, ground - 130);
  cairo_line_to(cr, x + 62, ground - 130);
  cairo_line_to(cr, x + 85, ground - 175);
  cairo_line_to(cr, x + 108, ground - 130);
  cairo_line_to(cr, x + 100, ground - 130);
  cairo_line_to(cr, x + 100, ground - 60);
  cairo_close_path(cr);
  silhouette_fill(cr);
  // Lit windows.
  for (auto [wx, wy] : {std::pair{20.0, 50.0}, std::pair{55.0, 50.0}, std::pair{80.0, 110.0}}) {
    cairo_rectangle(cr, x + wx, ground - wy, 12, 14);
    art::set_rgb(cr, 0xffe07a);
    cairo_fill(cr);
    // The bar is centred in the pane: (12 - 1.5) / 2 = 5.25.
    cairo_rectangle(cr, x + wx + 5.25, ground - wy, 1.5, 14);
    art::set_rgb(cr, kSilhouette);
    cairo_fill(cr);
  }
}

void bare_tree(cairo_t* cr, double x, double ground, double s) {
  // Each row holds a start, one control point used twice, and an end, relative to the foot of the
  // trunk; negative y is up.
  const double limbs[][6] = {{0, 0, -2, -40, 0, -70},     {0, -40, -20, -50, -34, -72},
                             {0, -52, 18, -60, 30, -84},   {-1, -64, -10, -80, -6, -96},
                             {-20, -55, -28, -52, -44, -56}, {16, -58, 26, -54, 40, -60}};
  // All limbs are stroked wide in the line colour, then narrower in the dark one. That leaves a
  // rim of 1.5 * s on each side and no lines across the forks.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& l : limbs) {
      cairo_move_to(cr, x + l[0] * s, ground + l[1] * s);
      cairo_curve_to(cr, x + l[2] * s, ground + l[3] * s, x + l[2] * s, ground + l[3] * s,
                     x + l[4] * s, ground + l[5] * s);
    }
    art::set_rgb(cr, pass ? kSilhouette : kSilhouetteLine);
    cairo_set_line_width(cr, (pass ? 5 : 8) * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void fog(cairo_t* cr, double y, double alpha, double phase) {
  cairo_new_path(cr);
  // Ellipses 120 wide stand 70 apart and overlap, but one fill for all of them keeps the fog
  // evenly thin.
  for (double x = -40 + phase; x < 700; x += 70) {
    art::ellipse(cr, x, y, 60, 16);
  }
  art::set_rgb(cr, 0xc8b8f0, alpha);
  cairo_fill(cr);
}

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x171138}, {0.55, 0x3a2a6e}, {1, 0x6a4f9a}});
  // The fixed seed gives the same stars on every run.
  art::Rng rng(13);
  star_field(cr, rng, 90, 0, 0, 640, 300, 0xfff8e0, 2.2);
  // Moon.
  for (int i = 4; i >= 1; --i) {
    // Four faint discs, from radius 102 down to 60, add up to a halo that brightens toward the
    // moon.
    art::ellipse(cr, 470, 110, 46 + i * 14, 46 + i * 14);
    art::set_rgb(cr, 0xfff4c8, 0.07);
    cairo_fill(cr);
  }
  art::ellipse(cr, 470, 110, 46, 46);
  art::set_rgb(cr, 0xfff2c0);
  cairo_fill(cr);
  for (auto [dx, dy, r] : {std::tuple{-14.0, -10.0, 9.0}, std::tuple{16.0, 12.0, 7.0},
                           std::tuple{-4.0, 22.0, 5.0}}) {
    art::ellipse(cr, 470 + dx, 110 + dy, r, r);
    art::set_rgb(cr, 0xe8d8a0);
    cairo_fill(cr);
  }
  // Bats.
  for (auto [bx, by] : {std::pair{380.0, 80.0}, std::pair{410.0, 60.0}, std::pair{540.0, 170.0}}) {
    cairo_move_to(cr, bx - 12, by - 2);
    cairo_curve_to(cr, bx - 8, by - 6, bx - 4, by - 4, bx, by);
    cairo_curve_to(cr, bx + 4, by - 4, bx + 8, by - 6, bx + 12, by - 2);
    cairo_curve_to(cr, bx + 6, by + 1, bx + 2, by + 4, bx, by + 3);
    cairo_curve_to(cr, bx - 2, by + 4, bx - 6, by + 1, bx - 12, by - 2);
    art::set_rgb(cr, kSilhouette);
    cairo_fill(cr);
  }
  // Painted before the far ridge, so the hill hides the fog behind it.
  fog(cr, 320, 0.18, 0);
  ridge(cr, 360, {{30, 700, 0.15}, {10, 200, 0.4}}, 0x3a2e62, 0x54468a, 2);
  const double hill_x = 150;
  // The base and waves must match the ridge call above, or the house leaves the hill. Under its
  // middle, x = 195, the crest is at about 380, and the extra 10 sinks the walls to 390.
  house(cr, hill_x, ridge_y(hill_x + 45, 360, {{30, 700, 0.15}, {10, 200, 0.4}}) + 10);
  bare_tree(cr, 420, ridge_y(420, 360, {{30, 700, 0.15}, {10, 200, 0.4}}) + 6, 0.9);
  ridge(cr, 420, {{16, 500, 0.6}, {6, 160, 0.2}}, 0x2a2050, 0x453a78, 2);
  // Gravestones on the near hill.
  for (double x : {60.0, 300.0, 330.0, 560.0}) {
    // These are the near ridge's waves, repeated for the same reason; the 6 sinks the stone into
    // the ground.
    const double g = ridge_y(x, 420, {{16, 500, 0.6}, {6, 160, 0.2}}) + 6;
    cairo_move_to(cr, x - 9, g);
    cairo_line_to(cr, x - 9, g - 16);
    // With y downward, the arc from pi to 2 pi passes over the top and joins both sides, making a
    // stone 18 wide and 25 high.
    cairo_arc(cr, x, g - 16, 9, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 9, g);
    cairo_close_path(cr);
    silhouette_fill(cr);
  }
  bare_tree(cr, 600, ridge_y(600, 420, {{16, 500, 0.6}, {6, 160, 0.2}}) + 6, 1.2);
  // The last two banks come after the near hill, so they veil it.
  fog(cr, 440, 0.22, 30);
  fog(cr, 470, 0.18, 0);
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_05.png", 640, 480, paint}}; }
