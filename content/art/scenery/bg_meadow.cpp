// bg_00.png: the meadow of the first world: sunny sky, clouds, rolling hills.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// ground is the y of the foot, and every size follows from r. The trunk reaches 0.1 r below
// ground, and the crown, painted second, hides its top: with r 9 the trunk is 2.7 wide and the
// crown spans from 23.4 to 3.6 above ground.
void round_tree(cairo_t* cr, double x, double ground, double r, uint32_t leaf, uint32_t line) {
  cairo_rectangle(cr, x - r * 0.15, ground - r * 1.2, r * 0.3, r * 1.3);
  art::set_rgb(cr, 0xb08a6a);
  cairo_fill(cr);
  art::ellipse(cr, x, ground - r * 1.5, r, r * 1.1);
  art::set_rgb(cr, leaf);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, line);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x5cbcff}, {0.55, 0xaee2ff}, {1, 0xe4f6ff}});
  // Sun with a soft halo.
  for (int i = 4; i >= 1; --i) {
    // The discs have radii 94, 78, 62 and 46 and overlap, so the faint layers add up towards the
    // sun: one at the rim, four near the centre, about 40 percent cover.
    art::ellipse(cr, 548, 78, 30 + i * 16, 30 + i * 16);
    art::set_rgb(cr, 0xfff6b0, 0.12);
    cairo_fill(cr);
  }
  art::ellipse(cr, 548, 78, 34, 34);
  art::set_rgb(cr, 0xffe98a);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, 0xffc84a);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  const uint32_t cloud_line = 0x7fb2e0;
  puffy_cloud(cr, 110, 90, 150, kWhite, 0xdcecff, cloud_line);
  puffy_cloud(cr, 330, 60, 110, kWhite, 0xdcecff, cloud_line);
  puffy_cloud(cr, 440, 170, 90, kWhite, 0xdcecff, cloud_line, 0.4, 0.9);
  puffy_cloud(cr, 230, 200, 70, kWhite, 0xdcecff, cloud_line, 0.4, 0.8);
  puffy_cloud(cr, 600, 220, 80, kWhite, 0xdcecff, cloud_line, 0.4, 0.8);

  // Far hills, then nearer ones with little trees.
  ridge(cr, 300, {{22, 420, 0.1}, {10, 170, 0.6}}, 0xb6e6c4, 0x8cc8a0, 2);
  ridge(cr, 350, {{26, 520, 0.35}, {12, 210, 0.1}}, 0x8fd88f, 0x5fa86f, 2);
  for (double x : {70.0, 95.0, 400.0, 430.0, 470.0}) {
    // The base and wave list must match the ridge call above, or the trees leave the crest. The
    // extra 6 sets their feet into the hill.
    round_tree(cr, x, ridge_y(x, 350, {{26, 520, 0.35}, {12, 210, 0.1}}) + 6, 9, 0x7fcf86,
               0x5fa86f);
  }
  // Painted after the trees, so this nearer hill hides whatever it overlaps.
  ridge(cr, 410, {{20, 600, 0.7}, {8, 150, 0.2}}, 0x6fcb6f, 0x46a052, 2.5);
  // A sprinkle of flowers on the nearest hill.
  art::Rng rng(7);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(0, 640);
    // The same waves as the hill above put each flower 12 to 70 px below its crest.
    const double y = ridge_y(x, 410, {{20, 600, 0.7}, {8, 150, 0.2}}) + rng.uniform(12, 70);
    art::ellipse(cr, x, y, 2, 2);
    art::set_rgb(cr, rng.below(2) ? 0xfff2a0 : 0xffc0d8);
    cairo_fill(cr);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_00.png", 640, 480, paint}}; }
