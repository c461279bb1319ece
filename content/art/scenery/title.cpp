// gametitle.png: the title logo over the running demo. The menus are written
// by the game between y 80 and 410 in white and cyan, so the logo keeps to
// the top strip and a soft dark band behind the menu area keeps them legible
// over the moving stage.
#include <cmath>
#include <string>

#include "backdrop.h"
#include "overlays.h"
#include "style.h"

namespace {

using namespace scenery;

void menu_band(cairo_t* cr) {
  cairo_rectangle(cr, 0, 86, 640, 330);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 86, 0, 416);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.06, 0.04, 0.16, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.08, 0.06, 0.04, 0.16, 0.32);
  cairo_pattern_add_color_stop_rgba(p, 0.92, 0.06, 0.04, 0.16, 0.32);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.06, 0.04, 0.16, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The cloud the letters sit on.
void logo_cloud(cairo_t* cr) {
  auto path = [&] {
    cairo_new_path(cr);
    const double lobes[][3] = {{170, 46, 26}, {215, 34, 30}, {270, 28, 30}, {320, 26, 30},
                               {370, 28, 30}, {425, 34, 30}, {470, 46, 26}};
    for (const auto& l : lobes) art::ellipse(cr, l[0], l[1], l[2], l[2] * 0.85);
    art::rounded_rect(cr, 150, 40, 340, 38, 19);
  };
  path();
  art::set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  path();
  art::set_rgb(cr, kWhite);
  cairo_fill(cr);
  path();
  cairo_save(cr);
  cairo_clip(cr);
  art::ellipse(cr, 320, 84, 190, 16);
  art::set_rgb(cr, 0xd8e8ff);
  cairo_fill(cr);
  cairo_restore(cr);
}

struct Glyph {
  const char* text;
  uint32_t top, bottom;
  double dy, angle;
};

void paint(cairo_t* cr) {
  menu_band(cr);
  logo_cloud(cr);
  const Glyph glyphs[] = {{"ペ", 0xff8ac0, 0xf0307a, 2, -0.12},
                          {"ト", 0xffd040, 0xff7a1a, -3, 0.06},
                          {"リ", 0x8ef070, 0x2aa84a, 1, -0.05},
                          {"カ", 0x7ad0ff, 0x2a70f0, -2, 0.1}};
  Lettering style;
  style.size = 66;
  style.outline_width = 11;
  style.embolden = 4;
  style.shadow_dy = 4;
  style.rim_alpha = 0.7;
  const double spacing = 74;
  const double first = 320 - spacing * 1.5;
  for (int i = 0; i < 4; ++i) {
    const Glyph& g = glyphs[i];
    style.top = g.top;
    style.bottom = g.bottom;
    cairo_save(cr);
    cairo_translate(cr, first + spacing * i, 46 + g.dy);
    cairo_rotate(cr, g.angle);
    lettering(cr, g.text, 0, style.size * 0.36, style);
    cairo_restore(cr);
  }
  // Sparkles around the logo.
  for (auto [x, y, r] : {std::tuple{140.0, 20.0, 10.0}, std::tuple{505.0, 16.0, 12.0},
                         std::tuple{520.0, 62.0, 7.0}, std::tuple{118.0, 60.0, 6.0}}) {
    star_path(cr, x, y, r, r * 0.3, 4);
    art::set_rgb(cr, kYellow);
    cairo_fill_preserve(cr);
    stroke_outline(cr, 2);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"gametitle.png", 640, 480, paint}}; }
