// Scenery drawn behind the player, with no collision: meadow plants, fences,
// trees, clouds, lamps, sea life, crystals, spooky props and space props.
// Several-cell pieces are painted whole in a wider space and cut per cell.
#include <cmath>
#include <string>

#include "style.h"
#include "tiles.h"

namespace scenery::tiles {
namespace {

using art::set_rgb;

void dot(cairo_t* cr, double x, double y, double r, uint32_t rgb, double a = 1) {
  art::ellipse(cr, x, y, r, r);
  set_rgb(cr, rgb, a);
  cairo_fill(cr);
}

// Strokes the current path as an outline, then fills it: overlapping pieces
// painted this way merge into one outlined shape.
void outlined_union(cairo_t* cr, const std::function<void()>& path, uint32_t fill,
                    double width = 3) {
  // The callback has to build the same path twice, since the stroke uses it up. The stroke is
  // centred on the edges, and the fill then hides its inner half together with the lines where
  // pieces cross: a width of 3 leaves 1.5 px showing around the union.
  path();
  stroke_outline(cr, width);
  path();
  set_rgb(cr, fill);
  cairo_fill(cr);
}

// --- meadow -------------------------------------------------------------------

void bush(cairo_t* cr, int cell) {  // three cells wide
  // Moves the wanted third into view: for cell 1, x 32 to 64 of the whole bush land on 0 to 32.
  // The shift is not undone here, so each call needs a context whose transform may change.
  cairo_translate(cr, -32.0 * cell, 0);
  const double lobes[][3] = {{14, 22, 11}, {32, 15, 13}, {50, 19, 12}, {66, 13, 13}, {83, 21, 11}};
  outlined_union(cr, [&] {
    for (const auto& l : lobes) art::ellipse(cr, l[0], l[1], l[2], l[2]);
    // This block closes the gaps under the lobes. It runs down to y 36, past the cell's bottom, so
    // no outline shows where the bush meets the ground.
    cairo_rectangle(cr, 4, 22, 88, 14);
  }, kGrass);
  // A lobe is centre and radius, and its highlight scales with it: {14, 22, 11} gets a spot at
  // (10.7, 18.15) with radius 4.4.
  for (const auto& l : lobes) dot(cr, l[0] - l[2] * 0.3, l[1] - l[2] * 0.35, l[2] * 0.4, kGrassLight);
  rect(cr, 4, 27, 88, 5, kGrassDark, 0.5);
}

void small_bush(cairo_t* cr) {
  outlined_union(cr, [&] {
    art::ellipse(cr, 10, 24, 8, 8);
    art::ellipse(cr, 19, 19, 10, 10);
    art::ellipse(cr, 25, 25, 6.5, 6.5);
    cairo_rectangle(cr, 3, 26, 28, 8);
  }, kGrass);
  dot(cr, 16, 15, 3.5, kGrassLight);
  dot(cr, 8, 21, 2.5, kGrassLight);
}

void flowers(cairo_t* cr, uint32_t petal, uint32_t centre) {
  const double stems[][3] = {{7, 18, -2}, {17, 12, 1}, {26, 20, 2}};
  for (const auto& s : stems) {
    cairo_move_to(cr, s[0], 32);
    quad_to(cr, s[0] + s[2], 26, s[0] + s[2], s[1]);
    set_rgb(cr, kGrassDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (const auto& s : stems) {
    const double cx = s[0] + s[2], cy = s[1];
    for (int i = 0; i < 5; ++i) {
      // The first petal points straight up and the others follow every 72 degrees.
      const double a = i * 2 * M_PI / 5 - M_PI / 2;
      art::ellipse(cr, cx + 3.2 * std::cos(a), cy + 3.2 * std::sin(a), 2.6, 2.6);
    }
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 2);
    // The outline goes under the fill, which then hides its inner half and the lines between the
    // overlapping petals.
    cairo_stroke_preserve(cr);
    set_rgb(cr, petal);
    cairo_fill(cr);
    art::ellipse(cr, cx, cy, 2, 2);
    fill_outlined(cr, centre, 1);
  }
  // Leaves at the foot.
  for (double x : {10.0, 22.0}) {
    art::ellipse(cr, x, 29, 4, 2);
    fill_outlined(cr, kGrass, 1.2);
  }
}

void fence(cairo_t* cr, int piece) {  // 0 left end, 1 middle, 2 right end
  // At an end piece the rails stop flush with the outer side of the post, which covers x 12 to 20.
  // At an open side they overshoot the cell by 2 px, so their outlined ends do not show and the
  // next piece carries on.
  const double rail_x0 = piece == 0 ? 12 : -2, rail_x1 = piece == 2 ? 20 : 34;
  for (double y : {13.0, 22.0}) {
    art::rounded_rect(cr, rail_x0, y, rail_x1 - rail_x0, 4, 1);
    fill_outlined(cr, kWoodLight, 1.3);
  }
  art::rounded_rect(cr, 12, 7, 8, 25, 2);
  fill_outlined(cr, kWood, 1.5);
  rect(cr, 13.5, 9, 2, 22, kWoodLight);
}

void signpost(cairo_t* cr) {
  art::rounded_rect(cr, 14, 14, 4, 18, 1);
  fill_outlined(cr, kWood, 1.3);
  cairo_move_to(cr, 4, 5);
  cairo_line_to(cr, 23, 5);
  cairo_line_to(cr, 29, 11);
  cairo_line_to(cr, 23, 17);
  cairo_line_to(cr, 4, 17);
  cairo_close_path(cr);
  fill_outlined(cr, kWoodLight, 1.5);
  rect(cr, 7, 8, 13, 1.5, kWoodDark, 0.6);
  rect(cr, 7, 12, 10, 1.5, kWoodDark, 0.6);
}

void tree(cairo_t* cr, int cell) {  // one cell wide, three tall: top, middle, trunk
  // Works like the bush but downwards: cell 2 brings y 64 to 96 into view.
  cairo_translate(cr, 0, -32.0 * cell);
  cairo_move_to(cr, 12, 96);
  cairo_line_to(cr, 13, 48);
  cairo_line_to(cr, 19, 48);
  cairo_line_to(cr, 20, 96);
  cairo_close_path(cr);
  fill_outlined(cr, kWood, 2);
  rect(cr, 14, 50, 2, 44, kWoodLight);
  // Roots.
  for (double s : {-1.0, 1.0}) {
    // s mirrors the root around the trunk: for 1 it runs from (19, 90) to (26, 96).
    cairo_move_to(cr, 16 + 3 * s, 90);
    quad_to(cr, 16 + 7 * s, 95, 16 + 10 * s, 96);
    cairo_line_to(cr, 16 + 3 * s, 96);
    cairo_close_path(cr);
    fill_outlined(cr, kWood, 1.5);
  }
  // The crown comes after the trunk to hide its top, which starts at 48 while the big lobe reaches
  // down to 57. That lobe spans x 1.5 to 30.5, and with 1.5 px of outline it fills the one-cell
  // width exactly, so a wider one would be cut.
  outlined_union(cr, [&] {
    art::ellipse(cr, 16, 30, 14.5, 27);
    art::ellipse(cr, 9, 40, 7, 9);
    art::ellipse(cr, 23, 38, 7.5, 10);
  }, kGrass);
  art::ellipse(cr, 11, 20, 5, 10);
  set_rgb(cr, kGrassLight);
  cairo_fill(cr);
  art::ellipse(cr, 21, 44, 6, 8);
  set_rgb(cr, kGrassDark, 0.6);
  cairo_fill(cr);
}

// --- sky ------------------------------------------------------------------------

void cloud(cairo_t* cr, int cell) {  // three cells wide
  cairo_translate(cr, -32.0 * cell, 0);
  const double lobes[][3] = {{14, 21, 9}, {30, 16, 11}, {48, 13, 11.5}, {66, 16, 10.5}, {82, 21, 9}};
  outlined_union(cr, [&] {
    for (const auto& l : lobes) art::ellipse(cr, l[0], l[1], l[2], l[2]);
    art::rounded_rect(cr, 6, 14, 84, 15, 7);
  }, kCloud);
  art::rounded_rect(cr, 10, 21, 76, 6, 3);
  set_rgb(cr, kCloudShade);
  cairo_fill(cr);
}

void small_cloud(cairo_t* cr) {
  outlined_union(cr, [&] {
    art::ellipse(cr, 11, 17, 7, 7);
    art::ellipse(cr, 19, 13, 8, 8);
    art::rounded_rect(cr, 4, 15, 24, 10, 5);
  }, kCloud);
  rect(cr, 7, 20, 18, 3, kCloudShade);
}

// --- lamps ------------------------------------------------------------------------

void lamp_head(cairo_t* cr) {
  // Two translucent discs make the glow stronger towards the middle: where both lie, the coverage
  // is 1 - 0.75 * 0.7 = 0.475.
  dot(cr, 16, 14, 13, kYellow, 0.25);
  dot(cr, 16, 14, 9, kYellow, 0.3);
  rect(cr, 14, 26, 4, 6, 0x3a3550);
  cairo_move_to(cr, 9, 8);
  cairo_line_to(cr, 23, 8);
  cairo_line_to(cr, 21, 24);
  cairo_line_to(cr, 11, 24);
  cairo_close_path(cr);
  fill_outlined(cr, 0xfff2a0, 1.5);
  rect(cr, 13, 11, 3, 9, kWhite, 0.8);
  cairo_move_to(cr, 6, 9);
  cairo_line_to(cr, 16, 2);
  cairo_line_to(cr, 26, 9);
  cairo_close_path(cr);
  fill_outlined(cr, 0x4a4468, 1.5);
  art::rounded_rect(cr, 9, 23, 14, 4, 1);
  fill_outlined(cr, 0x4a4468, 1.5);
}

void lamp_post(cairo_t* cr) {
  // Two plain rects rather than an outlined one: the wide one leaves 1.5 px on both sides of the
  // shaft and no line across the top, so the post can join the lamp's stem above.
  rect(cr, 13, -1, 6, 28, kOutline);
  rect(cr, 14.5, -1, 3, 28, 0x4a4468);
  art::rounded_rect(cr, 8, 25, 16, 7, 2);
  fill_outlined(cr, 0x4a4468, 1.5);
}

// --- crystals ----------------------------------------------------------------------

void crystals(cairo_t* cr, uint32_t base, uint32_t light, uint32_t dark) {
  struct C { double x, h, w, tilt; };
  const C shards[] = {{9, 16, 6, -0.25}, {22, 15, 6, 0.3}, {15.5, 24, 8, 0}};
  for (const C& c : shards) {
    cairo_save(cr);
    // The origin moves to the shard's foot, so tilt leans it around that point, to the left when
    // negative. For the middle shard, h 24 and w 8 put the shoulders at y 10 and the tip at y 6.
    // It comes last in the list to stand in front.
    cairo_translate(cr, c.x, 30);
    cairo_rotate(cr, c.tilt);
    cairo_move_to(cr, -c.w / 2, 0);
    cairo_line_to(cr, -c.w / 2, -c.h + c.w / 2);
    cairo_line_to(cr, 0, -c.h);
    cairo_line_to(cr, c.w / 2, -c.h + c.w / 2);
    cairo_line_to(cr, c.w / 2, 0);
    cairo_close_path(cr);
    fill_outlined(cr, base, 1.5);
    cairo_move_to(cr, 0, -c.h + 1);
    cairo_line_to(cr, 0, -1);
    cairo_line_to(cr, c.w / 2 - 0.8, -1);
    cairo_line_to(cr, c.w / 2 - 0.8, -c.h + c.w / 2);
    cairo_close_path(cr);
    set_rgb(cr, dark, 0.7);
    cairo_fill(cr);
    // The height c.h - c.w / 2 - 3 is 10 for the first shard; a shard shorter than w / 2 + 3 would
    // turn it negative.
    rect(cr, -c.w / 2 + 1.2, -c.h + c.w / 2 + 1, 1.4, c.h - c.w / 2 - 3, light);
    cairo_restore(cr);
  }
  art::ellipse(cr, 16, 31, 13, 3.5);
  fill_outlined(cr, kStoneDark, 1.3);
}

// --- sea -----------------------------------------------------------------------------

void seaweed(cairo_t* cr) {
  for (double x0 : {9.0, 20.0}) {
    cairo_move_to(cr, x0, 32);
    for (double y = 32; y >= 3; y -= 1) {
      // Adding x0 inside the sine shifts the two strands out of step, so they do not sway alike.
      cairo_line_to(cr, x0 + 3.5 * std::sin((32 - y) * 0.28 + x0), y);
    }
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, 32);
    for (double y = 32; y >= 3; y -= 1) {
      cairo_line_to(cr, x0 + 3.5 * std::sin((32 - y) * 0.28 + x0), y);
    }
    set_rgb(cr, 0x3cc890);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
}

void coral(cairo_t* cr) {
  const double branches[][4] = {{16, 32, 16, 6}, {16, 22, 7, 10}, {16, 18, 25, 8},
                                {7, 14, 4, 6}, {25, 12, 28, 5}, {16, 26, 26, 18}};
  // All outlines first, then all the colour, so the branches grow out of one another without lines
  // between them; 1.25 px of outline stays on each side.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& b : branches) {
      cairo_move_to(cr, b[0], b[1]);
      cairo_line_to(cr, b[2], b[3]);
    }
    set_rgb(cr, pass ? 0xff7aa8 : kOutline);
    cairo_set_line_width(cr, pass ? 3.5 : 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  for (const auto& b : branches) dot(cr, b[2] - 0.5, b[3] - 0.5, 1, 0xffc2d8);
}

void starfish_and_shell(cairo_t* cr) {
  star_path(cr, 10, 24, 7.5, 3.2, 5, 0.2);
  fill_outlined(cr, kOrange, 1.5);
  dot(cr, 10, 24, 1.2, 0xffd09a);
  cairo_move_to(cr, 18, 31);
  cairo_curve_to(cr, 17, 20, 29, 20, 29, 31);
  cairo_close_path(cr);
  fill_outlined(cr, 0xffc8d8, 1.5);
  for (double x : {21.0, 23.5, 26.0}) {
    cairo_move_to(cr, 23.5, 30);
    cairo_line_to(cr, x, 23);
  }
  set_rgb(cr, 0xd88aa8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void tower_window(cairo_t* cr) {
  cairo_move_to(cr, 5, 31);
  cairo_line_to(cr, 5, 14);
  // With y pointing down, the arc from M_PI to 2 * M_PI passes over the top, here from (5, 14) up
  // to y 3 and on to (27, 14).
  cairo_arc(cr, 16, 14, 11, M_PI, 2 * M_PI);
  cairo_line_to(cr, 27, 31);
  cairo_close_path(cr);
  fill_outlined(cr, kGoldDark, 1.5);
  cairo_move_to(cr, 9, 28);
  cairo_line_to(cr, 9, 14);
  cairo_arc(cr, 16, 14, 7, M_PI, 2 * M_PI);
  cairo_line_to(cr, 23, 28);
  cairo_close_path(cr);
  // stroke_outline below still needs the pane's path, so the gradient fill must leave it in place.
  art::fill_vertical_gradient(cr, 7, 28, 0xfff6b0, kOrange, true);
  stroke_outline(cr, 1.3);
  rect(cr, 15.25, 7, 1.5, 21, kGoldDark);
  rect(cr, 9, 17, 14, 1.5, kGoldDark);
}

// --- ghostly night ---------------------------------------------------------------------

void gravestone(cairo_t* cr) {
  cairo_move_to(cr, 7, 31);
  cairo_line_to(cr, 7, 12);
  cairo_arc(cr, 16, 12, 9, M_PI, 2 * M_PI);
  cairo_line_to(cr, 25, 31);
  cairo_close_path(cr);
  fill_outlined(cr, 0x8f8aa8, 1.5);
  rect(cr, 9, 9, 2, 20, 0xb8b3d0);
  rect(cr, 14.5, 9, 3, 12, 0x5f5a78);
  rect(cr, 11.5, 12, 9, 3, 0x5f5a78);
  art::ellipse(cr, 16, 31, 14, 3);
  fill_outlined(cr, kGhostGlow, 1.2);
}

void spooky_tree(cairo_t* cr) {
  const double limbs[][6] = {{16, 32, 15, 20, 17, 12}, {16, 20, 9, 16, 4, 8},
                             {17, 13, 23, 10, 28, 4}, {16, 17, 24, 18, 29, 14},
                             {17, 12, 16, 6, 12, 2}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& l : limbs) {
      cairo_move_to(cr, l[0], l[1]);
      // Using the bend point for both controls pulls the limb strongly towards it without touching
      // it: the second limb, with its bend at (9, 16), passes through (9.25, 15.5) halfway.
      cairo_curve_to(cr, l[2], l[3], l[2], l[3], l[4], l[5]);
    }
    set_rgb(cr, pass ? 0x5a4a6e : kOutline);
    cairo_set_line_width(cr, pass ? 2.2 : 4.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 12, 32);
  cairo_line_to(cr, 15, 18);
  cairo_line_to(cr, 18, 18);
  cairo_line_to(cr, 21, 32);
  cairo_close_path(cr);
  fill_outlined(cr, 0x5a4a6e, 1.5);
}

void candle(cairo_t* cr) {
  dot(cr, 16, 8, 8, 0x8fd8ff, 0.25);
  cairo_move_to(cr, 16, 1);
  cairo_curve_to(cr, 20, 6, 20, 11, 16, 13);
  cairo_curve_to(cr, 12, 11, 12, 6, 16, 1);
  fill_outlined(cr, 0x8fd8ff, 1.2);
  dot(cr, 16, 9.5, 1.8, kWhite);
  art::rounded_rect(cr, 11, 13, 10, 14, 2);
  fill_outlined(cr, 0xf4eeff, 1.5);
  rect(cr, 12.5, 14, 2, 11, kWhite);
  art::ellipse(cr, 16, 28.5, 10, 3);
  fill_outlined(cr, kGoldDark, 1.3);
}

void ghost_lantern(cairo_t* cr) {
  rect(cr, 15.25, 0, 1.5, 6, kOutline);
  dot(cr, 16, 18, 12, 0xc88aff, 0.25);
  art::rounded_rect(cr, 9, 8, 14, 18, 4);
  fill_outlined(cr, 0x4a3d6e, 1.5);
  art::rounded_rect(cr, 11.5, 11, 9, 12, 3);
  set_rgb(cr, 0xd8a8ff);
  cairo_fill(cr);
  cairo_move_to(cr, 16, 13);
  cairo_curve_to(cr, 19, 16, 19, 20, 16, 21);
  cairo_curve_to(cr, 13, 20, 13, 16, 16, 13);
  set_rgb(cr, kWhite);
  cairo_fill(cr);
  // The caps come last, so they cover the top and bottom edges of the body, which spans y 8 to 26.
  rect(cr, 8, 5.5, 16, 3, 0x4a3d6e);
  rect(cr, 8, 25, 16, 3, 0x4a3d6e);
}

// --- magma and space ----------------------------------------------------------------

void ember_crystals(cairo_t* cr) {
  dot(cr, 16, 20, 14, kLava, 0.2);
  crystals(cr, kLava, kLavaLight, kLavaDark);
}

void wall_torch(cairo_t* cr) {
  dot(cr, 16, 9, 10, kOrange, 0.25);
  cairo_move_to(cr, 16, 1);
  cairo_curve_to(cr, 23, 8, 22, 15, 16, 16);
  cairo_curve_to(cr, 10, 15, 9, 8, 16, 1);
  fill_outlined(cr, kLava, 1.3);
  cairo_move_to(cr, 16, 6);
  cairo_curve_to(cr, 19, 10, 19, 14, 16, 15);
  cairo_curve_to(cr, 13, 14, 13, 10, 16, 6);
  set_rgb(cr, kLavaLight);
  cairo_fill(cr);
  cairo_move_to(cr, 10, 16);
  cairo_line_to(cr, 22, 16);
  cairo_line_to(cr, 18, 22);
  cairo_line_to(cr, 14, 22);
  cairo_close_path(cr);
  fill_outlined(cr, 0x6a6480, 1.3);
  rect(cr, 14, 22, 4, 9, 0x6a6480);
  cairo_rectangle(cr, 14, 22, 4, 9);
  stroke_outline(cr, 1.3);
}

void planet(cairo_t* cr) {
  // Back half of the ring, the ball, then the front half over it.
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, -0.35);
  art::ellipse(cr, 0, 0, 15, 4.5);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  set_rgb(cr, 0xffd27a);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  art::ellipse(cr, 16, 16, 9, 9);
  fill_outlined(cr, 0xb08aff, 1.5);
  art::ellipse(cr, 13, 13, 3.5, 2.5);
  set_rgb(cr, 0xe0d0ff);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 16, 32, 16);
  cairo_clip(cr);
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, -0.35);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, -0.35);
  // Scaling turns the arc of a unit circle into half of the 15 by 4.5 ring, and 0 to M_PI is the
  // lower half on screen, the part in front. The path outlives cairo_restore, so stroking after it
  // keeps the pen round; inside the scaled state the line would be stretched.
  cairo_scale(cr, 15, 4.5);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0.0, M_PI);
  cairo_restore(cr);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  set_rgb(cr, 0xffd27a);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void twinkles(cairo_t* cr) {
  const double stars[][3] = {{9, 9, 5}, {23, 17, 4}, {12, 25, 3}, {26, 5, 2.5}};
  for (const auto& s : stars) {
    star_path(cr, s[0], s[1], s[2], s[2] * 0.3, 4);
    set_rgb(cr, kYellow);
    cairo_fill_preserve(cr);
    set_rgb(cr, kWhite);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

void antenna(cairo_t* cr) {
  dot(cr, 16, 5, 6, kRed, 0.3);
  cairo_move_to(cr, 9, 32);
  cairo_line_to(cr, 16, 8);
  cairo_line_to(cr, 23, 32);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The stroke cleared the legs, so they are traced again along with the crossbars, which
  // therefore get no dark edge. The bars end at the legs: at y 24 the left leg is at x 11.33 and
  // the bar starts at 11.5.
  cairo_move_to(cr, 9, 32);
  cairo_line_to(cr, 16, 8);
  cairo_line_to(cr, 23, 32);
  cairo_move_to(cr, 11.5, 24);
  cairo_line_to(cr, 20.5, 24);
  cairo_move_to(cr, 13.5, 16);
  cairo_line_to(cr, 18.5, 16);
  set_rgb(cr, kMetalLight);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  art::ellipse(cr, 16, 6, 3, 3);
  fill_outlined(cr, kRed, 1.2);
  dot(cr, 15, 5, 1, kWhite);
}

void bunting(cairo_t* cr) {  // a string of little flags, continues into neighbours
  // The string enters and leaves at y 4, so it connects with its neighbours.
  cairo_move_to(cr, 0, 4);
  quad_to(cr, 16, 10, 32, 4);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const uint32_t colours[] = {kRed, kYellow, kBlue};
  const double xs[] = {5, 16, 27};
  for (int i = 0; i < 3; ++i) {
    const double x = xs[i];
    // A parabola lowers the flags towards the middle: the outer ones start near y 6.4, the middle
    // one at 8.5.
    const double y = 4 + 6 * (1 - std::pow((x - 16) / 16, 2)) * 0.75;
    cairo_move_to(cr, x - 4, y);
    cairo_line_to(cr, x + 4, y);
    cairo_line_to(cr, x, y + 10);
    cairo_close_path(cr);
    fill_outlined(cr, colours[i], 1.2);
  }
}

// --- the aquarium quiz --------------------------------------------------------------

// A two-cell answer sign: a plate with the number in the left cell and a fish
// in the right, reading "3 fish". `digit` 0 paints the fish half.
void quiz_sign(cairo_t* cr, int digit) {
  const int cell = digit == 0 ? 1 : 0;
  // Both halves paint the whole plate and show one cell of it, so plate and frame meet at x 32. A
  // digit other than 0 selects the left cell.
  cairo_translate(cr, -32.0 * cell, 0);
  art::rounded_rect(cr, 3, 4, 58, 25, 6);
  fill_outlined(cr, 0xfff4dc, 2);
  art::rounded_rect(cr, 6, 7, 52, 19, 4);
  set_rgb(cr, 0xd8f0ff);
  cairo_fill(cr);
  rect(cr, 8, 8.5, 48, 2, kWhite, 0.9);
  // Each half adds only its own motif: the number near x 18 belongs to the left cell, and the
  // early return skips the fish, which lies between x 37 and 57 in the right one.
  if (digit != 0) {
    Lettering style;
    style.size = 22;
    style.top = kBlue;
    style.bottom = kBlueDark;
    style.outline_width = 3;
    style.shadow_dy = 0;
    style.embolden = 1;
    lettering(cr, std::to_string(digit), 18, 24.5, style);
    return;
  }
  // The fish, facing left like the fish in the tanks.
  cairo_move_to(cr, 37, 16.5);
  cairo_curve_to(cr, 40, 10, 49, 10, 52, 15);
  cairo_line_to(cr, 57, 11);
  cairo_line_to(cr, 56, 16.5);
  cairo_line_to(cr, 57, 22);
  cairo_line_to(cr, 52, 18);
  cairo_curve_to(cr, 49, 23, 40, 23, 37, 16.5);
  cairo_close_path(cr);
  fill_outlined(cr, kOrange, 1.4);
  dot(cr, 42, 15, 1.3, kOutline);
  cairo_move_to(cr, 46, 12.5);
  quad_to(cr, 48, 16.5, 46, 20.5);
  set_rgb(cr, kRedDark, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

void add_scenery_tiles(TileTable& t) {
  // i is the cell for bush, tree and cloud and the piece for fence, so a run of ids reads left to
  // right, or top to bottom for the tree: 189 is the top, 191 the trunk. It is captured by value,
  // as the painters outlive the loop.
  for (int i = 0; i < 3; ++i) {
    t[177 + i] = [i](cairo_t* cr) { bush(cr, i); };
    t[184 + i] = [i](cairo_t* cr) { fence(cr, i); };
    t[189 + i] = [i](cairo_t* cr) { tree(cr, i); };
    t[192 + i] = [i](cairo_t* cr) { cloud(cr, i); };
  }
  t[180] = small_bush;
  t[181] = [](cairo_t* cr) { flowers(cr, 0xff6a8a, kYellow); };
  t[182] = [](cairo_t* cr) { flowers(cr, kYellow, kOrange); };
  t[187] = signpost;
  t[195] = small_cloud;
  t[196] = lamp_head;
  t[197] = lamp_post;
  t[198] = [](cairo_t* cr) { crystals(cr, 0x6ad8ff, 0xd8f8ff, 0x2a8ed0); };
  t[200] = seaweed;
  t[201] = coral;
  t[202] = starfish_and_shell;
  t[204] = tower_window;
  t[208] = gravestone;
  t[209] = spooky_tree;
  t[210] = candle;
  t[213] = ghost_lantern;
  t[224] = ember_crystals;
  t[225] = wall_torch;
  t[226] = planet;
  t[227] = twinkles;
  t[228] = antenna;
  t[229] = bunting;
  // The quiz signs of the aquarium: plates 2..6 and the fish half they share.
  const int plates[] = {183, 188, 199, 203, 211};
  // The ids have gaps, so they are listed in order of the number shown: plates[2], id 199, shows 2
  // + 2 = 4.
  for (int i = 0; i < 5; ++i) t[plates[i]] = [i](cairo_t* cr) { quiz_sign(cr, i + 2); };
  // Belongs in the cell to the right of any of these plates.
  t[212] = [](cairo_t* cr) { quiz_sign(cr, 0); };
}

}  // namespace scenery::tiles
