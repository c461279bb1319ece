// The HUD gauge fills, cut from the left by the game: hp_bar.png is the star
// gauge, air_bar.png the air gauge (both 256x8), boss_hp_bar.png the boss's
// hit points (256x20). The game draws their dark frames itself.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

// Fills w x h with a colour that runs from `left` to `right` across and is
// lit along the top and shaded along the bottom.
void gauge(cairo_t* cr, double w, double h, uint32_t left, uint32_t right, uint32_t shine) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  for (auto [at, c] : {std::pair{0.0, left}, std::pair{1.0, right}}) {
    cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                     (c & 0xFF) / 255.0);
  }
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 0.55, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0.05, 0.2, 0.35);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // A bright line near the top.
  rect(cr, 0, std::max(1.0, h * 0.12), w, std::max(1.0, h * 0.18), shine, 0.75);
}

void star_gauge(cairo_t* cr) {
  gauge(cr, 256, 8, 0xff9a2a, 0xffe04a, 0xfff8c8);
  for (double x = 16; x < 256; x += 32) {
    star_path(cr, x, 4.5, 2.6, 1, 4);
    art::set_rgb(cr, kWhite, 0.7);
    cairo_fill(cr);
  }
}

void air_gauge(cairo_t* cr) {
  gauge(cr, 256, 8, 0x2a8cf0, 0x6ff0ff, 0xe0fcff);
  for (double x = 12; x < 256; x += 24) {
    art::ellipse(cr, x, 4.5, 1.6, 1.6);
    art::set_rgb(cr, kWhite, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

void boss_gauge(cairo_t* cr) {
  gauge(cr, 256, 20, 0xd82a5a, 0xff6a4a, 0xffc8c0);
  // Ticks every 32 px help read how much is left.
  for (double x = 32; x < 256; x += 32) rect(cr, x - 0.5, 6, 1, 12, 0x7a1030, 0.45);
  rect(cr, 0, 18, 256, 2, 0x7a1030, 0.6);
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"hp_bar.png", 256, 8, star_gauge},
          {"air_bar.png", 256, 8, air_gauge},
          {"boss_hp_bar.png", 256, 20, boss_gauge}};
}
