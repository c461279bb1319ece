// bg_03.png: the gold-plated tower rising into an evening sky, with more
// towers in the distance and clouds around their feet.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

struct TowerLook {
  uint32_t wall, light, dark, line, window;
  double line_width;
};

void tower(cairo_t* cr, double x, double top, double w, const TowerLook& t, bool bricks) {
  // Shaft.
  cairo_rectangle(cr, x, top, w, 480 - top + 10);
  art::set_rgb(cr, t.wall);
  cairo_fill(cr);
  cairo_rectangle(cr, x, top, w * 0.18, 480 - top + 10);
  art::set_rgb(cr, t.light);
  cairo_fill(cr);
  cairo_rectangle(cr, x + w * 0.78, top, w * 0.22, 480 - top + 10);
  art::set_rgb(cr, t.dark);
  cairo_fill(cr);
  if (bricks) {
    art::set_rgb(cr, t.dark, 0.5);
    cairo_set_line_width(cr, 1.5);
    for (double y = top + 30; y < 480; y += 16) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + w, y);
      const double off = (static_cast<int>((y - top) / 16) % 2) ? 0 : 16;
      for (double bx = x + off + 8; bx < x + w; bx += 32) {
        cairo_move_to(cr, bx, y);
        cairo_line_to(cr, bx, y + 16);
      }
    }
    cairo_stroke(cr);
  }
  // Windows.
  for (double y = top + 60; y < 440; y += 90) {
    const double wx = x + w / 2 - w * 0.1;
    cairo_move_to(cr, wx, y + w * 0.3);
    cairo_line_to(cr, wx, y + w * 0.1);
    cairo_arc(cr, wx + w * 0.1, y + w * 0.1, w * 0.1, M_PI, 2 * M_PI);
    cairo_line_to(cr, wx + w * 0.2, y + w * 0.3);
    cairo_close_path(cr);
    art::set_rgb(cr, t.window);
    cairo_fill_preserve(cr);
    art::set_rgb(cr, t.line);
    cairo_set_line_width(cr, t.line_width);
    cairo_stroke(cr);
  }
  // Crenellated top.
  const double cw = w + 16;
  const double cx = x - 8;
  cairo_rectangle(cr, cx, top - 6, cw, 22);
  art::set_rgb(cr, t.light);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, t.line);
  cairo_set_line_width(cr, t.line_width);
  cairo_stroke(cr);
  const int teeth = 5;
  const double tw = cw / (teeth * 2 - 1);
  for (int i = 0; i < teeth; ++i) {
    cairo_rectangle(cr, cx + i * 2 * tw, top - 20, tw, 15);
  }
  art::set_rgb(cr, t.light);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, t.line);
  cairo_stroke(cr);
  // Outline of the shaft.
  cairo_move_to(cr, x, 490);
  cairo_line_to(cr, x, top + 16);
  cairo_move_to(cr, x + w, top + 16);
  cairo_line_to(cr, x + w, 490);
  cairo_stroke(cr);
}

void paint(cairo_t* cr) {
  sky(cr, {{0, 0x6f63d8}, {0.45, 0xe99ac8}, {0.8, 0xffc890}, {1, 0xffe0a8}});
  art::Rng rng(5);
  star_field(cr, rng, 40, 0, 0, 640, 140, 0xfff6e0, 1.8);
  puffy_cloud(cr, 120, 120, 120, 0xffe6f0, 0xf5b8d0, 0xc87aa8, 0.5, 0.9);
  puffy_cloud(cr, 560, 80, 90, 0xffe6f0, 0xf5b8d0, 0xc87aa8, 0.5, 0.85);
  const TowerLook far{0xd9a0c8, 0xe8b8d8, 0xc088b0, 0xb87aa8, 0xfff0c0, 1.5};
  tower(cr, 60, 210, 70, far, false);
  tower(cr, 200, 260, 54, far, false);
  tower(cr, 560, 240, 60, far, false);
  const TowerLook gold{0xf2b845, 0xffdc84, 0xc88428, 0x8a4a2a, 0xfff4b8, 2.5};
  tower(cr, 330, 90, 150, gold, true);
  // Pennant on the big tower.
  cairo_move_to(cr, 405, 70);
  cairo_line_to(cr, 405, 20);
  art::set_rgb(cr, 0x8a4a2a);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 406, 22);
  cairo_curve_to(cr, 425, 26, 435, 18, 450, 28);
  cairo_line_to(cr, 406, 42);
  cairo_close_path(cr);
  art::set_rgb(cr, kRed);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, 0x8a4a2a);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Clouds around the feet of the towers.
  for (double x : {-20.0, 110.0, 250.0, 380.0, 520.0, 650.0}) {
    puffy_cloud(cr, x, 430 + 12 * std::sin(x), 170, 0xfff2f6, 0xf5c8da, 0xd098b8, 0.6);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_03.png", 640, 480, paint}}; }
