// bg_02.png: the windy sky of the third world's first stage: clouds torn
// into long streaks, wind-bent trees on the hills, leaves in the air.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// The underside is flat at y + h, and the right end tapers to a point at x + 1.25 w, so a cloud is
// wider than its w: the first, with x 30 and w 220, ends at 305.
void streak_cloud(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_curve_to(cr, x + w * 0.1, y, x + w * 0.35, y - h * 0.3, x + w * 0.5, y);
  cairo_curve_to(cr, x + w * 0.65, y - h * 0.6, x + w * 0.85, y, x + w, y + h * 0.7);
  cairo_line_to(cr, x + w * 1.25, y + h);
  cairo_close_path(cr);
  art::set_rgb(cr, kWhite, alpha);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, 0x8ab8e0, alpha * 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A pale strip over the last 3 px of the underside, starting and ending short of the tips.
  cairo_rectangle(cr, x + w * 0.1, y + h - 3, w * 1.05, 3);
  art::set_rgb(cr, 0xd6e8fa, alpha);
  cairo_fill(cr);
}

// s scales the whole tree except the crown's outline. The trunk rises 44 s while leaning 16 s to
// the left, and the crown sits further left still, the way the wind lines run.
void bent_tree(cairo_t* cr, double x, double ground, double s) {
  cairo_move_to(cr, x, ground);
  cairo_curve_to(cr, x, ground - 20 * s, x - 6 * s, ground - 34 * s, x - 16 * s, ground - 44 * s);
  art::set_rgb(cr, 0x8a6a58);
  cairo_set_line_width(cr, 4 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  art::ellipse(cr, x - 22 * s, ground - 48 * s, 22 * s, 12 * s);
  art::ellipse(cr, x - 38 * s, ground - 44 * s, 12 * s, 8 * s);
  art::set_rgb(cr, 0x6fbf7a);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, 0x4a8f5a);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x4aa8f0}, {0.6, 0x9cd8ff}, {1, 0xd8f2ff}});
  streak_cloud(cr, 30, 60, 220, 26, 0.95);
  streak_cloud(cr, 330, 100, 260, 30, 0.95);
  streak_cloud(cr, 180, 190, 160, 20, 0.8);
  streak_cloud(cr, 470, 230, 130, 18, 0.75);
  // Starts off the picture, so the left edge cuts it and only the part up to x 165 shows.
  streak_cloud(cr, -60, 250, 180, 18, 0.7);
  // Wind lines sweeping left.
  art::Rng rng(3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.uniform(0, 600), y = rng.uniform(20, 320), len = rng.uniform(60, 160);
    // Runs from the right end to the left, so that the curl below can carry on from the point x,
    // y.
    cairo_move_to(cr, x + len, y);
    cairo_curve_to(cr, x + len * 0.6, y - 4, x + len * 0.3, y + 4, x, y);
    // About half of the lines end in a small hook that turns up and back to the right.
    if (rng.below(2)) {
      cairo_curve_to(cr, x - 14, y - 3, x - 14, y - 16, x - 2, y - 14);
    }
    art::set_rgb(cr, kWhite, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  ridge(cr, 350, {{30, 560, 0.2}, {10, 180, 0.7}}, 0xa8dcb8, 0x80bc98, 2);
  for (double x : {120.0, 160.0, 430.0}) {
    // Takes the crest from the same waves as the ridge just drawn; the 4 px sink the root into it.
    // These trees come before the nearer hill, which may cover them.
    bent_tree(cr, x, ridge_y(x, 350, {{30, 560, 0.2}, {10, 180, 0.7}}) + 4, 0.8);
  }
  ridge(cr, 405, {{22, 480, 0.6}, {8, 140, 0.1}}, 0x84cc8c, 0x58a066, 2.5);
  for (double x : {260.0, 560.0}) {
    bent_tree(cr, x, ridge_y(x, 405, {{22, 480, 0.6}, {8, 140, 0.1}}) + 4, 1.1);
  }
  // Leaves carried by the wind.
  for (int i = 0; i < 16; ++i) {
    const double x = rng.uniform(0, 640), y = rng.uniform(40, 380);
    cairo_save(cr);
    // Moving first makes each leaf turn about its own centre, by up to 1.2 radians, about 69
    // degrees. Without the save and restore the shifts would add up from leaf to leaf.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.uniform(-1.2, 1.2));
    art::ellipse(cr, 0, 0, 5, 2.5);
    art::set_rgb(cr, rng.below(2) ? 0x7fd06a : 0xf0c050);
    cairo_fill_preserve(cr);
    art::set_rgb(cr, 0x4a8f5a, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_02.png", 640, 480, paint}}; }
