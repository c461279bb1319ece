// barrier.png: the shield ring around the player, 96x96 per frame. Columns
// are the shield's strength (x 0 full, 96 worn, 192 nearly broken); rows are
// the two frames of its shimmer. The game draws it half transparent, so the
// ring itself is painted fairly solid.
#include <cmath>

#include "canvas.h"
#include "sprite_style.h"

namespace {

using sprites::mix;

constexpr double kCell = 96;
constexpr double kRadius = 42.5;

struct Strength {
  uint32_t core;     // main ring colour
  uint32_t edge;     // thin dark rim on both sides of the ring
  double width;      // ring width
  double fill;       // opacity of the inner glow
  int sparkles;      // twinkles riding on the ring
  int gaps;          // breaks in a worn ring (0 = whole)
};

constexpr Strength kStrengths[3] = {
    {0xffd84a, 0xa8521c, 4.6, 0.30, 6, 0},  // level 3: golden
    {0x7dffc8, 0x1f7a6a, 3.2, 0.22, 4, 0},  // level 2: mint
    {0xff9ad5, 0x8a2f6f, 2.4, 0.14, 2, 6},  // level 1: pale pink, cracked
};

void ring_arcs(cairo_t* cr, double cx, double cy, double r, int gaps, double turn) {
  cairo_new_path(cr);
  if (gaps == 0) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    return;
  }
  const double span = 2 * M_PI / gaps;
  for (int i = 0; i < gaps; ++i) {
    const double a = turn + i * span;
    // Uneven breaks look cracked rather than dashed.
    const double gap = 0.16 + 0.08 * ((i * 7) % 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, a + gap, a + span);
  }
}

void paint_ring(cairo_t* cr, const Strength& s, int shimmer) {
  const double cx = kCell / 2;
  const double cy = kCell / 2;
  const double turn = shimmer * M_PI / 8;
  // Soft glow filling the bubble, brightest towards the rim.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, kRadius * 0.45, cx, cy, kRadius);
  const auto stop = [glow](double at, uint32_t c, double a) {
    cairo_pattern_add_color_stop_rgba(glow, at, ((c >> 16) & 0xFF) / 255.0,
                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, a);
  };
  stop(0, s.core, 0);
  stop(1, s.core, s.fill + 0.05 * shimmer);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, kRadius, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Dark rim, the ring, then a bright inner line.
  ring_arcs(cr, cx, cy, kRadius, s.gaps, turn);
  art::set_rgb(cr, s.edge);
  cairo_set_line_width(cr, s.width + 2.0);
  cairo_stroke(cr);
  ring_arcs(cr, cx, cy, kRadius, s.gaps, turn);
  art::set_rgb(cr, s.core);
  cairo_set_line_width(cr, s.width);
  cairo_stroke(cr);
  ring_arcs(cr, cx, cy, kRadius - s.width * 0.15, s.gaps, turn);
  art::set_rgb(cr, mix(s.core, 0xffffff, 0.75));
  cairo_set_line_width(cr, s.width * 0.35);
  cairo_stroke(cr);

  // Two glassy highlights on the upper left that slide between the frames.
  const double h0 = (200 + 14 * shimmer) * M_PI / 180;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, kRadius - s.width - 3.0, h0, h0 + 0.55);
  art::set_rgb(cr, 0xffffff, 0.85);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, kRadius - s.width - 3.0, h0 + 0.75, h0 + 0.9);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, kRadius - s.width - 2.5, h0 + M_PI, h0 + M_PI + 0.3);
  art::set_rgb(cr, 0xffffff, 0.45);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);

  // Twinkles riding round the ring, turned a little in the second frame.
  for (int i = 0; i < s.sparkles; ++i) {
    const double a = turn * 1.5 + i * 2 * M_PI / s.sparkles + 0.3;
    const double x = cx + kRadius * std::cos(a);
    const double y = cy + kRadius * std::sin(a);
    const double r = (i % 2 == shimmer ? 5.2 : 3.6) * (s.width / 4.6 * 0.4 + 0.6);
    sprites::sparkle(cr, x, y, r + 1.2, s.edge, 0.9);
    sprites::sparkle(cr, x, y, r, 0xffffff);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"barrier.png", 288, 192, [](cairo_t* cr) {
             for (int level = 0; level < 3; ++level) {
               for (int shimmer = 0; shimmer < 2; ++shimmer) {
                 cairo_save(cr);
                 cairo_rectangle(cr, level * kCell, shimmer * kCell, kCell, kCell);
                 cairo_clip(cr);
                 cairo_translate(cr, level * kCell, shimmer * kCell);
                 paint_ring(cr, kStrengths[level], shimmer);
                 cairo_restore(cr);
               }
             }
           }}};
}
