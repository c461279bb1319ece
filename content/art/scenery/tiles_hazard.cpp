// Liquids and hurting tiles: spikes, water, poison, magma, the splash sea,
// the void, lava, brambles, flames, and the few see-through or front
// decorations.
#include <cmath>
#include <tuple>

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

// The fill keeps the circle so that the rim can be stroked along it. The highlight scales with r
// to stay inside: for r 3 it lies 1.05 px left of and above the centre, with radius 0.9.
void bubble(cairo_t* cr, double x, double y, double r, uint32_t rim, uint32_t fill) {
  art::ellipse(cr, x, y, r, r);
  set_rgb(cr, fill);
  cairo_fill_preserve(cr);
  set_rgb(cr, rim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  dot(cr, x - r * 0.35, y - r * 0.35, r * 0.3, kWhite, 0.9);
}

// A wavy line across the cell, periodic in 32 px.
void wave_path(cairo_t* cr, double base, double amp, double period, double phase = 0) {
  // The line runs from -1 to 33, a pixel beyond both sides, so that stroke ends and closing edges
  // fall outside the 32 px cell. The path is left open for the caller to stroke, or to extend and
  // close.
  cairo_move_to(cr, -1, base + amp * std::sin((-1 + phase) * 2 * M_PI / period));
  for (double x = -1; x <= 33; x += 0.5) {
    // phase is in pixels, not radians, as it is added to x first: with period 32 and phase 8, x 0
    // gives sin(pi / 2) = 1, so the line is at base + amp. The period must divide 32, as 16 does,
    // or neighbouring cells will not join.
    cairo_line_to(cr, x, base + amp * std::sin((x + phase) * 2 * M_PI / period));
  }
}

// Fills below a wavy surface and draws its crest.
void liquid_surface(cairo_t* cr, double base, double amp, uint32_t body, uint32_t crest,
                    uint32_t edge) {
  // The same wave is built three times because each fill or stroke clears it. Where the wave
  // stands at y 5, the edge line covers roughly 4.25 to 5.75 and the crest 6 to 9, a band just
  // below it. Nothing is painted above the wave.
  wave_path(cr, base, amp, 16);
  cairo_line_to(cr, 33, 33);
  cairo_line_to(cr, -1, 33);
  cairo_close_path(cr);
  set_rgb(cr, body);
  cairo_fill(cr);
  wave_path(cr, base + 2.5, amp, 16);
  set_rgb(cr, crest);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  wave_path(cr, base, amp, 16);
  set_rgb(cr, edge);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// --- spikes: tips point along (dx, dy), base on the opposite side ------------

void spikes(cairo_t* cr, int dir) {  // 0 up, 1 down, 2 left, 3 right
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  // Positive angles turn clockwise on screen because y points down. For left, -M_PI / 2 moves a
  // tip from (16, 5) to (5, 16). A dir other than 0, 1 or 2 ends up pointing right.
  cairo_rotate(cr, dir == 0 ? 0 : dir == 1 ? M_PI : dir == 2 ? -M_PI / 2 : M_PI / 2);
  cairo_translate(cr, -16, -16);
  // Base plate.
  art::rounded_rect(cr, 1, 25, 30, 6, 1.5);
  fill_outlined(cr, kStoneDark, 1.5);
  rect(cr, 2.5, 26.3, 27, 1.3, kStoneLight);
  // Spikes stand 8 px apart with half a pixel free on both sides, so the spacing carries on into
  // the next cell. Their feet overlap the plate, which is why the plate is painted first.
  for (int i = 0; i < 4; ++i) {
    const double x = i * 8;
    cairo_move_to(cr, x + 0.5, 25.5);
    cairo_line_to(cr, x + 4, 5);
    cairo_line_to(cr, x + 7.5, 25.5);
    cairo_close_path(cr);
    set_rgb(cr, 0xdfe4f0);
    cairo_fill_preserve(cr);
    stroke_outline(cr, 1.3);
    // Shaded right flank.
    cairo_move_to(cr, x + 4, 7);
    cairo_line_to(cr, x + 6.8, 24.8);
    cairo_line_to(cr, x + 4, 24.8);
    cairo_close_path(cr);
    set_rgb(cr, 0x9aa3bd);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// --- water (the game shows it half transparent) ------------------------------

constexpr uint32_t kWater = 0x2a8cf0, kWaterLight = 0x9fe0ff;

void water_glints(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_rgb(cr, kWaterLight, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 5, 18);
  cairo_line_to(cr, 11, 18);
  cairo_move_to(cr, 19, 27);
  cairo_line_to(cr, 27, 27);
  cairo_move_to(cr, 22, 10);
  cairo_line_to(cr, 25, 10);
  cairo_stroke(cr);
}

void water_surface(cairo_t* cr) {
  liquid_surface(cr, 5, 1.5, kWater, kWaterLight, kWhite);
  water_glints(cr);
}

void water_body(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, kWater);
  water_glints(cr);
}

void water_bubbles(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, kWater);
  // The bubbles are filled with the water colour itself, so only rim and highlight stand out.
  bubble(cr, 10, 22, 3, kWaterLight, kWater);
  bubble(cr, 19, 12, 2.2, kWaterLight, kWater);
  bubble(cr, 24, 26, 1.6, kWaterLight, kWater);
  bubble(cr, 13, 6, 1.4, kWaterLight, kWater);
}

// --- poison ---------------------------------------------------------------

void poison_blobs(cairo_t* cr) {
  dot(cr, 8, 20, 4, kPoisonDark, 0.7);
  dot(cr, 24, 27, 3, kPoisonDark, 0.7);
  dot(cr, 22, 14, 2, kPoisonLight, 0.8);
  dot(cr, 5, 29, 1.5, kPoisonLight, 0.8);
}

void poison_surface(cairo_t* cr) {
  liquid_surface(cr, 8, 1.2, kPoison, kPoisonLight, kOutline);
  poison_blobs(cr);
  bubble(cr, 9, 6, 3.5, kOutline, kPoisonLight);
  bubble(cr, 23, 3, 2.2, kOutline, kPoisonLight);
}

void poison_body(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, kPoison);
  poison_blobs(cr);
}

// --- the splash sea: rough water that throws the player back -----------------

constexpr uint32_t kDeep = 0x1f4fb0;

void sea_lines(cairo_t* cr) {
  set_rgb(cr, 0x4f7fe0);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (auto [x, y] : {std::pair{4.0, 19.0}, std::pair{18.0, 27.0}, std::pair{20.0, 14.0}}) {
    cairo_move_to(cr, x, y);
    // Two mirrored curves make one 12 px ripple. Control points 2 px off the line give a swing of
    // 1.5 px, up and then down, and the halves meet at the same slope.
    cairo_curve_to(cr, x + 2, y - 2, x + 4, y - 2, x + 6, y);
    cairo_curve_to(cr, x + 8, y + 2, x + 10, y + 2, x + 12, y);
  }
  cairo_stroke(cr);
}

void sea_surface(cairo_t* cr) {
  rect(cr, 0, 6, 32, 26, kDeep);
  // Curling foam crests, two per cell.
  for (double x : {0.0, 16.0, 32.0}) {
    // Each crest is 16 px wide around x, so those at 0 and 32 lie half outside. The right half
    // seen at the left edge completes the left half at the right edge of the cell before.
    cairo_move_to(cr, x - 8, 12);
    cairo_curve_to(cr, x - 6, 2, x + 4, 0, x + 8, 8);
    cairo_curve_to(cr, x + 4, 6, x + 2, 9, x + 4, 12);
    cairo_close_path(cr);
  }
  set_rgb(cr, kWhite);
  cairo_fill_preserve(cr);
  stroke_outline(cr, 1.3);
  wave_path(cr, 14, 1, 16);
  set_rgb(cr, 0x9fc8ff);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  sea_lines(cr);
}

void sea_body(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, kDeep);
  sea_lines(cr);
}

// The bottomless void under clouds and in space: a dark abyss with drifting
// mist and a few far sparks. Every shape wraps at the cell's edges, so a pit
// of any size shows one seamless darkness.
constexpr uint32_t kAbyss = 0x1a1230, kAbyssMist = 0x3a2a66, kAbyssGlow = 0x6f5cb0;

// Paints a closed band about 5 px thick. The wave is the upper edge; the lower edge runs back from
// right to left with 0.6 of the amplitude and a shift of 8 px, a quarter period, so the thickness
// varies. With amp 2.5 it ranges from about 2.1 to 7.9 px; beyond an amp of about 4.2 the edges
// would cross.
void void_mist(cairo_t* cr, double base, double amp, double phase, uint32_t rgb, double alpha) {
  wave_path(cr, base, amp, 32, phase);
  cairo_line_to(cr, 33, base + 5);
  for (double x = 33; x >= -1; x -= 0.5) {
    cairo_line_to(cr, x, base + 5 + amp * 0.6 * std::sin((x + phase + 8) * 2 * M_PI / 32));
  }
  cairo_close_path(cr);
  set_rgb(cr, rgb, alpha);
  cairo_fill(cr);
}

void abyss(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, kAbyss);
  // The bands wrap only sideways, so they have to stay inside the cell vertically. Together they
  // span y 3 to 27.5, which leaves plain kAbyss where cells stack.
  void_mist(cr, 5, 2, 0, kAbyssMist, 0.8);
  void_mist(cr, 21, 2.5, 13, kAbyssMist, 0.6);
  void_mist(cr, 13, 1.5, 22, 0x261b48, 0.9);
  for (auto [x, y, r] : {std::tuple{6.0, 16.0, 0.9}, std::tuple{24.0, 9.0, 1.1},
                         std::tuple{17.0, 28.0, 0.8}, std::tuple{28.0, 23.0, 0.7}}) {
    dot(cr, x, y, r * 2.2, kAbyssGlow, 0.35);
    dot(cr, x, y, r, 0xd8ccff);
  }
}

// Molten magma that burns and throws the player back. One picture serves the
// whole pool, so every streak wraps at the cell's edges and the crusts stay
// inside it.
constexpr uint32_t kCrust = 0xb8321c;

void magma(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, kLava);
  // Darker currents and hot streaks that meet their neighbours.
  void_mist(cr, 14, 2.5, 6, kLavaDark, 0.45);
  wave_path(cr, 7, 2, 32, 4);
  set_rgb(cr, kLavaLight);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  wave_path(cr, 27, 1.5, 32, 21);
  set_rgb(cr, 0xffe08a, 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Cooling crust flakes drifting on top.
  const double flakes[][6] = {{5, 17, 12, 15, 14, 20}, {20, 20, 27, 18, 25, 23}};
  for (const auto& f : flakes) {
    cairo_move_to(cr, f[0], f[1]);
    cairo_line_to(cr, f[2], f[3]);
    cairo_line_to(cr, f[4], f[5]);
    cairo_line_to(cr, (f[0] + f[4]) / 2, f[5] + 1.5);
    cairo_close_path(cr);
    set_rgb(cr, kCrust);
    // Stroking in the fill colour widens the flake by 1 px and rounds its corners, so the first
    // one spans x 4 to 15 instead of 5 to 14.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  bubble(cr, 25, 11, 2.2, kLavaDark, kLavaLight);
  bubble(cr, 9, 27, 1.5, kLavaDark, kLavaLight);
}

// --- lava, brambles and flames -------------------------------------------------

void lava_body(cairo_t* cr) {
  rect(cr, 0, 0, 32, 32, kLava);
  dot(cr, 8, 22, 4, kLavaDark, 0.6);
  dot(cr, 24, 12, 3, kLavaDark, 0.6);
  dot(cr, 21, 27, 2, kLavaLight);
  dot(cr, 7, 9, 1.5, kLavaLight);
}

// Unlike liquid_surface, this paints the full lava cell and then cuts away what lies above the
// wave, so lava_body can be reused unchanged.
void lava_surface(cairo_t* cr) {
  lava_body(cr);
  cairo_save(cr);
  wave_path(cr, 6, 2, 16);
  cairo_line_to(cr, 33, -1);
  cairo_line_to(cr, -1, -1);
  cairo_close_path(cr);
  // CLEAR erases to transparent within the path. The operator belongs to the saved state, so
  // without the restore the crest, outline and bubble would erase as well.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
  wave_path(cr, 8.5, 2, 16);
  set_rgb(cr, kLavaLight);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  wave_path(cr, 6, 2, 16);
  stroke_outline(cr, 1.5);
  bubble(cr, 22, 4, 2.5, kOutline, kLavaLight);
}

void bramble(cairo_t* cr) {
  const uint32_t vine = 0x6a3f7a, vine_light = 0x9a6aa8;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  struct V { double x0, y0, c1x, c1y, c2x, c2y, x1, y1; };
  const V vines[] = {{-2, 26, 8, 8, 20, 34, 34, 14}, {-2, 8, 10, 24, 22, 0, 34, 22},
                     {4, 34, 10, 20, 18, 16, 16, -2}};
  // All outlines go down before any vine colour, so crossings join up instead of cutting one
  // another. About 1.15 px of outline remains on either side.
  for (int pass = 0; pass < 2; ++pass) {
    for (const V& v : vines) {
      cairo_move_to(cr, v.x0, v.y0);
      cairo_curve_to(cr, v.c1x, v.c1y, v.c2x, v.c2y, v.x1, v.y1);
    }
    set_rgb(cr, pass ? vine : kOutline);
    cairo_set_line_width(cr, pass ? 3.2 : 5.5);
    cairo_stroke(cr);
  }
  for (const V& v : vines) {
    cairo_move_to(cr, v.x0, v.y0);
    cairo_curve_to(cr, v.c1x, v.c1y, v.c2x, v.c2y, v.x1, v.y1);
  }
  set_rgb(cr, vine_light);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double thorns[][3] = {{6, 15, -0.6}, {15, 21, 0.8}, {25, 19, -0.4}, {9, 13, 2.4},
                              {21, 11, 2.0}, {13, 26, 3.6}, {27, 15, 1.2}, {4, 6, -2.0}};
  // A thorn is a root point and an angle in radians. The first, at (6, 15) with -0.6, has its tip
  // near (10.95, 11.61). The corners at a plus and minus 1.6 are almost square to that, giving a
  // foot about 4.4 px wide.
  for (const auto& t : thorns) {
    const double a = t[2];
    cairo_move_to(cr, t[0] + 2.2 * std::cos(a + 1.6), t[1] + 2.2 * std::sin(a + 1.6));
    cairo_line_to(cr, t[0] + 6 * std::cos(a), t[1] + 6 * std::sin(a));
    cairo_line_to(cr, t[0] + 2.2 * std::cos(a - 1.6), t[1] + 2.2 * std::sin(a - 1.6));
    cairo_close_path(cr);
    fill_outlined(cr, kRed, 1);
  }
}

// Leaves the flame as the current path after filling it, so the caller must either stroke it or
// drop it. The tip lies at base - h.
void flame(cairo_t* cr, double cx, double base, double w, double h, uint32_t col) {
  cairo_move_to(cr, cx - w / 2, base);
  cairo_curve_to(cr, cx - w / 2 - 2, base - h * 0.5, cx - 1, base - h * 0.6, cx, base - h);
  cairo_curve_to(cr, cx + 2, base - h * 0.6, cx + w / 2 + 2, base - h * 0.5, cx + w / 2, base);
  cairo_close_path(cr);
  set_rgb(cr, col);
  cairo_fill_preserve(cr);
}

void flames(cairo_t* cr) {
  // Hot grate with flames licking up.
  art::rounded_rect(cr, 1, 22, 30, 9, 2);
  fill_outlined(cr, kBasaltDark, 1.5);
  for (double x : {6.0, 13.0, 20.0, 27.0}) rect(cr, x - 1.5, 24, 3, 5, kLava);
  for (auto [x, h] : {std::pair{7.0, 16.0}, std::pair{17.0, 21.0}, std::pair{26.0, 14.0}}) {
    flame(cr, x, 23, 10, h, kLava);
    stroke_outline(cr, 1.3);
    flame(cr, x, 23, 5, h * 0.6, kLavaLight);
    // Drops the path that flame kept. Otherwise the next flame would be added to it, and this
    // inner one would be refilled in kLava and outlined.
    cairo_new_path(cr);
  }
}

// --- decorations -------------------------------------------------------------

void mist(cairo_t* cr) {  // drawn half transparent by the game
  const double puffs[][3] = {{9, 18, 8}, {20, 14, 9}, {26, 22, 6}, {14, 24, 7}};
  for (const auto& p : puffs) {
    art::ellipse(cr, p[0], p[1], p[2], p[2] * 0.8);
  }
  set_rgb(cr, 0xe8e0ff);
  cairo_fill(cr);
  dot(cr, 17, 11, 4, kWhite);
  dot(cr, 7, 15, 3, kWhite);
}

void grass_tuft(cairo_t* cr) {  // front grass in front of the player's feet
  const double blades[][3] = {{3, 14, -3}, {8, 8, -1}, {12, 16, 2}, {16, 5, 0}, {20, 12, 3},
                              {24, 7, -2}, {29, 15, 2}};
  // A blade is foot centre, tip height and lean: {3, 14, -3} stands on x 0 to 6 with its tip at
  // (0, 14). Outlining all blades before filling them hides the lines where they overlap.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& b : blades) {
      cairo_move_to(cr, b[0] - 3, 32);
      quad_to(cr, b[0], 20, b[0] + b[2], b[1]);
      quad_to(cr, b[0] + 1, 22, b[0] + 3, 32);
      cairo_close_path(cr);
    }
    if (pass == 0) {
      stroke_outline(cr, 2.5);
    } else {
      set_rgb(cr, kGrass);
      cairo_fill(cr);
    }
  }
  for (const auto& b : blades) {
    cairo_move_to(cr, b[0] - 1, 30);
    quad_to(cr, b[0], 22, b[0] + b[2], b[1] + 3);
  }
  set_rgb(cr, kGrassLight);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void picket_fence(cairo_t* cr) {
  for (double y : {12.0, 22.0}) {
    art::rounded_rect(cr, -2, y, 36, 4, 1);
    fill_outlined(cr, kWoodLight, 1.3);
  }
  // Pickets repeat every 16 px, also across the border. Their path stays open at y 32, so a stroke
  // of it draws no line along the ground.
  for (double x : {3.0, 19.0}) {
    cairo_move_to(cr, x, 32);
    cairo_line_to(cr, x, 7);
    cairo_line_to(cr, x + 5, 2);
    cairo_line_to(cr, x + 10, 7);
    cairo_line_to(cr, x + 10, 32);
    fill_outlined(cr, 0xfff4e0, 1.5);
    rect(cr, x + 7.5, 8, 1.8, 23, 0xd8c8b0);
  }
}

}  // namespace

void add_hazard_tiles(TileTable& t) {
  // Only stores painters; nothing is drawn until one is called. Ids 4 to 7 follow the order of
  // dir, and d is captured by value because the loop variable is gone by the time the painter
  // runs.
  for (int d = 0; d < 4; ++d) t[4 + d] = [d](cairo_t* cr) { spikes(cr, d); };
  t[8] = mist;
  t[9] = water_surface;
  t[10] = water_body;
  t[11] = water_bubbles;
  t[12] = grass_tuft;
  t[13] = poison_surface;
  t[14] = poison_body;
  t[15] = magma;
  t[16] = picket_fence;
  t[17] = sea_surface;
  t[18] = sea_body;
  t[19] = abyss;
  t[20] = lava_surface;
  t[21] = lava_body;
  t[22] = bramble;
  t[23] = flames;
}

}  // namespace scenery::tiles
