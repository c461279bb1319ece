// Ground sets and plain blocks of the stage themes. A ground set is eight
// codes: top-left, top, top-right, left, middle, right, a free-standing block
// of the theme, and an underside. Only the exposed edges of a set are
// outlined, so neighbouring cells join without seams.
#include <cmath>
#include <vector>

#include "style.h"
#include "tiles.h"

namespace scenery::tiles {
namespace {

using art::set_rgb;

// The value picks both the lower boundary in cap_bottom and the details in paint_cap, so a new
// kind of cap needs a case in each of them.
enum class Cap { None, Grass, Sand, Cloud, Trim, Moss, Crust, Plate };
enum class Body { Earth, Sandstone, Cloud, Brick, Stone, Basalt, Metal, Rock };
enum class Block { Brick, Fossil, Cushion, Gold, Haunted, Magma, Crate, Boulder, Castle };

// Themes are built by position in add_ground_tiles, so the order of these fields matters. The cap
// colours feed paint_cap. The body colours feed paint_body, the side shading in paint_ground and
// those blocks that don't bring a palette of their own.
struct Theme {
  Cap cap;
  Body body;
  uint32_t cap_base, cap_light, cap_dark;
  uint32_t body_base, body_light, body_dark;
  Block block;
};

// Draws `paint` nine times, shifted by a whole cell in every direction, so a
// texture that crosses the cell border continues in the neighbouring cell.
void wrapped(cairo_t*, const std::function<void(double, double)>& paint) {
  // Both shifts run over -32, 0 and 32. The callback runs before this returns, so the callers'
  // lambdas can capture their locals by reference.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) paint(dx * 32.0, dy * 32.0);
  }
}

// The fill takes the whole current path and then clears it, so finish any pending line with its
// own stroke before calling this.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t rgb, double a = 1) {
  art::ellipse(cr, cx, cy, rx, ry);
  set_rgb(cr, rgb, a);
  cairo_fill(cr);
}

// --- bodies: fill the whole cell, seamless in both directions ---------------

void paint_body(cairo_t* cr, const Theme& th) {
  // The base colour goes down first. The cases below only lay details over it, and what they leave
  // bare shows this colour.
  rect(cr, 0, 0, 32, 32, th.body_base);
  switch (th.body) {
    case Body::Earth: {
      struct P { double x, y, rx, ry; bool light; };
      const P pebbles[] = {{7, 20, 3, 2, false}, {22, 13, 2.5, 1.8, false}, {15, 28, 2, 1.5, true},
                           {27, 24, 3.2, 2.2, false}, {4, 6, 2, 1.4, true}, {13, 11, 1.4, 1, true},
                           {29, 4, 1.6, 1.2, false}};
      for (const P& p : pebbles) {
        wrapped(cr, [&](double dx, double dy) {
          // A light pebble is one flat ellipse. A dark one also gets a highlight, moved up and
          // left in proportion to its radii: the pebble at (7, 20) with radii 3 and 2 has its
          // highlight at (6.1, 19.3) with radii 1.35 and 0.8.
          if (p.light) {
            blob(cr, p.x + dx, p.y + dy, p.rx, p.ry, th.body_light);
          } else {
            blob(cr, p.x + dx, p.y + dy, p.rx, p.ry, th.body_dark);
            blob(cr, p.x + dx - p.rx * 0.3, p.y + dy - p.ry * 0.35, p.rx * 0.45, p.ry * 0.4,
                 th.body_light, 0.8);
          }
        });
      }
      break;
    }
    case Body::Sandstone: {
      set_rgb(cr, th.body_dark, 0.55);
      cairo_set_line_width(cr, 1.5);
      for (double base : {13.0, 27.0}) {
        cairo_move_to(cr, 0, base);
        // The sine has a period of 32 px, so the line is back at its base height and slope at x =
        // 32 and meets the line of the next cell. Another period would have to divide 32 as well.
        for (double x = 0; x <= 32; x += 1) cairo_line_to(cr, x, base + 1.5 * std::sin(x * M_PI / 16));
        cairo_stroke(cr);
      }
      // These specks are drawn once, without wrapped(), so they must lie fully inside the cell.
      // One that crossed the border would be cut off there.
      for (auto [x, y] : std::vector<std::pair<double, double>>{{6, 7}, {20, 20}, {27, 9}, {11, 22}}) {
        blob(cr, x, y, 1.3, 1.0, th.body_light);
      }
      blob(cr, 24, 4, 1, 0.8, th.body_dark, 0.7);
      blob(cr, 3, 18, 1, 0.8, th.body_dark, 0.7);
      break;
    }
    case Body::Cloud: {
      // Each entry is centre x, centre y and radius. The first puff spans x from -1 to 13, so its
      // copy shifted by 32 fills the last pixel column at the right, and the two parts meet across
      // the border.
      const double puffs[][3] = {{6, 24, 7}, {22, 30, 8}, {28, 14, 5}, {12, 8, 4}};
      for (const auto& p : puffs) {
        wrapped(cr, [&](double dx, double dy) {
          blob(cr, p[0] + dx, p[1] + dy, p[2], p[2] * 0.8, th.body_dark, 0.35);
        });
      }
      break;
    }
    case Body::Brick: {
      // Four courses of 8 px, bricks 16 px long, every other course offset.
      for (int row = 0; row < 4; ++row) {
        const double y = row * 8;
        const double off = (row % 2) ? 8 : 0;
        // Starting at -1 covers the half brick at the left border. In an offset row the bricks
        // start at -8, 8, 24 and 40: the one at 24 is cut at x = 32 and goes on as the one at -8
        // in the next cell.
        for (int i = -1; i < 3; ++i) {
          const double x = off + i * 16;
          rect(cr, x + 1, y + 1, 14.5, 2, th.body_light, 0.9);
          rect(cr, x + 1, y + 5.5, 14.5, 1.5, th.body_dark, 0.45);
          rect(cr, x, y, 1, 8, th.body_dark);
        }
        // Drawn after the bricks of its row, so the horizontal joint runs unbroken across the
        // vertical ones.
        rect(cr, 0, y + 7, 32, 1.2, th.body_dark);
      }
      break;
    }
    case Body::Stone: {
      // Two courses of 16 px. Each stone is 14 px wide and high with 1 px spare on every side,
      // which leaves 2 px gaps of the base colour. The second course is shifted by half a stone,
      // and its stones wrap round the border like the bricks above.
      for (int row = 0; row < 2; ++row) {
        const double off = row ? 8 : 0;
        for (int i = -1; i < 3; ++i) {
          const double x = off + i * 16;
          art::rounded_rect(cr, x + 1, row * 16 + 1, 14, 14, 3);
          set_rgb(cr, th.body_base);
          cairo_fill(cr);
          // The path is built again because cairo_fill has cleared it.
          art::rounded_rect(cr, x + 1, row * 16 + 1, 14, 14, 3);
          set_rgb(cr, th.body_dark);
          cairo_set_line_width(cr, 1.2);
          cairo_stroke(cr);
          rect(cr, x + 3, row * 16 + 2.5, 9, 1.5, th.body_light);
          rect(cr, x + 2.5, row * 16 + 3, 1.5, 8, th.body_light);
        }
      }
      break;
    }
    case Body::Basalt: {
      // Each entry is a segment from (x, y) to (x, y). The last one ends at x = 34, and its copy
      // shifted by -32 enters at the left border and ends at x = 2, so the crack carries on from
      // cell to cell.
      const double cracks[][4] = {{2, 10, 12, 16}, {12, 16, 10, 26}, {12, 16, 22, 13},
                                  {22, 13, 30, 20}, {22, 13, 24, 3}, {30, 20, 34, 18}};
      // The round ends close the joints where segments meet. The setting lasts until paint_ground
      // restores the cairo state.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // The whole network is drawn once per pass, from wide and dark to narrow and bright. If each
      // segment got its three colours in turn, the dark rim of a later one would cut across the
      // glow at shared points such as (12, 16).
      for (int pass = 0; pass < 3; ++pass) {
        const uint32_t col = pass == 0 ? th.body_dark : pass == 1 ? kLavaDark : kLavaLight;
        const double w = pass == 0 ? 4 : pass == 1 ? 2.2 : 0.9;
        wrapped(cr, [&](double dx, double dy) {
          for (const auto& c : cracks) {
            cairo_move_to(cr, c[0] + dx, c[1] + dy);
            cairo_line_to(cr, c[2] + dx, c[3] + dy);
          }
          // All six segments are stroked as one path, so the translucent first pass does not get
          // darker where they overlap.
          set_rgb(cr, col, pass == 0 ? 0.8 : 1.0);
          cairo_set_line_width(cr, w);
          cairo_stroke(cr);
        });
      }
      blob(cr, 6, 26, 3, 2, th.body_light, 0.7);
      blob(cr, 26, 28, 2, 1.4, th.body_light, 0.7);
      break;
    }
    case Body::Metal: {
      // Every metal cell gets its own bevel, lit from the top left, so a larger area reads as
      // separate plates. The dark sides come last and win in the two corners they share with the
      // light ones.
      rect(cr, 0, 0, 32, 1.5, th.body_light);
      rect(cr, 0, 0, 1.5, 32, th.body_light);
      rect(cr, 0, 30.5, 32, 1.5, th.body_dark);
      rect(cr, 30.5, 0, 1.5, 32, th.body_dark);
      // A soft diagonal sheen.
      cairo_move_to(cr, 6, 32);
      // The band lies between the diagonals x + y = 38 and x + y = 48.
      cairo_line_to(cr, 16, 32);
      cairo_line_to(cr, 32, 16);
      cairo_line_to(cr, 32, 6);
      cairo_close_path(cr);
      set_rgb(cr, th.body_light, 0.35);
      cairo_fill(cr);
      for (auto [x, y] : std::vector<std::pair<double, double>>{{5, 5}, {27, 5}, {5, 27}, {27, 27}}) {
        blob(cr, x, y, 1.8, 1.8, th.body_dark);
        blob(cr, x - 0.5, y - 0.5, 0.9, 0.9, th.body_light);
      }
      break;
    }
    case Body::Rock: {
      const double rocks[][4] = {{8, 9, 7, 5}, {24, 6, 6, 4.5}, {18, 22, 8, 6}, {3, 26, 4, 4}};
      for (const auto& r : rocks) {
        wrapped(cr, [&](double dx, double dy) {
          // The dark ellipse sits 0.8 px lower and the lighter one on top is 0.8 px smaller. Their
          // top edges therefore coincide, while a 1.6 px shadow remains below the rock.
          blob(cr, r[0] + dx, r[1] + dy + 0.8, r[2], r[3], th.body_dark);
          blob(cr, r[0] + dx, r[1] + dy, r[2] - 0.8, r[3] - 0.8, mix(th.body_base, th.body_light, 0.45));
          blob(cr, r[0] + dx - r[2] * 0.3, r[1] + dy - r[3] * 0.35, r[2] * 0.35, r[3] * 0.3,
               th.body_light, 0.8);
        });
      }
      break;
    }
  }
}

// --- the top surface of the ground -----------------------------------------

// Lower boundary of the cap as a function of x, periodic in 32.
double cap_bottom(Cap cap, double x) {
  // Half an ellipse per period: 0 at both ends, full depth in the middle. Adding 320 keeps the
  // fmod argument positive for the small negative x values used here, and as a multiple of 8, 16
  // and 32 it leaves the phase alone. Every period must divide 32 to keep the cap seamless.
  const auto lobe = [](double x, double period, double depth) {
    const double u = std::fmod(x + 320, period) / period * 2 - 1;  // -1..1
    return depth * std::sqrt(std::max(0.0, 1 - u * u));
  };
  switch (cap) {
    // Runs from 7 to 11: at x = 0, u is -1 and the result is 7; at x = 4, u is 0 and the result is
    // 11.
    case Cap::Grass: return 7 + lobe(x, 8, 4);
    case Cap::Sand: return 8 + 1.5 * std::sin(x * M_PI / 8);
    case Cap::Cloud: return 9 + lobe(x + 4, 16, 3);
    case Cap::Trim: return 9;
    case Cap::Moss: {
      // One wide drip per cell, centred on x = 26. The lobe exceeds 0.6 only within 12.8 px of the
      // centre, and there the excess is scaled up to at most 0.4 * 18 = 7.2 px. At x = 26 the
      // boundary reaches about 15.4.
      const double drip = lobe(x - 10, 32, 1) > 0.6 ? (lobe(x - 10, 32, 1) - 0.6) * 18 : 0;
      return 6 + lobe(x, 8, 2.5) + drip;
    }
    case Cap::Crust: return 7 + 1.2 * std::sin(x * M_PI / 16 * 3);
    case Cap::Plate: return 9;
    case Cap::None: return 0;
  }
  return 8;
}

void paint_cap(cairo_t* cr, const Theme& th) {
  cairo_new_path(cr);
  cairo_move_to(cr, -2, -2);
  // The curve runs 2 px past the cell on both sides, so the ends of the strokes that follow it
  // fall outside the cell. This works because cap_bottom is periodic: its value at -2 equals that
  // at 30.
  for (double x = -2; x <= 34; x += 0.5) cairo_line_to(cr, x, cap_bottom(th.cap, x));
  cairo_line_to(cr, 34, -2);
  cairo_close_path(cr);
  set_rgb(cr, th.cap_base);
  cairo_fill(cr);
  // Boundary line between the cap and the body.
  cairo_move_to(cr, -2, cap_bottom(th.cap, -2));
  // This is the same curve as an open path. Stroking the closed cap shape would draw lines along
  // its top and sides too.
  for (double x = -2; x <= 34; x += 0.5) cairo_line_to(cr, x, cap_bottom(th.cap, x));
  set_rgb(cr, th.cap_dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  switch (th.cap) {
    case Cap::Grass:
      rect(cr, 0, 1, 32, 3, th.cap_light);
      // Each tuft is two short blades leaning together, rising into the light band. The 8 px
      // spacing matches the lobes of the grass boundary.
      for (double x : {3.0, 11.0, 19.0, 27.0}) {
        cairo_move_to(cr, x, 5.5);
        cairo_line_to(cr, x + 1.5, 3);
        cairo_move_to(cr, x + 3, 5.5);
        cairo_line_to(cr, x + 2.5, 3.5);
      }
      set_rgb(cr, th.cap_light);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    case Cap::Sand:
      rect(cr, 0, 1, 32, 2.5, th.cap_light);
      blob(cr, 8, 5.5, 1, 0.7, th.cap_dark, 0.8);
      blob(cr, 23, 4.5, 1, 0.7, th.cap_dark, 0.8);
      break;
    case Cap::Cloud:
      rect(cr, 0, 1, 32, 3, th.cap_light);
      break;
    case Cap::Trim:
      rect(cr, 0, 1, 32, 2.5, th.cap_light);
      rect(cr, 0, 6, 32, 1.5, th.cap_dark, 0.6);
      // The outer studs sit 4 px from the borders, half their spacing of 8, so the rhythm
      // continues across neighbouring cells.
      for (double x : {4.0, 12.0, 20.0, 28.0}) {
        blob(cr, x, 4.2, 1.4, 1.4, th.cap_dark);
        blob(cr, x - 0.4, 3.8, 0.6, 0.6, th.cap_light);
      }
      break;
    case Cap::Moss:
      rect(cr, 0, 1, 32, 2.5, th.cap_light);
      blob(cr, 21.5, 12, 1.5, 1.5, th.cap_light);
      break;
    case Cap::Crust:
      rect(cr, 0, 1, 32, 2, th.cap_light);
      // Glow under the crust.
      cairo_move_to(cr, -2, cap_bottom(th.cap, -2) + 2);
      // The curve is shifted down by 2 px, the width of both strokes, so the glow starts about
      // where the dark boundary line ends.
      for (double x = -2; x <= 34; x += 0.5) cairo_line_to(cr, x, cap_bottom(th.cap, x) + 2);
      set_rgb(cr, kLava);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case Cap::Plate:
      rect(cr, 0, 1, 32, 2, th.cap_light);
      // A clip can only be narrowed, so the state is saved here and restored after the stripes.
      // Otherwise everything painted later would be confined to this strip.
      cairo_save(cr);
      cairo_rectangle(cr, 0, 4, 32, 3.5);
      cairo_clip(cr);
      rect(cr, 0, 4, 32, 3.5, kYellow);
      // Slanted stripes 4 px wide, repeated every 8 px, which divides 32 and so joins up with the
      // next cell. The shapes gather in one path that is filled once after the loop.
      for (double x = -8; x < 40; x += 8) {
        cairo_move_to(cr, x, 7.5);
        cairo_line_to(cr, x + 4, 7.5);
        cairo_line_to(cr, x + 7.5, 4);
        cairo_line_to(cr, x + 3.5, 4);
        cairo_close_path(cr);
      }
      set_rgb(cr, kOutline);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    case Cap::None:
      break;
  }
}

// --- one ground cell ----------------------------------------------------------

struct Edges {
  // True means the side is exposed: it gets the outline and its shading, or the cap in the case of
  // the top. False means the ground goes on in the neighbouring cell.
  bool top, left, right, bottom;
};

// The outline of a ground cell: exposed sides sit 1 px inside the cell, the
// other sides run past it so that their line falls outside the clip.
void edge_path(cairo_t* cr, const Theme& th, Edges e) {
  const double r = 6;
  const double x0 = e.left ? 1 : -8, x1 = e.right ? 31 : 40;
  const double y0 = 1, y1 = e.bottom ? 31 : 40;
  // Height of the upper edge at x. The corners are worked out here and not with cairo_arc, so that
  // they add to the cloud scallops.
  auto top_y = [&](double x) {
    double y = e.top ? y0 : -8;
    if (e.top && th.cap == Cap::Cloud) {
      // Scallops 16 px wide with crests at x = 8 and 24. There the edge stays at y = 1; at x = 0,
      // 16 and 32 it drops by 2.5 to y = 3.5.
      const double u = std::fmod(x + 320, 16) / 16 * 2 - 1;
      y += 2.5 * (1 - std::sqrt(std::max(0.0, 1 - u * u)));
    }
    if (e.top && e.left && x < x0 + r) {
      // Distance left to the end of the corner, from r to 0. With x0 = 1 and r = 6, the edge drops
      // by 6 at x = 1 and by nothing at x = 7, which traces a quarter circle.
      const double d = r - (x - x0);
      y += r - std::sqrt(std::max(0.0, r * r - d * d));
    }
    if (e.top && e.right && x > x1 - r) {
      const double d = r - (x1 - x);
      y += r - std::sqrt(std::max(0.0, r * r - d * d));
    }
    return y;
  };
  cairo_new_path(cr);
  cairo_move_to(cr, x0, top_y(x0));
  for (double x = x0; x <= x1; x += 0.5) cairo_line_to(cr, x, top_y(x));
  cairo_line_to(cr, x1, top_y(x1));
  // The path runs clockwise on screen. cairo_arc first draws a line from the current point to its
  // start, so the right side and the bottom need no line of their own. A corner is rounded only
  // where both of its sides are exposed.
  if (e.bottom && e.right) {
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
  } else {
    cairo_line_to(cr, x1, y1);
  }
  if (e.bottom && e.left) {
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
  } else {
    cairo_line_to(cr, x0, y1);
  }
  cairo_close_path(cr);
}

void paint_ground(cairo_t* cr, const Theme& th, Edges e) {
  // The clip keeps the body, the shading and the cap inside the rounded shape. The cap comes last
  // because it must cover the side shading.
  cairo_save(cr);
  edge_path(cr, th, e);
  cairo_clip(cr);
  paint_body(cr, th);
  if (e.left) rect(cr, 0, 0, 4, 32, th.body_light, 0.55);
  if (e.right) rect(cr, 28, 0, 4, 32, th.body_dark, 0.6);
  if (e.bottom) rect(cr, 0, 26, 32, 6, th.body_dark, 0.6);
  if (e.top) paint_cap(cr, th);
  cairo_restore(cr);
  // The outline is stroked after the restore because the clip would cut off its outer half. The
  // path has to be built again since cairo_clip used it up.
  edge_path(cr, th, e);
  stroke_outline(cr, 2);
}

// --- the free-standing block of each theme -----------------------------------

void paint_theme_block(cairo_t* cr, const Theme& th) {
  // These blocks fill the cell on their own and take no Edges. Brick, Cushion and Gold use fixed
  // colours; the others take theirs from the theme's body.
  switch (th.block) {
    case Block::Brick: {  // orange meadow brick
      shaded_box(cr, 0, 0, 32, 32, 3, 0xf0904a, 0xffc38a, 0xc0602a, 3, 2);
      set_rgb(cr, 0x8a3d1c);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, 2, 11);
      cairo_line_to(cr, 30, 11);
      cairo_move_to(cr, 2, 21);
      cairo_line_to(cr, 30, 21);
      cairo_move_to(cr, 16, 2);
      cairo_line_to(cr, 16, 11);
      cairo_move_to(cr, 9, 11);
      cairo_line_to(cr, 9, 21);
      cairo_move_to(cr, 23, 11);
      cairo_line_to(cr, 23, 21);
      cairo_move_to(cr, 16, 21);
      cairo_line_to(cr, 16, 30);
      cairo_stroke(cr);
      break;
    }
    case Block::Fossil: {  // sandstone with a spiral shell fossil
      shaded_box(cr, 0, 0, 32, 32, 3, th.body_base, th.body_light, th.body_dark, 3, 2);
      set_rgb(cr, th.body_dark);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, 16, 16);
      // The radius grows by 0.9 per radian, so the turns lie about 5.7 px apart. Two and a half
      // turns end at a radius of about 14, just inside the block.
      for (double a = 0; a < 5 * M_PI; a += 0.2) {
        const double r = 0.9 * a;
        cairo_line_to(cr, 15 + r * std::cos(a), 15 + r * std::sin(a));
      }
      cairo_stroke(cr);
      break;
    }
    case Block::Cushion: {  // puffy cloud cushion
      cairo_new_path(cr);
      art::ellipse(cr, 16, 17, 14.5, 13);
      art::ellipse(cr, 9, 10, 7.5, 7);
      art::ellipse(cr, 22, 9, 8, 7.5);
      set_rgb(cr, kOutline);
      cairo_set_line_width(cr, 3.5);
      // The three ellipses are stroked as one path, which is kept for the fill. The fill then
      // hides the inner half of the stroke and the lines where the ellipses cross, leaving a
      // single outline round the whole cushion.
      cairo_stroke_preserve(cr);
      set_rgb(cr, kCloud);
      cairo_fill(cr);
      blob(cr, 18, 23, 10, 5, kCloudShade);
      blob(cr, 10, 8, 3, 2, kWhite);
      blob(cr, 9, 8.5, 2.5, 1.6, 0xeaf2ff);
      break;
    }
    case Block::Gold: {  // polished gold block
      shaded_box(cr, 0, 0, 32, 32, 2, kGold, kGoldLight, kGoldDark, 4, 2);
      art::rounded_rect(cr, 7, 7, 18, 18, 2);
      set_rgb(cr, kGoldDark, 0.7);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      star_path(cr, 10, 9, 3.5, 1.2, 4);
      set_rgb(cr, kWhite);
      cairo_fill(cr);
      break;
    }
    case Block::Haunted: {  // haunted block with a sleepy face
      shaded_box(cr, 0, 0, 32, 32, 4, th.body_base, th.body_light, th.body_dark, 3, 2);
      blob(cr, 11, 14, 2.5, 3.5, kGhostGlow);
      blob(cr, 21, 14, 2.5, 3.5, kGhostGlow);
      cairo_move_to(cr, 9, 23);
      // The wave has a period of 7 px, so the 14 px mouth holds two full waves and both ends lie
      // at y = 23.
      for (double x = 9; x <= 23; x += 0.5) cairo_line_to(cr, x, 23 + 1.5 * std::sin((x - 9) * M_PI / 3.5));
      set_rgb(cr, kGhostGlow);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    }
    case Block::Magma: {  // rock with a glowing core
      shaded_box(cr, 0, 0, 32, 32, 5, th.body_base, th.body_light, th.body_dark, 3, 2);
      // The core is layered from dark to bright, each ellipse smaller than the one before, so the
      // order matters. The cracks below start at its rim, for instance at x = 9, which is 16 - 7.
      blob(cr, 16, 16, 7, 6, kLavaDark);
      blob(cr, 16, 16, 5, 4, kLava);
      blob(cr, 15, 15, 2.5, 2, kLavaLight);
      set_rgb(cr, kLava);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, 9, 16);
      cairo_line_to(cr, 4, 12);
      cairo_move_to(cr, 23, 17);
      cairo_line_to(cr, 28, 23);
      cairo_move_to(cr, 16, 10);
      cairo_line_to(cr, 18, 4);
      cairo_stroke(cr);
      break;
    }
    case Block::Crate: {  // space crate with a cyan light
      shaded_box(cr, 0, 0, 32, 32, 3, th.body_base, th.body_light, th.body_dark, 3, 2);
      cairo_move_to(cr, 5, 5);
      cairo_line_to(cr, 27, 27);
      cairo_move_to(cr, 27, 5);
      cairo_line_to(cr, 5, 27);
      set_rgb(cr, th.body_dark);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      // The light is painted after the diagonal braces and covers the point where they cross.
      art::rounded_rect(cr, 11, 11, 10, 10, 2);
      fill_outlined(cr, kCyan, 1.5);
      rect(cr, 13, 13, 3, 2, kWhite);
      break;
    }
    case Block::Boulder: {  // cave boulder
      shaded_box(cr, 0, 0, 32, 32, 8, th.body_base, th.body_light, th.body_dark, 4, 2);
      blob(cr, 20, 20, 4, 3, th.body_dark, 0.6);
      blob(cr, 10, 22, 2, 1.5, th.body_dark, 0.6);
      break;
    }
    case Block::Castle: {  // bevelled castle stone
      shaded_box(cr, 0, 0, 32, 32, 2, th.body_base, th.body_light, th.body_dark, 5, 2);
      art::rounded_rect(cr, 8, 8, 16, 16, 2);
      set_rgb(cr, th.body_dark, 0.5);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    }
  }
}

// A theme's codes: eight in a row (top-left, top, top-right, left, middle,
// right, bottom-left, bottom), its bottom-right corner and its block.
struct ThemeCodes {
  // The first eight codes are consecutive, from first to first + 7. The other two are free to lie
  // anywhere in the table.
  int first, bottom_right, block;
};

void add_theme(TileTable& t, ThemeCodes codes, const Theme& th) {
  // The fields are top, left, right and bottom, and the index is the offset from the first code.
  // With first = 24, code 26 uses entry 2, exposed at the top and right, and code 30 uses entry 6,
  // the bottom-left corner.
  const Edges slots[] = {{true, true, false, false},  {true, false, false, false},
                         {true, false, true, false},  {false, true, false, false},
                         {false, false, false, false}, {false, false, true, false},
                         {false, true, false, true},  {false, false, false, true}};
  for (int i = 0; i < 8; ++i) {
    // The theme and the edges are captured by value. The table calls these functions after
    // add_theme has returned, when the slots array and the temporary Theme are gone.
    t[codes.first + i] = [th, e = slots[i]](cairo_t* cr) { paint_ground(cr, th, e); };
  }
  t[codes.bottom_right] = [th](cairo_t* cr) { paint_ground(cr, th, {false, false, true, true}); };
  t[codes.block] = [th](cairo_t* cr) { paint_theme_block(cr, th); };
}

}  // namespace

void add_ground_tiles(TileTable& t) {
  // This row fills codes 24 to 31, 144 and 152. Each code must appear once only, as a later
  // assignment to the same entry would replace the earlier painter.
  add_theme(t, {24, 144, 152}, {Cap::Grass, Body::Earth, kGrass, kGrassLight, kGrassDark, kEarth, kEarthLight,
                    kEarthDark, Block::Brick});
  add_theme(t, {32, 145, 153}, {Cap::Sand, Body::Sandstone, kSandLight, 0xfff6dc, kSandDark, 0xeec27a,
                    kSandLight, 0xc9964a, Block::Fossil});
  add_theme(t, {40, 146, 154}, {Cap::Cloud, Body::Cloud, kCloud, kWhite, kCloudDark, 0xeef4ff, kWhite,
                    kCloudShade, Block::Cushion});
  add_theme(t, {48, 147, 155}, {Cap::Trim, Body::Brick, kGold, kGoldLight, kGoldDark, 0xf2b845, 0xffdc84,
                    0xb87420, Block::Gold});
  add_theme(t, {56, 148, 156}, {Cap::Moss, Body::Stone, kGhostGlow, 0xd2fff0, 0x3fae93, kGhost, kGhostLight,
                    kGhostDark, Block::Haunted});
  add_theme(t, {64, 149, 157}, {Cap::Crust, Body::Basalt, kBasaltDark, kBasaltLight, kOutline, kBasalt,
                    kBasaltLight, kBasaltDark, Block::Magma});
  add_theme(t, {132, 150, 158}, {Cap::Plate, Body::Metal, kMetalLight, kWhite, kMetalDark, kMetal, kMetalLight,
                     kMetalDark, Block::Crate});
  // Single blocks in the styles of two more ground kinds.
  const Theme cave{Cap::None, Body::Rock, 0x3fcfa8, 0x9ff5d8, 0x23896f, 0x5b6e9c, 0x8aa0cc,
                   0x3d4c73, Block::Boulder};
  const Theme castle{Cap::None, Body::Stone, kStoneLight, kWhite, kStoneDark, kStone, kStoneLight,
                     kStoneDark, Block::Castle};
  t[120] = [castle](cairo_t* cr) { paint_theme_block(cr, castle); };
  t[161] = [cave](cairo_t* cr) { paint_theme_block(cr, cave); };
  // Their fills without edges, for cave and castle insides.
  t[151] = [cave](cairo_t* cr) { paint_ground(cr, cave, {false, false, false, false}); };
  // With no exposed side the outline path runs from -8 to 40 both ways, so no line, shading or cap
  // shows in the cell, only the seamless body.
  t[159] = [castle](cairo_t* cr) { paint_ground(cr, castle, {false, false, false, false}); };
}

}  // namespace scenery::tiles
