// Working terrain: toggle blocks and switches, pipes, item and star blocks,
// conveyor belts, ledges, fading platforms, the fire-breakable ice block, and
// the tile-sheet copies of the count and star switches.
#include <cmath>

#include "style.h"
#include "switch_pictures.h"
#include "tiles.h"

namespace scenery::tiles {
namespace {

using art::set_rgb;

void dot(cairo_t* cr, double x, double y, double r, uint32_t rgb, double a = 1) {
  // Fills the whole current path, so no unpainted path may be pending when this is called.
  art::ellipse(cr, x, y, r, r);
  set_rgb(cr, rgb, a);
  cairo_fill(cr);
}

// --- toggle blocks and switches (red = state 0, blue = state 1) -------------

struct ToggleColours {
  uint32_t base, light, dark;
  bool ring;  // red shows a ring, blue a diamond, so they differ without colour too
};
constexpr ToggleColours kToggleRed{kRed, 0xffa8a8, kRedDark, true};
constexpr ToggleColours kToggleBlue{kBlue, 0x9dc0ff, kBlueDark, false};

void toggle_emblem(cairo_t* cr, const ToggleColours& c, double cx, double cy, double r) {
  if (c.ring) {
    art::ellipse(cr, cx, cy, r, r);
  } else {
    cairo_move_to(cr, cx, cy - r * 1.15);
    cairo_line_to(cr, cx + r * 1.15, cy);
    cairo_line_to(cr, cx, cy + r * 1.15);
    cairo_line_to(cr, cx - r * 1.15, cy);
    cairo_close_path(cr);
  }
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  set_rgb(cr, kWhite);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void toggle_block(cairo_t* cr, const ToggleColours& c) {
  shaded_box(cr, 0, 0, 32, 32, 3, c.base, c.light, c.dark, 3, 2);
  art::rounded_rect(cr, 4.5, 4.5, 22, 22, 2);
  set_rgb(cr, c.dark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Centred on 15.5 rather than 16 because the dark bands on the right and bottom make the lit
  // face look shifted up and left.
  toggle_emblem(cr, c, 15.5, 15.5, 5.5);
}

void toggle_switch(cairo_t* cr, const ToggleColours& c) {
  shaded_box(cr, 0, 0, 32, 32, 4, kMetal, kMetalLight, kMetalDark, 3, 2);
  for (double x : {5.0, 26.0}) {
    for (double y : {5.0, 26.0}) dot(cr, x, y, 1.3, kMetalDark);
  }
  art::ellipse(cr, 15.5, 15.5, 10.5, 10.5);
  fill_outlined(cr, c.base, 1.5);
  // This half-clear shade sits lower than the disc, and the gloss after it sits higher, so the
  // button looks domed. The emblem goes on last and stays crisp.
  art::ellipse(cr, 15.5, 17, 9, 8);
  set_rgb(cr, c.dark, 0.5);
  cairo_fill(cr);
  art::ellipse(cr, 12.5, 11, 3.5, 2.2);
  set_rgb(cr, kWhite, 0.75);
  cairo_fill(cr);
  toggle_emblem(cr, c, 15.5, 15.5, 4.5);
}

// --- pipes ----------------------------------------------------------------------

constexpr uint32_t kPipe = 0x43c66b, kPipeLight = 0xa6f5b0, kPipeDark = 0x24884a;

// Fills a pipe section spanning x0..x1 (the 64 px wide pipe as a whole) with
// its lengthwise shading, then outlines it.
void pipe_section(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
  const double w = x1 - x0;
  cairo_save(cr);
  art::rounded_rect(cr, x0, y0, w, y1 - y0, radius);
  cairo_clip(cr);
  rect(cr, x0, y0, w, y1 - y0, kPipe);
  // The bands are fractions of the width, so rim and shaft share the same shading at different
  // sizes. For a shaft from 4 to 60 the wide highlight covers x 10.72..16.32 and the dark side
  // starts at 45.44.
  rect(cr, x0 + w * 0.12, y0, w * 0.1, y1 - y0, kPipeLight);
  rect(cr, x0 + w * 0.26, y0, w * 0.04, y1 - y0, kPipeLight);
  rect(cr, x0 + w * 0.74, y0, w * 0.26, y1 - y0, kPipeDark);
  // Ends the clip before the outline, which is inset by 1 px so that its 2 px line stays inside
  // the section.
  cairo_restore(cr);
  art::rounded_rect(cr, x0 + 1, y0 + 1, w - 2, y1 - y0 - 2, radius);
  stroke_outline(cr, 2);
}

// The upward-open mouth of a two-cell-wide pipe; `half` 0 is the left cell.
void pipe_mouth_up(cairo_t* cr, int half) {
  // Draws the full 64 px pipe and shifts it so that the wanted half falls in the cell; both halves
  // therefore meet exactly. The shift is not undone here, so the caller must clip and restore, as
  // in_box does.
  cairo_translate(cr, -32.0 * half, 0);
  // The shaft runs on to y 40 so that its bottom outline falls outside the cell and joins the next
  // piece without a line. Its top is hidden by the rim, painted second over y 0..14.
  pipe_section(cr, 4, 10, 60, 40, 0);
  pipe_section(cr, 0, 0, 64, 14, 3);
  // The dark opening seen from the side.
  rect(cr, 5, 2, 54, 2, kPipeDark, 0.6);
}

void pipe_shaft(cairo_t* cr, int half) {
  cairo_translate(cr, -32.0 * half, 0);
  // Both ends lie 8 px outside the cell, which keeps their outlines out of sight and lets shafts
  // stack without seams.
  pipe_section(cr, 4, -8, 60, 40, 0);
}

// A 2x2 junction box where pipes meet; `quarter` 0..3 = TL, TR, BL, BR.
void pipe_junction(cairo_t* cr, int quarter) {
  // Works like the pipe halves in two directions: quarter 3 moves the 64x64 box by (-32, -32) and
  // shows its lower right part.
  cairo_translate(cr, -32.0 * (quarter % 2), -32.0 * (quarter / 2));
  shaded_box(cr, 0, 0, 64, 64, 8, kPipe, kPipeLight, kPipeDark, 5, 2);
  art::rounded_rect(cr, 10, 10, 44, 44, 6);
  set_rgb(cr, kPipeDark, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x : {7.0, 57.0}) {
    for (double y : {7.0, 57.0}) {
      art::ellipse(cr, x, y, 2.5, 2.5);
      fill_outlined(cr, kPipeLight, 1.2);
    }
  }
}

// Paints a vertical pipe piece turned on its side: the transpose maps
// "opening up, left cell" to "opening left, upper cell" and keeps the light
// side towards the top.
void transposed(cairo_t* cr, const std::function<void(cairo_t*)>& paint) {
  cairo_matrix_t m;
  // Swaps x and y, so (10, 0) lands on (0, 10). This is a mirroring, not a turn; a quarter turn to
  // the left would bring the light side to the bottom.
  cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0);
  cairo_transform(cr, &m);
  paint(cr);
}

void flipped_vertically(cairo_t* cr, const std::function<void(cairo_t*)>& paint) {
  // The order matters: translating first makes y become 32 - y, which stays in the cell. Scaling
  // first would give -(y + 32) and put the picture above it.
  cairo_translate(cr, 0, 32);
  cairo_scale(cr, 1, -1);
  paint(cr);
}

// --- hard blocks -------------------------------------------------------------------

void steel_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 2, 0x7f93b0, 0xc2d2e8, 0x4f5f7c, 4, 2);
  for (double x : {7.0, 24.0}) {
    for (double y : {7.0, 24.0}) {
      art::ellipse(cr, x, y, 2.5, 2.5);
      fill_outlined(cr, 0xd6e2f2, 1.2);
    }
  }
}

void girder(cairo_t* cr) {
  rect(cr, 0, 2, 32, 28, 0xe8584a);
  rect(cr, 0, 2, 32, 5, 0xff9a84);
  rect(cr, 0, 25, 32, 5, 0xb03a30);
  // The brace meets both side edges at y 25, so a row of girders shows one unbroken zigzag. For
  // the same reason there is no outline on the left or right.
  cairo_move_to(cr, 0, 25);
  cairo_line_to(cr, 16, 7);
  cairo_line_to(cr, 32, 25);
  set_rgb(cr, 0xb03a30);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double x : {4.0, 28.0}) dot(cr, x, 16, 1.8, kOutline);
  rect(cr, 0, 1, 32, 2, kOutline);
  rect(cr, 0, 29, 32, 2, kOutline);
}

void stone_hard_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 2, kStone, kStoneLight, kStoneDark, 5, 2);
  // Four separate lines run from the corners to the inner square at 10..22 and are stroked as one
  // path, giving the look of a bevel.
  cairo_move_to(cr, 5, 5);
  cairo_line_to(cr, 10, 10);
  cairo_move_to(cr, 27, 5);
  cairo_line_to(cr, 22, 10);
  cairo_move_to(cr, 5, 27);
  cairo_line_to(cr, 10, 22);
  cairo_move_to(cr, 27, 27);
  cairo_line_to(cr, 22, 22);
  set_rgb(cr, kStoneDark, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 10, 10, 12, 12);
  set_rgb(cr, kStoneLight, 0.6);
  cairo_fill(cr);
}

void dark_brick(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, 0x4c3a5c);
  for (int row = 0; row < 4; ++row) {
    const double off = (row % 2) ? 8 : 0;
    // Starts one brick to the left because odd rows are shifted by 8: their bricks begin at -8, 8
    // and 24, and the cell's clip cuts the outer two. Each brick is 14 px in a 16 px step, which
    // leaves 2 px of mortar.
    for (int i = -1; i < 3; ++i) {
      const double x = off + i * 16;
      art::rounded_rect(cr, x + 1, row * 8 + 1, 14, 6, 1);
      set_rgb(cr, 0x7a5f8e);
      cairo_fill(cr);
      rect(cr, x + 2, row * 8 + 1.5, 12, 1.3, 0xa388b5);
    }
  }
  cairo_rectangle(cr, 1, 1, 30, 30);
  stroke_outline(cr, 2);
}

// --- item, star and used blocks ---------------------------------------------------

void rivets(cairo_t* cr, uint32_t rgb) {
  for (double x : {5.0, 26.0}) {
    for (double y : {5.0, 26.0}) dot(cr, x, y, 1.5, rgb);
  }
}

void item_block_base(cairo_t* cr) {
  // Shared ground of the four item blocks; the icons painted afterwards are sized for the pale
  // disc, which spans 6..25 both ways.
  shaded_box(cr, 0, 0, 32, 32, 3, 0xffb72b, 0xffe38a, 0xd9791a, 3, 2);
  rivets(cr, 0xa8561a);
  art::ellipse(cr, 15.5, 15.5, 9.5, 9.5);
  set_rgb(cr, 0xfff3c8);
  cairo_fill_preserve(cr);
  stroke_outline(cr, 1.5);
}

void icon_fire(cairo_t* cr) {
  cairo_move_to(cr, 15.5, 7.5);
  cairo_curve_to(cr, 20, 12, 23, 15, 21.5, 19);
  cairo_curve_to(cr, 20.5, 22.5, 18, 24, 15.5, 24);
  cairo_curve_to(cr, 12, 24, 9.5, 22, 9.5, 18.5);
  cairo_curve_to(cr, 9.5, 15, 12, 14, 12.5, 11);
  cairo_curve_to(cr, 14, 12.5, 14.5, 13.5, 14.2, 15);
  // Returns to the starting tip, so the flame is a closed shape before it is filled and outlined.
  cairo_curve_to(cr, 16, 13, 16.5, 10.5, 15.5, 7.5);
  cairo_close_path(cr);
  fill_outlined(cr, 0xff5a2a, 1.3);
  art::ellipse(cr, 15.5, 20, 3, 3.5);
  set_rgb(cr, kYellow);
  cairo_fill(cr);
}

void icon_jump(cairo_t* cr) {
  // The lower chevron is painted second and so overlaps the upper one; the plum edge around it
  // keeps the two apart.
  for (double y : {16.0, 22.0}) {
    cairo_move_to(cr, 9, y + 2);
    cairo_line_to(cr, 15.5, y - 5);
    cairo_line_to(cr, 22, y + 2);
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_rgb(cr, 0x3ccf5a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void icon_suit(cairo_t* cr) {  // a round diving helmet
  art::ellipse(cr, 15.5, 15.5, 7.5, 7.5);
  fill_outlined(cr, 0xc8d4e6, 1.3);
  art::ellipse(cr, 15.5, 15, 4.5, 4);
  fill_outlined(cr, 0x5ec8ff, 1.2);
  art::ellipse(cr, 14, 13.8, 1.6, 1.1);
  set_rgb(cr, kWhite);
  cairo_fill(cr);
  // The collar starts at y 21.5, above the helmet's lowest point at 23, and covers its bottom
  // edge.
  rect(cr, 10, 21.5, 11, 2.5, 0x7f8aa0);
}

void icon_barrier(cairo_t* cr) {  // a shining ring
  art::ellipse(cr, 15.5, 15.5, 6.5, 6.5);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  set_rgb(cr, kCyan);
  cairo_set_line_width(cr, 2.8);
  cairo_stroke(cr);
  star_path(cr, 21, 10, 3.5, 1.2, 4);
  set_rgb(cr, kWhite);
  cairo_fill_preserve(cr);
  stroke_outline(cr, 0.8);
}

void star_block(cairo_t* cr, int extra_stars) {
  shaded_box(cr, 0, 0, 32, 32, 3, 0x4fb6ff, 0xa8e2ff, 0x2a78d8, 3, 2);
  rivets(cr, 0x1f5fb0);
  star_path(cr, 15.5, 16.5, 10.5, 4.5);
  fill_outlined(cr, kYellow, 1.5);
  star_path(cr, 14, 14.5, 4, 1.8);
  set_rgb(cr, kWhite, 0.85);
  cairo_fill(cr);
  // Editor hint only: the game draws every visible star block like code 106.
  for (int i = 0; i < extra_stars; ++i) {
    star_path(cr, 26 - i * 5, 27, 2.5, 1.1);
    fill_outlined(cr, kYellow, 0.8);
  }
}

// Invisible star blocks draw nothing in the game; the sheet shows a dashed
// outline so a map editor can see where they are.
void hidden_star_block(cairo_t* cr, int extra_stars) {
  art::rounded_rect(cr, 2, 2, 28, 28, 3);
  const double dash[] = {3, 3};
  cairo_set_dash(cr, dash, 2, 0);
  set_rgb(cr, 0x4fb6ff);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Back to solid lines, since the context keeps the dash pattern for later strokes.
  cairo_set_dash(cr, nullptr, 0, 0);
  star_path(cr, 15.5, 16, 6, 2.6);
  set_rgb(cr, kYellow, 0.6);
  cairo_fill(cr);
  for (int i = 0; i < extra_stars; ++i) {
    star_path(cr, 26 - i * 5, 27, 2.5, 1.1);
    set_rgb(cr, kYellow, 0.6);
    cairo_fill(cr);
  }
}

void used_block(cairo_t* cr) {
  shaded_box(cr, 0, 0, 32, 32, 3, 0xa8755a, 0xc99a7c, 0x7a4e3c, 3, 2);
  rivets(cr, 0x5e3a2c);
  art::rounded_rect(cr, 8, 8, 15, 15, 2);
  set_rgb(cr, 0x7a4e3c, 0.6);
  cairo_fill(cr);
}

// --- conveyor belts -------------------------------------------------------------------

void conveyor(cairo_t* cr, bool to_right, int speed) {
  // Speed is 1, 2 or 3, shown by both the colour and the number of chevrons; anything other than 1
  // or 2 gets the red.
  const uint32_t arrow = speed == 1 ? 0x6df07a : speed == 2 ? kYellow : 0xff6a5a;
  // Treads top and bottom, frame between.
  rect(cr, 0, 0, 32, 32, 0x4a4560);
  // The tread step of 8 divides the cell width, so the pattern runs on from one belt cell to the
  // next.
  for (double x = 0; x < 32; x += 8) {
    rect(cr, x + 1, 2, 5, 3, 0x8a84a8);
    rect(cr, x + 1, 27, 5, 3, 0x8a84a8);
  }
  rect(cr, 0, 7, 32, 18, 0xb7c2d8);
  rect(cr, 0, 7, 32, 2.5, 0xe4ebf6);
  rect(cr, 0, 22.5, 32, 2.5, 0x7d88a3);
  for (double x : {7.5, 24.5}) {
    art::ellipse(cr, x, 16, 5.5, 5.5);
    fill_outlined(cr, 0x9aa5c0, 1.2);
    dot(cr, x, 16, 1.5, kOutline);
  }
  // Chevrons, one to three by speed.
  cairo_save(cr);
  if (!to_right) {
    // Turns x into 32 - x, so one set of right-pointing chevrons serves both directions. The frame
    // and rollers are already painted and are not affected.
    cairo_translate(cr, 32, 0);
    cairo_scale(cr, -1, 1);
  }
  const double spacing = 6.5;
  // Keeps the group centred on x 16: one chevron sits at 16, two at 12.75 and 19.25, three at 9.5,
  // 16 and 22.5.
  const double first = 16 - (speed - 1) * spacing / 2;
  for (int i = 0; i < speed; ++i) {
    const double x = first + i * spacing;
    cairo_move_to(cr, x - 3, 11);
    cairo_line_to(cr, x + 2.5, 16);
    cairo_line_to(cr, x - 3, 21);
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_rgb(cr, arrow);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  rect(cr, 0, 0, 32, 2, kOutline);
  rect(cr, 0, 30, 32, 2, kOutline);
}

// --- platforms that can only be landed on ---------------------------------------------

void scaffold(cairo_t* cr) {  // drawn behind the player
  // Posts come first, then the crossed braces, and the plank last so that it covers their upper
  // ends.
  for (double x : {3.0, 25.0}) rect(cr, x, 8, 4, 24, kWoodDark);
  cairo_move_to(cr, 5, 10);
  cairo_line_to(cr, 27, 30);
  cairo_move_to(cr, 27, 10);
  cairo_line_to(cr, 5, 30);
  set_rgb(cr, kWood);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  art::rounded_rect(cr, 1, 1, 30, 8, 2);
  fill_outlined(cr, kWoodLight, 1.5);
  rect(cr, 3, 2.5, 26, 1.5, 0xf2c48e);
}

// Cloud ledge pieces: 0 left end, 1 middle, 2 right end. The puffs repeat
// every cell, so any number of middles join seamlessly between the ends.
void cloud_ledge(cairo_t* cr, int piece) {
  // An open side runs far past the cell so that its rounded end is never seen; a closed side stops
  // 2 px inside. The middle piece is open on both sides.
  const double x0 = piece == 0 ? 2 : -64, x1 = piece == 2 ? 30 : 96;
  // Puffs per cell: x, y, radius; the top ones make the walking surface.
  const double puffs[][3] = {{9, 9.5, 8}, {23.5, 10.5, 6.5}, {0, 19, 5}, {15, 19.5, 6}};
  const auto shape = [&] {
    art::rounded_rect(cr, x0, 6, x1 - x0, 15, 7.5);
    // Puffs of the neighbouring cells are included because some cross the border: the one at x 0
    // shows its right half here and its left half in the cell before.
    for (double cell = -64; cell <= 64; cell += 32) {
      for (const auto& p : puffs) {
        const double x = cell + p[0];
        // Drops puffs with a centre less than 4 px from a closed end. On the left piece, where x0
        // is 2, the puff at 0 goes and the one at 9 stays.
        if (x - 4 >= x0 && x + 4 <= x1) art::ellipse(cr, x, p[1], p[2], p[2] * 0.9);
      }
    }
  };
  // The stroke draws an edge around each puff, inner ones included. Filling the same shape
  // afterwards covers those and leaves the outer 1.5 px as one cloud edge. The shape is built
  // again each time because stroke, fill and clip use up the path.
  shape();
  stroke_outline(cr, 3);
  shape();
  set_rgb(cr, kCloud);
  cairo_fill(cr);
  cairo_save(cr);
  shape();
  cairo_clip(cr);
  // Both shade bands are plain strips across the cell; the clip gives them the cloud's underside.
  rect(cr, -1, 17, 34, 3, kCloudShade);
  rect(cr, -1, 20, 34, 6, kCloudDark, 0.45);
  cairo_restore(cr);
  for (double cell = -64; cell <= 64; cell += 32) {
    const double x = cell + 7;
    if (x - 4 >= x0 && x + 4 <= x1) {
      art::ellipse(cr, x, 6, 3, 1.8);
      set_rgb(cr, 0xeef4ff);
      cairo_fill(cr);
    }
  }
}

// Glassy crystal ledges that fade in and out.
void crystal_ledge(cairo_t* cr, int piece, uint32_t base, uint32_t light, uint32_t dark) {
  // As in cloud_ledge, an open side reaches 10 px past the cell and hides its rounded end, while a
  // closed one keeps a 1 px margin.
  const double x0 = piece == 0 ? 1 : -10, x1 = piece == 2 ? 31 : 42;
  art::rounded_rect(cr, x0, 1, x1 - x0, 12, 5);
  fill_outlined(cr, base, 1.5);
  // Limits the strip to the cell and insets it at the ends: x 4..29 on a left piece, 0..29 on a
  // middle one and 0..28 on a right one. The dark strip below does the same with an inset of 2.
  rect(cr, std::max(x0 + 3, 0.0), 3, std::min(x1, 32.0) - std::max(x0 + 3, 0.0) - 3, 2.5, light);
  rect(cr, std::max(x0 + 2, 0.0), 9, std::min(x1, 32.0) - std::max(x0 + 2, 0.0) - 2, 2, dark, 0.8);
  for (double x : {8.0, 24.0}) {
    star_path(cr, x, 7, 2.5, 0.9, 4);
    set_rgb(cr, kWhite);
    cairo_fill(cr);
  }
}

void ice_block(cairo_t* cr) {  // drawn half transparent; a fireball melts it
  shaded_box(cr, 0, 0, 32, 32, 4, 0x7ee4ff, 0xe6fbff, 0x2f9fd8, 4, 2);
  cairo_move_to(cr, 20, 4);
  cairo_line_to(cr, 16, 12);
  cairo_line_to(cr, 21, 16);
  cairo_line_to(cr, 17, 26);
  // A side crack branches off at the main crack's second bend; both are stroked together.
  cairo_move_to(cr, 21, 16);
  cairo_line_to(cr, 27, 19);
  set_rgb(cr, 0x2f7fb8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 6, 8);
  cairo_line_to(cr, 10, 5);
  cairo_move_to(cr, 6, 13);
  cairo_line_to(cr, 13, 7);
  set_rgb(cr, kWhite);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void add_device_tiles(TileTable& t) {
  t[2] = [](cairo_t* cr) { toggle_block(cr, kToggleRed); };
  t[3] = [](cairo_t* cr) { toggle_block(cr, kToggleBlue); };

  // Pipe mouths: 72/73 open upward (left, right cell), 74/75 downward,
  // 76/77 to the left (upper, lower cell), 78/79 to the right.
  for (int half = 0; half < 2; ++half) {
    // The painters outlive this loop inside the table, so half, and the painters built on one
    // another, are captured by value.
    const auto up = [half](cairo_t* cr) { pipe_mouth_up(cr, half); };
    const auto down = [up](cairo_t* cr) { flipped_vertically(cr, up); };
    t[72 + half] = up;
    t[74 + half] = down;
    t[76 + half] = [up](cairo_t* cr) { transposed(cr, up); };
    // The flip acts on the drawing first and the swap of axes second, so the mouth goes from top
    // to bottom and then to the right: (x, y) ends at (32 - y, x).
    t[78 + half] = [down](cairo_t* cr) { transposed(cr, down); };
    const auto shaft = [half](cairo_t* cr) { pipe_shaft(cr, half); };
    t[80 + half] = shaft;
    t[82 + half] = [shaft](cairo_t* cr) { transposed(cr, shaft); };
  }
  for (int q = 0; q < 4; ++q) t[84 + q] = [q](cairo_t* cr) { pipe_junction(cr, q); };
  t[88] = steel_block;
  t[89] = stone_hard_block;
  t[90] = girder;
  t[91] = dark_brick;

  const std::function<void(cairo_t*)> icons[] = {icon_fire, icon_jump, icon_suit, icon_barrier};
  for (int i = 0; i < 4; ++i) {
    // Copies the icon, because the array is local and gone by the time the sheet is painted. The
    // array's order sets the codes: 92 fire, 93 jump, 94 suit, 95 barrier.
    t[92 + i] = [icon = icons[i]](cairo_t* cr) {
      item_block_base(cr);
      icon(cr);
    };
  }
  // Belts in pairs (left, right) at three speeds.
  for (int i = 0; i < 6; ++i) {
    // Even i runs left, and each pair is one speed faster: code 99 has i = 3, so it runs right at
    // speed 2.
    t[96 + i] = [i](cairo_t* cr) { conveyor(cr, i % 2 == 1, i / 2 + 1); };
  }
  t[102] = [](cairo_t* cr) { toggle_switch(cr, kToggleRed); };
  t[103] = [](cairo_t* cr) { toggle_switch(cr, kToggleBlue); };
  t[104] = used_block;
  t[105] = scaffold;
  // The number of small stars is the offset from the first code, so 106 and 109 show none, and 108
  // and 111 show two.
  for (int i = 0; i < 3; ++i) {
    t[106 + i] = [i](cairo_t* cr) { star_block(cr, i); };
    t[109 + i] = [i](cairo_t* cr) { hidden_star_block(cr, i); };
  }
  // Fits exactly three groups: a fourth would put its switch on 115, the first outline, and its
  // outline on 118, the star switch.
  for (int g = 0; g < kCountGroups; ++g) {
    t[112 + g] = [g](cairo_t* cr) { paint_count_switch(cr, g, false); };
    t[115 + g] = [g](cairo_t* cr) { paint_timed_block_outline(cr, g); };
  }
  t[118] = [](cairo_t* cr) { paint_star_switch(cr, false); };
  // Each ledge takes three codes in the order left end, middle, right end: clouds from 122, then
  // the two crystal colours from 125 and 128.
  for (int p = 0; p < 3; ++p) {
    t[122 + p] = [p](cairo_t* cr) { cloud_ledge(cr, p); };
    t[125 + p] = [p](cairo_t* cr) { crystal_ledge(cr, p, 0x5fe8d8, 0xc8fff6, 0x2aa89c); };
    t[128 + p] = [p](cairo_t* cr) { crystal_ledge(cr, p, 0xff8fd8, 0xffd0f0, 0xc84aa0); };
  }
  t[131] = ice_block;
}

}  // namespace scenery::tiles
