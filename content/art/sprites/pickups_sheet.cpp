// The things the player picks up: star.png (16x16), bluestar.png (24x24),
// heart.png (16x16, the hit-point heart of the status line), heart2.png
// (32x32 heart pickup) and item.png, five 32x32 cells in a row: fire flower,
// fireball, winged boot (high jump), diving helmet (suit), shield bubble
// (barrier).
#include <array>
#include <cmath>

#include "canvas.h"
#include "sprite_style.h"

namespace {

using sprites::kInk;
using sprites::mix;
using sprites::PathFn;
using sprites::shaded;

// Colours are packed as 0xRRGGBB, mostly in pairs of a lit tone and its shade. kGold also colours
// the boot's stripe and the bubble's ring and emblem, so changing it affects more than the star.
constexpr uint32_t kGold = 0xffd93d;
constexpr uint32_t kGoldShade = 0xf09a1f;
constexpr uint32_t kHeart = 0xff4d6d;
constexpr uint32_t kHeartShade = 0xc8234f;
constexpr uint32_t kLeaf = 0x4fc24a;
constexpr uint32_t kLeafShade = 0x2e8a3a;
constexpr uint32_t kBrass = 0xf5bb3c;
constexpr uint32_t kBrassShade = 0xc7861f;

// Only adds to the current path; the caller fills or strokes it. The new sub-path keeps cairo from
// joining an earlier point to the start of the arc.
void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// cairo_fill also clears the path, so the next shape starts empty.
void fill_rgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
  art::set_rgb(cr, rgb, alpha);
  cairo_fill(cr);
}

// Several overlapping shapes with one shared outline: ink strokes first, then
// the fill covers the inner halves of the strokes.
void union_outline(cairo_t* cr, const PathFn& path, uint32_t fill, double ink) {
  // A stroke is centred on the edge, so a width of 2 * ink leaves exactly ink pixels showing
  // outside the fill: 1.3 gives a 2.6 stroke. Stroking clears the path, which is why it is built a
  // second time for the fill.
  cairo_new_path(cr);
  path(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 2 * ink);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  path(cr);
  fill_rgb(cr, fill);
}

void paint_star(cairo_t* cr, double c, double r, uint32_t base, uint32_t shade, double ink) {
  const PathFn star = [=](cairo_t* k) { sprites::star_path(k, c, c + r * 0.06, r, r * 0.47, 0); };
  shaded(cr, star, base, shade, -r * 0.14, -r * 0.16, ink);
  // Glint on the upper-left arm.
  sprites::fill_inside(cr, star, [=](cairo_t* k) {
    art::ellipse(k, c - r * 0.3, c - r * 0.22, r * 0.16, r * 0.24);
  }, 0xffffff, 0.95);
}

// Shading and highlights scale with w, so the small and large hearts keep the same look; only the
// ink width is given separately. At w = 14.4 the lit copy moves about 1.3 pixels up and left,
// leaving the shade at the lower right.
void paint_heart(cairo_t* cr, double cx, double cy, double w, double ink) {
  const PathFn heart = [=](cairo_t* k) { sprites::heart_path(k, cx, cy, w); };
  shaded(cr, heart, kHeart, kHeartShade, -w * 0.09, -w * 0.09, ink);
  sprites::fill_inside(cr, heart, [=](cairo_t* k) {
    art::ellipse(k, cx - w * 0.24, cy - w * 0.2, w * 0.12, w * 0.08);
  }, 0xffffff, 0.95);
  sprites::fill_inside(cr, heart, [=](cairo_t* k) {
    circle(k, cx - w * 0.38, cy - w * 0.06, w * 0.04);
  }, 0xffffff, 0.8);
}

// Item cells: each paints a 32x32 cell at the origin.

void paint_fire_flower(cairo_t* cr) {
  // Stem and leaves.
  sprites::limb(cr, {{16, 31}, {16, 22}}, 2.4, kLeaf, 1.2);
  // The sign mirrors the leaf about x = 16, so the tips land at x = 5 and x = 27.
  for (const double side : {-1.0, 1.0}) {
    shaded(cr, [side](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, 16, 28.5);
      cairo_curve_to(k, 16 + side * 4, 24.5, 16 + side * 9, 24.5, 16 + side * 11, 26.0);
      cairo_curve_to(k, 16 + side * 9, 29.5, 16 + side * 4, 30.5, 16, 28.5);
      cairo_close_path(k);
    }, kLeaf, kLeafShade, side * 0.0 - 0.6, -1.0, 1.2);
  }
  // A three-tongued flame for a bloom.
  const PathFn bloom = [](cairo_t* k) {
    sprites::flame_path(k, 11.0, 24.0, 9.0, 13.0, -3.0);
    sprites::flame_path(k, 21.0, 24.0, 9.0, 13.0, 3.0);
    sprites::flame_path(k, 16.0, 25.0, 13.0, 22.0, 0.5);
  };
  // One shared outline makes the three tongues read as a single bloom, with no ink where they
  // overlap. The paler flames that follow are clipped to the same bloom, so they can't spill over
  // its edge.
  union_outline(cr, bloom, 0xff5a2a, 1.3);
  sprites::fill_inside(cr, bloom, [](cairo_t* k) {
    sprites::flame_path(k, 11.8, 24.0, 6.5, 10.0, -2.0);
    sprites::flame_path(k, 20.2, 24.0, 6.5, 10.0, 2.0);
    sprites::flame_path(k, 16.0, 24.5, 10.0, 17.5, 0.5);
  }, 0xff9a1f);
  sprites::fill_inside(cr, bloom, [](cairo_t* k) {
    sprites::flame_path(k, 16.0, 24.0, 6.0, 11.0, 0.3);
  }, 0xffe24a);
  // Two cheerful eyes.
  for (const double ex : {14.0, 18.0}) {
    art::ellipse(cr, ex, 18.6, 0.95, 1.7);
    fill_rgb(cr, kInk);
  }
}

// Painted back to front. The tongues stand on y = 18.5 and 17.5, inside the ball's span of 10.2 to
// 28.8, so the ball hides their bases and only the tips show as a crown.
void paint_fireball(cairo_t* cr) {
  const double cx = 16;
  const double cy = 19.5;
  // Crown of flame tongues behind the ball.
  const PathFn crown = [=](cairo_t* k) {
    sprites::flame_path(k, cx - 5.0, cy - 1, 9, 12, -4.5);
    sprites::flame_path(k, cx + 5.5, cy - 1, 9, 14, 4.0);
    sprites::flame_path(k, cx + 0.5, cy - 2, 11, 18.5, 2.0);
  };
  union_outline(cr, crown, 0xff7a1a, 1.3);
  sprites::fill_inside(cr, crown, [=](cairo_t* k) {
    sprites::flame_path(k, cx + 0.5, cy - 2, 6, 13, 1.6);
    sprites::flame_path(k, cx - 5.0, cy - 1, 5, 8, -3.2);
    sprites::flame_path(k, cx + 5.5, cy - 1, 5, 9, 3.0);
  }, 0xffc83a);
  // The ball: a hot gradient from a yellow core to a red rim.
  circle(cr, cx, cy, 9.3);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 2.6);
  // Preserving the path lets the gradient fill reuse the circle. That fill covers the inner half
  // of the 2.6 stroke and leaves a 1.3 rim of ink.
  cairo_stroke_preserve(cr);
  // The inner circle sits 2.5 pixels up and left of the ball's centre, which moves the hot core
  // off-centre, towards the light.
  cairo_pattern_t* hot = cairo_pattern_create_radial(cx - 2.5, cy - 2.5, 1.0, cx, cy, 9.3);
  cairo_pattern_add_color_stop_rgb(hot, 0, 1.0, 0.98, 0.78);
  cairo_pattern_add_color_stop_rgb(hot, 0.35, 1.0, 0.86, 0.25);
  cairo_pattern_add_color_stop_rgb(hot, 0.75, 1.0, 0.47, 0.1);
  cairo_pattern_add_color_stop_rgb(hot, 1, 0.86, 0.18, 0.14);
  cairo_set_source(cr, hot);
  cairo_fill(cr);
  // The context holds its own reference to the pattern once it is the source, so this releases
  // only the one taken at creation.
  cairo_pattern_destroy(hot);
  // A swirl of brighter fire across it.
  cairo_new_path(cr);
  // Angles grow clockwise on screen because y points down, so 36 to 171 degrees runs along the
  // lower side of the ball.
  cairo_arc(cr, cx + 0.5, cy + 0.5, 5.5, 0.2 * M_PI, 0.95 * M_PI);
  art::set_rgb(cr, 0xfff3b0, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  sprites::sparkle(cr, cx - 3.5, cy - 3.5, 2.6, 0xffffff);
}

// The wing comes first so that the shaft covers its root: the wing starts at x = 17, while the
// shaft spans about 12 to 21.
void paint_winged_boot(cairo_t* cr) {
  // Wing first, behind the boot, sweeping up and back.
  const PathFn wing = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 17.0, 15.0);
    cairo_curve_to(k, 19.0, 6.0, 25.0, 2.0, 31.0, 2.5);
    cairo_curve_to(k, 30.0, 5.0, 29.2, 6.0, 28.0, 6.6);
    cairo_curve_to(k, 30.0, 7.0, 30.6, 8.0, 30.4, 9.5);
    cairo_curve_to(k, 29.0, 10.4, 28.0, 10.8, 26.6, 11.0);
    cairo_curve_to(k, 28.2, 12.0, 28.6, 13.2, 28.2, 14.6);
    cairo_curve_to(k, 25.0, 16.5, 21.0, 17.6, 17.0, 17.5);
    cairo_close_path(k);
  };
  shaded(cr, wing, 0xffffff, 0xc9d8f0, -0.8, -1.2, 1.3);
  // With no ink width, these two strokes are plain feather lines in the wing's shade colour.
  sprites::limb(cr, {{21.0, 10.0}, {26.5, 7.0}}, 0.8, 0xc9d8f0, 0);
  sprites::limb(cr, {{20.5, 13.0}, {25.5, 11.6}}, 0.8, 0xc9d8f0, 0);
  // The boot: a tall shaft and a rounded toe pointing left.
  const PathFn boot = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 12.0, 7.0);
    cairo_line_to(k, 21.0, 7.0);
    cairo_curve_to(k, 21.5, 13.0, 21.5, 20.0, 22.5, 24.0);
    cairo_curve_to(k, 23.5, 26.5, 23.0, 28.6, 21.0, 28.6);
    cairo_line_to(k, 5.5, 28.6);
    cairo_curve_to(k, 2.6, 28.6, 2.4, 24.0, 4.5, 22.4);
    cairo_curve_to(k, 7.0, 20.6, 10.5, 20.0, 11.6, 18.0);
    cairo_curve_to(k, 12.2, 14.0, 12.0, 10.0, 12.0, 7.0);
    cairo_close_path(k);
  };
  shaded(cr, boot, 0xff5a6e, 0xc8304f, -1.6, -1.0, 1.3);
  // White cuff and sole, and a stripe.
  sprites::fill_inside(cr, boot, [](cairo_t* k) { cairo_rectangle(k, 0, 5, 32, 4.4); }, 0xffffff);
  // The bands are deliberately larger than the boot and are trimmed by its outline. The boot ends
  // at y = 28.6, so the white sole shows from 25.6 to 27.4 and the grey edge below it for the last
  // 1.2 pixels.
  sprites::fill_inside(cr, boot, [](cairo_t* k) { cairo_rectangle(k, 0, 25.6, 32, 4); },
                       0xffffff);
  sprites::fill_inside(cr, boot, [](cairo_t* k) { cairo_rectangle(k, 0, 27.4, 32, 2); },
                       0xd8d8e8);
  sprites::fill_inside(cr, boot, [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 13.0, 14.0);
    cairo_line_to(k, 22.0, 12.0);
    cairo_line_to(k, 22.0, 15.0);
    cairo_line_to(k, 13.0, 17.0);
    cairo_close_path(k);
  }, kGold);
  // The cuff, sole and stripe are clipped to the centre line of the outline, so they paint over
  // its inner half. Stroking the boot again restores the full 1.3 width; any new band belongs
  // before this step.
  cairo_new_path(cr);
  boot(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  sprites::fill_inside(cr, boot, [](cairo_t* k) { art::ellipse(k, 7.0, 22.8, 1.6, 0.9); },
                       0xffffff, 0.9);
}

// Layers go from back to front: collar, dome, brass rim, glass, bolts. The dome reaches down to y
// = 26 and so overlaps the collar, which starts at 24, leaving no gap between them.
void paint_diving_helmet(cairo_t* cr) {
  const double cx = 16;
  const double cy = 14.5;
  // Brass collar resting on the ground.
  shaded(cr, [](cairo_t* k) { art::rounded_rect(k, 5.0, 24.0, 22.0, 6.0, 2.5); }, kBrass,
         kBrassShade, -1.0, -1.0, 1.3);
  // The rivets sit at half the collar's height and are symmetric about x = 16: 8.5 pairs with
  // 23.5, and 13 with 19.
  for (const double x : {8.5, 13.0, 19.0, 23.5}) {
    circle(cr, x, 27.0, 0.8);
    fill_rgb(cr, kBrassShade);
  }
  // Teal dome.
  shaded(cr, [=](cairo_t* k) { circle(k, cx, cy, 11.5); }, 0x2ab3a6, 0x1b7f86, -2.4, -2.4, 1.3);
  sprites::fill_inside(cr, [=](cairo_t* k) { circle(k, cx, cy, 11.5); },
                       [=](cairo_t* k) { art::ellipse(k, cx - 5, cy - 7.5, 3.2, 1.6); }, 0xbff7ee);
  // Round window: brass rim, glass with a shine.
  shaded(cr, [=](cairo_t* k) { circle(k, cx - 1.0, cy + 0.5, 7.2); }, kBrass, kBrassShade, -0.8,
         -0.8, 1.2);
  const PathFn glass = [=](cairo_t* k) { circle(k, cx - 1.0, cy + 0.5, 5.0); };
  // The offset is positive here, unlike on the dome and rim, so the shadow falls on the upper left
  // and the glass looks set into its frame.
  shaded(cr, glass, 0x8fe8ff, 0x3fa8e0, 1.2, 1.2, 1.1);
  sprites::fill_inside(cr, glass, [=](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, cx - 6, cy - 1);
    cairo_line_to(k, cx - 1, cy - 6);
    cairo_line_to(k, cx + 1.2, cy - 4.6);
    cairo_line_to(k, cx - 4.6, cy + 1.2);
    cairo_close_path(k);
  }, 0xffffff, 0.9);
  // Bolts on the rim.
  for (int i = 0; i < 4; ++i) {
    // The bolts sit on the diagonals, at 45 degrees and every 90 after that. Their radius of 6.1
    // is midway between the glass (5.0) and the rim's edge (7.2), so it must change with either
    // one. The first lands near (19.3, 19.3).
    const double a = M_PI / 4 + i * M_PI / 2;
    circle(cr, cx - 1.0 + 6.1 * std::cos(a), cy + 0.5 + 6.1 * std::sin(a), 0.7);
    fill_rgb(cr, kBrassShade);
  }
  // Bubbles rising off the top.
  for (const auto& b : {std::array<double, 3>{27.0, 6.0, 2.2}, {29.5, 1.8, 1.4}}) {
    // Each entry is x, y and radius. The fill keeps the path so that the same circle can be
    // stroked, and the glint is placed in proportion to the radius.
    circle(cr, b[0], b[1], b[2]);
    art::set_rgb(cr, 0xdff8ff, 0.7);
    cairo_fill_preserve(cr);
    art::set_rgb(cr, 0x2f6fd6);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    circle(cr, b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.3);
    fill_rgb(cr, 0xffffff);
  }
}

void paint_shield_bubble(cairo_t* cr) {
  const double cx = 16;
  const double cy = 16.5;
  // Glassy bubble with the barrier's golden ring.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx - 3, cy - 3, 1, cx, cy, 13.5);
  // The alpha dips to 0.75 partway out and rises again at the rim, so whatever lies behind the
  // bubble shows through most between its centre and its edge.
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 0.6, 0.75, 0.95, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.9, 0.5, 0.9);
  circle(cr, cx, cy, 13.5);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // The ring is two strokes on the same circle: 1.8 of gold over 3.6 of brown leaves 0.9 of brown
  // on either side. The circle is rebuilt each time because filling and stroking clear it. Its
  // outer edge is 15.3 from the centre, which just fits the 32 pixel cell.
  circle(cr, cx, cy, 13.5);
  art::set_rgb(cr, 0xa8521c);
  cairo_set_line_width(cr, 3.6);
  cairo_stroke(cr);
  circle(cr, cx, cy, 13.5);
  art::set_rgb(cr, kGold);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // A small shield inside.
  const PathFn shield = [=](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, cx, cy - 8.0);
    // The right side is drawn downwards and the left side back up with mirrored offsets from cx,
    // so a change to one side needs the same change on the other.
    cairo_curve_to(k, cx + 3.0, cy - 6.6, cx + 5.0, cy - 6.6, cx + 7.0, cy - 6.6);
    cairo_curve_to(k, cx + 7.2, cy + 1.0, cx + 4.5, cy + 5.5, cx, cy + 8.5);
    cairo_curve_to(k, cx - 4.5, cy + 5.5, cx - 7.2, cy + 1.0, cx - 7.0, cy - 6.6);
    cairo_curve_to(k, cx - 5.0, cy - 6.6, cx - 3.0, cy - 6.6, cx, cy - 8.0);
    cairo_close_path(k);
  };
  shaded(cr, shield, 0x3f8ef0, 0x2b5fc2, -1.4, -1.4, 1.2);
  sprites::fill_inside(cr, shield, [=](cairo_t* k) {
    sprites::star_path(k, cx, cy, 4.6, 2.1, 0);
  }, kGold);
  sprites::sparkle(cr, cx - 7.5, cy - 7.5, 3.2, 0xffffff);
  sprites::sparkle(cr, cx + 8.5, cy + 7.0, 2.0, 0xffffff, 0.9);
}

// The clip is set in sheet coordinates before the origin moves: column 3 covers x 96 to 128.
// Restoring also undoes line widths, caps and joins left behind by the painter, so cells don't
// affect each other.
void in_cell(cairo_t* cr, int col, void (*paint)(cairo_t*)) {
  cairo_save(cr);
  cairo_rectangle(cr, col * 32, 0, 32, 32);
  cairo_clip(cr);
  cairo_translate(cr, col * 32, 0);
  paint(cr);
  cairo_restore(cr);
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  // Sparkles follow the star or heart so that they lie on top of its ink.
  return {
      {"star.png", 16, 16, [](cairo_t* cr) { paint_star(cr, 8, 7.4, kGold, kGoldShade, 1.1); }},
      {"bluestar.png", 24, 24,
       [](cairo_t* cr) {
         paint_star(cr, 12, 10.8, 0x62c2ff, 0x2f6fd6, 1.3);
         sprites::sparkle(cr, 20.5, 3.5, 2.8, 0xffffff);
       }},
      {"heart.png", 16, 16, [](cairo_t* cr) { paint_heart(cr, 8, 8.4, 14.4, 1.1); }},
      {"heart2.png", 32, 32,
       [](cairo_t* cr) {
         paint_heart(cr, 16, 16.8, 26.0, 1.4);
         sprites::sparkle(cr, 27.0, 4.5, 3.4, 0xffffff);
         sprites::sparkle(cr, 4.0, 25.5, 2.2, 0xffffff, 0.9);
       }},
      {"item.png", 160, 32,
       [](cairo_t* cr) {
         // The column passed here fixes each item's place in the strip. A further item needs 32
         // more pixels of sheet width, or its clip falls outside the picture.
         in_cell(cr, 0, paint_fire_flower);
         in_cell(cr, 1, paint_fireball);
         in_cell(cr, 2, paint_winged_boot);
         in_cell(cr, 3, paint_diving_helmet);
         in_cell(cr, 4, paint_shield_bubble);
       }},
  };
}
