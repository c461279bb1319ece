/*
 * Paints the count switches, timed blocks and star switch, each as a 32x32 picture with its corner
 * at the origin. The group number picks one colour set from a shared table, which ties a switch to
 * its blocks by colour, and the running flag chooses between the idle and the lit look. Painting
 * goes from back to front, with the metal or pink base drawn over the lower part of the button or
 * star so that it seems to sit inside.
 */
#include "switch_pictures.h"

#include <string>

#include "style.h"

namespace scenery {
namespace {

using art::set_rgb;

struct GroupColours {
  uint32_t base, light, dark;
};
// Group 0 orange, group 1 green, group 2 violet: each switch matches its blocks.
constexpr GroupColours kGroups[kCountGroups] = {
    {0xff8a3c, 0xffc28a, 0xc85a1a}, {0x3ccf8a, 0x9ff5c8, 0x1f9a5e}, {0xa86aff, 0xd6b8ff, 0x7040c8}};

void dot(cairo_t* cr, double x, double y, double r, uint32_t rgb, double a = 1) {
  art::ellipse(cr, x, y, r, r);
  set_rgb(cr, rgb, a);
  cairo_fill(cr);
}

// A small clock face: the family sign of the timed blocks.
void clock_icon(cairo_t* cr, double cx, double cy, double r, uint32_t face, double alpha = 1) {
  art::ellipse(cr, cx, cy, r, r);
  set_rgb(cr, face, alpha);
  cairo_fill_preserve(cr);
  set_rgb(cr, kOutline, alpha);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy - r * 0.65);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.5, cy + r * 0.2);
  set_rgb(cr, kOutline, alpha);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void switch_base(cairo_t* cr, const GroupColours& c) {
  // Starts at y 14 and hides the foot of the button painted before it: the idle button spans y
  // 3..17 and the pressed one 11..17, so 11 px or 3 px stand out.
  shaded_box(cr, 0, 14, 32, 18, 2, kMetal, kMetalLight, kMetalDark, 3, 2);
  rect(cr, 2, 19, 28, 3, c.base);
}

}  // namespace

void paint_count_switch(cairo_t* cr, int group, bool running) {
  // The index is not checked, so group must lie in 0..kCountGroups - 1.
  const GroupColours& c = kGroups[group];
  if (running) {
    // Pressed flat and lit.
    art::rounded_rect(cr, 4, 11, 24, 6, 2);
    fill_outlined(cr, c.dark, 1.5);
    switch_base(cr, c);
    clock_icon(cr, 16, 26, 4, kYellow);
    dot(cr, 16, 26, 7, kYellow, 0.25);
  } else {
    art::rounded_rect(cr, 5, 3, 22, 14, 6);
    fill_outlined(cr, c.base, 1.5);
    art::rounded_rect(cr, 8, 5, 10, 3, 1.5);
    set_rgb(cr, c.light);
    cairo_fill(cr);
    switch_base(cr, c);
    clock_icon(cr, 16, 26, 4, kWhite);
  }
}

void paint_timed_block_outline(cairo_t* cr, int group) {
  const GroupColours& c = kGroups[group];
  art::rounded_rect(cr, 2, 2, 28, 28, 4);
  set_rgb(cr, c.base, 0.18);
  cairo_fill_preserve(cr);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  set_rgb(cr, kOutline, 0.8);
  cairo_set_line_width(cr, 3);
  // Both strokes follow the same path and dashes, so the 1.6 px colour lies centred on the 3 px
  // plum and leaves 0.7 px of it on either side.
  cairo_stroke_preserve(cr);
  set_rgb(cr, c.base);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Without this reset the hands and rim of the clock would come out dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  clock_icon(cr, 16, 16, 5, c.light, 0.6);
}

void paint_timed_block(cairo_t* cr, int group, int seconds_left) {
  const GroupColours& c = kGroups[group];
  shaded_box(cr, 0, 0, 32, 32, 4, c.base, c.light, c.dark, 3, 2);
  const std::string digits = std::to_string(seconds_left);
  Lettering style;
  // Two digits need a smaller size and tighter spacing to fit the block.
  style.size = digits.size() == 1 ? 22 : 18;
  style.top = kWhite;
  style.bottom = 0xfff2c0;
  style.outline_width = 4;
  style.shadow_dy = 0;
  style.letter_spacing = digits.size() == 1 ? 0 : -1.5;
  // The baseline sits 0.36 of the size below the middle, which centres the digits by eye: 23.42
  // for size 22 and 21.98 for size 18.
  lettering(cr, digits, 15.5, 15.5 + style.size * 0.36, style);
}

void paint_star_switch(cairo_t* cr, bool running) {
  if (running) {
    dot(cr, 16, 12, 13, kYellow, 0.3);
    art::ellipse(cr, 16, 14, 11, 3.5);
    fill_outlined(cr, kGoldDark, 1.5);
    star_path(cr, 16, 11, 9, 4, 5);
    fill_outlined(cr, kYellow, 1.5);
    for (auto [x, y] : {std::pair{4.0, 5.0}, std::pair{28.0, 4.0}, std::pair{27.0, 15.0}}) {
      star_path(cr, x, y, 3, 0.9, 4);
      set_rgb(cr, kWhite);
      cairo_fill(cr);
    }
  } else {
    // The lower tips reach to about y 19.9, but the base drawn later starts at y 17 and covers
    // them.
    star_path(cr, 16, 11, 11, 4.8, 5);
    fill_outlined(cr, kYellow, 1.5);
    star_path(cr, 14, 8.5, 4, 1.8, 5);
    set_rgb(cr, kWhite, 0.85);
    cairo_fill(cr);
  }
  shaded_box(cr, 0, 17, 32, 15, 2, 0xff6fb4, 0xffb0d8, 0xc83a82, 3, 2);
  for (double x : {6.0, 16.0, 26.0}) dot(cr, x, 24, 1.5, running ? kYellow : 0x8a1f55);
}

}  // namespace scenery
