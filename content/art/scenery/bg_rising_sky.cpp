// bg_08.png: the sky of the final battle. The game scrolls it upward and
// stacks two copies, so it must join itself top to bottom: the colours vary
// only across, and every cloud or star that crosses an edge is drawn again on
// the other side.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

void paint(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 640, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0x4a / 255.0, 0x36 / 255.0, 0xa8 / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0x8c / 255.0, 0x62 / 255.0, 0xd8 / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0x4a / 255.0, 0x36 / 255.0, 0xa8 / 255.0);
  cairo_rectangle(cr, 0, 0, 640, 480);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  art::Rng rng(23);
  struct Star { double x, y, size, alpha; bool sparkle; };
  std::vector<Star> stars;
  for (int i = 0; i < 120; ++i) {
    stars.push_back({rng.uniform(0, 640), rng.uniform(0, 480), rng.uniform(0.6, 2.2),
                     rng.uniform(0.4, 1.0), rng.below(10) == 0});
  }
  wrap_vertically([&](double dy) {
    for (const Star& s : stars) {
      if (s.sparkle) {
        star_path(cr, s.x, s.y + dy, s.size * 3, s.size * 0.7, 4);
      } else {
        art::ellipse(cr, s.x, s.y + dy, s.size * 0.7, s.size * 0.7);
      }
      art::set_rgb(cr, 0xfff6e0, s.alpha);
      cairo_fill(cr);
    }
  });

  // Clouds drifting past: far ones faint and small, near ones bright.
  struct Cloud { double x, y, w, alpha; };
  const Cloud clouds[] = {{90, 60, 110, 0.45},  {420, 150, 90, 0.4},  {250, 300, 100, 0.45},
                          {580, 390, 120, 0.45}, {40, 440, 80, 0.4},   {560, 20, 150, 0.85},
                          {160, 200, 170, 0.85}, {470, 280, 140, 0.8}, {330, 460, 160, 0.85}};
  wrap_vertically([&](double dy) {
    for (const Cloud& c : clouds) {
      puffy_cloud(cr, c.x, c.y + dy, c.w, 0xf8e8ff, 0xd8b8f0, 0x6a4ab8, 0.6, c.alpha);
    }
  });
  // Thin streaks of rushing air.
  wrap_vertically([&](double dy) {
    art::Rng streaks(29);
    for (int i = 0; i < 18; ++i) {
      const double x = streaks.uniform(0, 640), y = streaks.uniform(0, 480);
      const double len = streaks.uniform(30, 90);
      cairo_move_to(cr, x, y + dy);
      cairo_line_to(cr, x, y + dy + len);
      art::set_rgb(cr, kWhite, 0.18);
      cairo_set_line_width(cr, 2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  });
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_08.png", 640, 480, paint}}; }
