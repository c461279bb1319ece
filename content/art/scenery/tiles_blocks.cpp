// Plain solid blocks that belong to no ground set: crates, the spring block,
// athletic blocks, mossy stone, logs, hedges, candy.
#include <cmath>

#include "style.h"
#include "tiles.h"

namespace scenery::tiles {
namespace {

using art::set_rgb;

void line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double w) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set_rgb(cr, rgb);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void wood_crate(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 2, kWood, kWoodLight, kWoodDark, 3, 2);
  // The seams come first, then the diagonal brace, then the frame, so that each layer covers the
  // line ends of the one before.
  for (double y : {10.5, 20.5}) line(cr, 3, y, 29, y, kWoodDark, 1.2);
  cairo_move_to(cr, 5, 27);
  cairo_line_to(cr, 27, 5);
  set_rgb(cr, kWoodLight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_rectangle(cr, 4.5, 4.5, 23, 23);
  set_rgb(cr, kWoodDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double x : {6.0, 26.0}) {
    for (double y : {6.0, 26.0}) {
      art::ellipse(cr, x, y, 1.2, 1.2);
      set_rgb(cr, kOutline);
      cairo_fill(cr);
    }
  }
}

// A block with a red bounce pad on top: standing on it is where a spring
// launches the player.
void spring_block(cairo_t* cr) {
  // The box starts at y 12, leaving the space above it for the coil and the pad.
  shaded_box(cr, 0, 12, 32, 20, 2, kMetal, kMetalLight, kMetalDark, 3, 2);
  // Coil.
  for (int i = 0; i < 3; ++i) {
    const double y = 10 + i * 1.2;
    // The three rings, at y 10, 11.2 and 12.4, gather in one path and are stroked together after
    // the loop. The pad, painted later over y 2..10, hides their upper parts.
    art::ellipse(cr, 16, y, 9, 2);
  }
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  art::rounded_rect(cr, 3, 2, 26, 8, 4);
  fill_outlined(cr, kRed, 1.5);
  rect(cr, 7, 3.5, 14, 2, 0xffb0b0);
  // Up arrow on the block face.
  cairo_move_to(cr, 16, 16);
  cairo_line_to(cr, 22, 23);
  cairo_line_to(cr, 18.5, 23);
  cairo_line_to(cr, 18.5, 28);
  cairo_line_to(cr, 13.5, 28);
  cairo_line_to(cr, 13.5, 23);
  cairo_line_to(cr, 10, 23);
  cairo_close_path(cr);
  fill_outlined(cr, kYellow, 1.2);
}

void checker_block(cairo_t* cr) {
  // The outline is 0 here because the red squares reach the cell's edges and would cover it; it is
  // stroked at the end instead. White squares are simply the box showing through.
  shaded_box(cr, 0, 0, 32, 32, 3, kWhite, kWhite, 0xd8d8e8, 3, 0);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if ((i + j) % 2 == 0) rect(cr, i * 8, j * 8, 8, 8, kRed);
    }
  }
  rect(cr, 0, 0, 32, 2, kWhite, 0.5);
  rect(cr, 0, 29, 32, 3, kOutline, 0.25);
  art::rounded_rect(cr, 1, 1, 30, 30, 2);
  stroke_outline(cr, 2);
}

void striped_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 3, kBlue, 0x8ab4ff, kBlueDark, 3, 0);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 32, 32);
  cairo_clip(cr);
  // Each stripe is 6 px wide and moves 32 px right over the 32 px height, so it leans at 45
  // degrees. Starting at -32 puts the first stripe's top at x 0..6, which fills the upper left
  // corner; the last one starts at 28 and the clip trims it.
  for (double x = -32; x < 40; x += 12) {
    cairo_move_to(cr, x, 32);
    cairo_line_to(cr, x + 6, 32);
    cairo_line_to(cr, x + 38, 0);
    cairo_line_to(cr, x + 32, 0);
    cairo_close_path(cr);
  }
  set_rgb(cr, kYellow);
  // One fill paints all the stripes gathered by the loop. The restore after it drops the clip
  // before the outline is drawn.
  cairo_fill(cr);
  cairo_restore(cr);
  art::rounded_rect(cr, 1, 1, 30, 30, 2);
  stroke_outline(cr, 2);
}

void mossy_stone(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 3, kStone, kStoneLight, kStoneDark, 3, 2);
  // Moss creeping over the top and down one side.
  cairo_move_to(cr, 1, 1);
  cairo_line_to(cr, 31, 1);
  cairo_line_to(cr, 31, 7);
  cairo_curve_to(cr, 26, 11, 22, 6, 18, 9);
  cairo_curve_to(cr, 14, 12, 10, 8, 7, 12);
  cairo_curve_to(cr, 6, 17, 8, 20, 5, 24);
  // Follows the left edge back up, so the moss hangs down that side to y 24 while the right side
  // ends at y 7.
  cairo_line_to(cr, 1, 24);
  cairo_close_path(cr);
  art::set_rgb(cr, kGrass);
  cairo_fill_preserve(cr);
  set_rgb(cr, kGrassDark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  rect(cr, 3, 3, 26, 2, kGrassLight);
  // Moss and its dark edge have painted over the box's own outline, so the outline is drawn again
  // on the same line, 1 px inside the cell.
  art::rounded_rect(cr, 1, 1, 30, 30, 2);
  stroke_outline(cr, 2);
  art::ellipse(cr, 20, 21, 3, 2);
  set_rgb(cr, kStoneDark, 0.6);
  cairo_fill(cr);
}

void log_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 10, kWood, kWoodLight, kWoodDark, 3, 2);
  art::ellipse(cr, 15.5, 15.5, 10, 10);
  set_rgb(cr, 0xf2c78a);
  cairo_fill(cr);
  // The rings share the centre of the pale cut face, whose radius of 10 leaves a margin outside
  // the largest ring.
  for (double r : {8.0, 5.0, 2.0}) {
    art::ellipse(cr, 15.5, 15.5, r, r);
    set_rgb(cr, kWoodDark, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void hedge_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 6, kGrass, kGrassLight, kGrassDark, 3, 2);
  const double leaves[][2] = {{8, 8}, {20, 7}, {13, 17}, {24, 19}, {7, 24}, {19, 26}};
  for (const auto& l : leaves) {
    art::ellipse(cr, l[0], l[1], 3.5, 2.5);
    set_rgb(cr, kGrassDark, 0.7);
    cairo_fill(cr);
    // The light spot sits 0.8 px up and left of its leaf, in keeping with the light on the top and
    // left of shaded_box.
    art::ellipse(cr, l[0] - 0.8, l[1] - 0.8, 2, 1.3);
    set_rgb(cr, kGrassLight);
    cairo_fill(cr);
  }
}

void candy_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 5, 0xff9ccc, 0xffd0e8, 0xe0609e, 3, 2);
  cairo_save(cr);
  art::rounded_rect(cr, 4, 4, 24, 24, 4);
  cairo_clip(cr);
  // Same slant as in striped_block, but the clip is 4 px inside the block. At y 4 a stripe has
  // moved 28 px right, so the one starting at -24 begins exactly in the clip's corner at x 4.
  for (double x = -24; x < 40; x += 9) {
    cairo_move_to(cr, x, 32);
    cairo_line_to(cr, x + 4, 32);
    cairo_line_to(cr, x + 36, 0);
    cairo_line_to(cr, x + 32, 0);
    cairo_close_path(cr);
  }
  set_rgb(cr, kWhite, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the restore so that the frame is not clipped and covers the cut ends of the
  // stripes.
  art::rounded_rect(cr, 4.5, 4.5, 23, 23, 4);
  set_rgb(cr, 0xe0609e);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void riveted_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 2, 0x8c8aa3, 0xbdbbd3, 0x5e5c78, 4, 2);
  for (double x : {7.0, 24.0}) {
    for (double y : {7.0, 24.0}) {
      art::ellipse(cr, x, y, 2.2, 2.2);
      fill_outlined(cr, 0xd8d6ea, 1);
    }
  }
}

}  // namespace

void add_plain_blocks(TileTable& t) {
  // The index is the terrain code and so also fixes the cell in the sheet. A code also set by
  // another family would be overwritten by whichever is added later, and tile_sheet.cpp adds this
  // family last.
  t[119] = wood_crate;
  t[121] = spring_block;
  t[140] = checker_block;
  t[141] = striped_block;
  t[142] = mossy_stone;
  t[143] = log_block;
  t[160] = hedge_block;
  t[162] = candy_block;
  t[163] = riveted_block;
}

}  // namespace scenery::tiles
