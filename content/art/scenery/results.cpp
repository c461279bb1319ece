// stageclear.png and allstageclear.png: the result pictures that drop in
// over the scene after a clear. Lettering on a ribbon, stars and confetti;
// the rest stays see-through so the player's last moment shows.
#include <cmath>

#include "backdrop.h"
#include "overlays.h"
#include "style.h"

namespace {

using namespace scenery;

// A ribbon banner across the screen, gently arched, with folded tails.
void ribbon(cairo_t* cr, double cy, double h, double arch, uint32_t fill, uint32_t dark) {
  // Builds the path alone; the code after it fills and strokes. Raising both middle control points
  // by arch lifts the middle by three quarters of it, 19.5 px for an arch of 26, and top and
  // bottom get the same lift so the ribbon keeps its height.
  auto band = [&](double x0, double x1, double y_off) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy - h / 2 + y_off);
    cairo_curve_to(cr, 220, cy - h / 2 - arch + y_off, 420, cy - h / 2 - arch + y_off, x1,
                   cy - h / 2 + y_off);
    cairo_line_to(cr, x1, cy + h / 2 + y_off);
    cairo_curve_to(cr, 420, cy + h / 2 - arch + y_off, 220, cy + h / 2 - arch + y_off, x0,
                   cy + h / 2 + y_off);
    cairo_close_path(cr);
  };
  // Tails behind the ends.
  for (double s : {-1.0, 1.0}) {
    // Gives 58 and 582, the ends of the band below, so the tails stay attached while these numbers
    // agree. The sign s mirrors one outline to both sides, and the point at 30 against 46 cuts a
    // notch 16 px deep.
    const double xe = 320 + s * 262;
    cairo_move_to(cr, xe, cy - h / 2 + 14);
    cairo_line_to(cr, xe + s * 46, cy - h / 2 + 14);
    cairo_line_to(cr, xe + s * 30, cy + 14);
    cairo_line_to(cr, xe + s * 46, cy + h / 2 + 14);
    cairo_line_to(cr, xe, cy + h / 2 + 14);
    cairo_close_path(cr);
    art::set_rgb(cr, dark);
    cairo_fill_preserve(cr);
    stroke_outline(cr, 3);
  }
  // Comes after the tails so that it covers their inner edges.
  band(58, 582, 0);
  art::set_rgb(cr, fill);
  cairo_fill_preserve(cr);
  stroke_outline(cr, 3.5);
  // Stitching near the edges.
  const double dash[] = {6, 5};
  // The round caps left on the context by stroke_outline lengthen each 6 px stitch by 0.75 px at
  // both ends, so about 7.5 px shows with gaps of 3.5.
  cairo_set_dash(cr, dash, 2, 0);
  for (double e : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 66, cy + e * (h / 2 - 7));
    cairo_curve_to(cr, 220, cy + e * (h / 2 - 7) - arch, 420, cy + e * (h / 2 - 7) - arch, 574,
                   cy + e * (h / 2 - 7));
    art::set_rgb(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // The dash pattern stays on the context and would otherwise break up the strokes of the
  // lettering and stars that follow.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void big_star(cairo_t* cr, double x, double y, double r, double rot) {
  star_path(cr, x, y, r, r * 0.45, 5, rot);
  art::set_rgb(cr, kYellow);
  cairo_fill_preserve(cr);
  stroke_outline(cr, 3);
  star_path(cr, x - r * 0.15, y - r * 0.15, r * 0.35, r * 0.16, 5, rot);
  art::set_rgb(cr, kWhite, 0.8);
  cairo_fill(cr);
}

void stage_clear(cairo_t* cr) {
  burst(cr, 320, 230, 300, 24, 0xfff2a0, 0.45);
  art::Rng rng(41);
  // The two rectangles cover y 40..190 and 320..450, which leaves the ribbon's ends at y 192..288
  // free.
  confetti(cr, rng, 40, 20, 40, 600, 150);
  confetti(cr, rng, 30, 20, 320, 600, 130);
  ribbon(cr, 240, 96, 26, 0xff5a8a, 0xc8326a);
  Lettering style;
  style.size = 64;
  style.top = kWhite;
  style.bottom = 0xfff0a0;
  style.outline_width = 10;
  style.shadow_dy = 5;
  style.letter_spacing = 2;
  lettering(cr, "STAGE CLEAR!", 320, 260, style);
  big_star(cr, 110, 140, 34, -0.2);
  big_star(cr, 530, 140, 34, 0.2);
  big_star(cr, 320, 120, 24, 0);
}

void all_stage_clear(cairo_t* cr) {
  veil(cr, 0x1a1040, 0.25);
  burst(cr, 320, 230, 420, 32, 0xfff2a0, 0.55);
  // Rainbow arch behind the banner.
  const uint32_t bands[] = {kRed, kOrange, kYellow, 0x5fd35a, kBlue, 0x9b6aff};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // The radii fall from 250 to 180 in steps equal to the line width, so the bands touch without
    // gaps. With y pointing down, pi to 2 pi is the upper half of the circle.
    cairo_arc(cr, 320, 330, 250 - i * 14, M_PI, 2 * M_PI);
    art::set_rgb(cr, bands[i], 0.85);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
  }
  art::Rng rng(43);
  confetti(cr, rng, 70, 10, 10, 620, 170);
  confetti(cr, rng, 50, 10, 330, 620, 140);
  ribbon(cr, 250, 110, 30, 0x6a5cff, 0x4036c0);
  Lettering style;
  style.size = 56;
  style.top = kYellow;
  style.bottom = kOrange;
  style.outline_width = 10;
  style.shadow_dy = 5;
  style.letter_spacing = 1;
  lettering(cr, "ALL STAGE CLEAR!", 320, 272, style);
  // A crown of stars above.
  big_star(cr, 320, 112, 40, 0);
  big_star(cr, 240, 140, 26, -0.3);
  big_star(cr, 400, 140, 26, 0.3);
  big_star(cr, 90, 360, 22, 0.1);
  big_star(cr, 550, 360, 22, -0.1);
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"stageclear.png", 640, 480, stage_clear},
          {"allstageclear.png", 640, 480, all_stage_clear}};
}
