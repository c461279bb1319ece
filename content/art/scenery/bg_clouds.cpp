// bg_04.png: above the clouds: a deep sky over a sea of cloud tops.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// A row of cloud tops: overlapping round lobes along y = base.
void cloud_bank(cairo_t* cr, double base, double lobe, double phase, uint32_t fill, uint32_t shade,
                uint32_t line) {
  auto path = [&] {
    cairo_new_path(cr);
    for (double x = -lobe + phase; x < 640 + lobe; x += lobe * 1.3) {
      // The radius swings between 0.6 and 1.1 of `lobe`, and each lobe's top lies one radius above
      // base.
      const double r = lobe * (0.85 + 0.25 * std::sin(x * 0.05));
      art::ellipse(cr, x, base - r * 0.2, r, r * 0.8);
    }
    cairo_rectangle(cr, -10, base, 660, 480 - base + 10);
  };
  // Stroked before the fill, which hides the lines between lobes and leaves a rim of 1.5 pixels.
  path();
  art::set_rgb(cr, line);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  path();
  art::set_rgb(cr, fill);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, base + lobe * 0.5, 640, 480);
  art::set_rgb(cr, shade);
  cairo_fill(cr);
}

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x2f6fe0}, {0.5, 0x7cc0ff}, {0.75, 0xcdeaff}, {1, 0xe8f6ff}});
  // Sun high up, with rays.
  light_rays(cr, 150, 1.6, 9, 520, 0xfffbe0, 0.22);
  // Discs of radius 72, 58 and 44 overlap, so the glow builds up toward the sun.
  for (int i = 3; i >= 1; --i) {
    art::ellipse(cr, 150, 70, 30 + i * 14, 30 + i * 14);
    art::set_rgb(cr, 0xfff8d0, 0.15);
    cairo_fill(cr);
  }
  art::ellipse(cr, 150, 70, 30, 30);
  art::set_rgb(cr, 0xfffbe8);
  cairo_fill(cr);
  puffy_cloud(cr, 470, 110, 130, kWhite, 0xdcecff, 0x7fa8e0, 0.5);
  puffy_cloud(cr, 300, 200, 80, kWhite, 0xdcecff, 0x7fa8e0, 0.4, 0.85);
  puffy_cloud(cr, 590, 230, 70, kWhite, 0xdcecff, 0x7fa8e0, 0.4, 0.8);
  // Banks go from far to near, each lower and with larger lobes, and cover the one behind.
  cloud_bank(cr, 300, 40, 10, 0xe4f0ff, 0xd4e6ff, 0xa8c4ec);
  cloud_bank(cr, 360, 48, 40, 0xf2f8ff, 0xe2eeff, 0x9ab8e6);
  cloud_bank(cr, 420, 56, 0, kWhite, 0xeef5ff, 0x8fb0e0);
}

}  // namespace

// The other picture sources define this same function, so no two of them can be linked into one
// program.
std::vector<art::Sheet> art::sheets() { return {{"bg_04.png", 640, 480, paint}}; }
