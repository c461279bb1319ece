// boss4.png, 512x416: the super-giant witch. (0, 0, 192, 416) is her first
// pattern, (192, 0, 192, 416) her second pattern and dying picture (crimson
// robe, hair blazing, eyes aglow, a dark aura), and the 96x96 picture at
// (416, 0) is her magic orb, which the game cuts out, shrinks to two thirds
// and spins. She faces left with her wand held out at the left edge, 256 px
// below the top of the picture, where the orbs leave; her feet stand on the
// bottom edge.
#include <cmath>
#include <tuple>
#include <utility>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

// Both figures are kW wide and fill x 0 to 384; the orb cell starts at 416, so 32 empty columns
// lie between them and it ends exactly at the sheet's width, 416 + 96 = 512. The drawing functions
// work in the coordinates of their own cell.
constexpr int kW = 192;
constexpr int kH = 416;
constexpr int kOrb = 96;

// Holds just the colours that differ between her two patterns, as 0xRRGGBB; skin, collar and wood
// are shared constants further down.
struct Palette {
  uint32_t robe, robe_shade, hair, hair_shade, trim, iris, wand_glow;
};

// The values are matched to the fields by position and share one type, so a swapped pair still
// compiles and simply paints the wrong part.
constexpr Palette kFirst{0x7a4fe0, 0x5032ad, 0xff62a8, 0xcf3d80, 0xffc93d, 0x7a2bb8, 0xffe066};
constexpr Palette kSecond{0xc02f6e, 0x7e1d52, 0xff7a3a, 0xd8402a, 0xffd84d, 0xff2040, 0xff5050};

constexpr uint32_t kSkin = 0xffe3cf;
constexpr uint32_t kSkinShade = 0xf0b59c;
constexpr uint32_t kCollar = 0xf3ecff;
constexpr uint32_t kCollarShade = 0xc7b8ee;
constexpr uint32_t kWood = 0x9a6a4a;
constexpr uint32_t kWoodShade = 0x6e4633;

// Scatters stars and a hem band over the robe, using the robe's own outline as a clip so that
// whatever overhangs is cut off. It paints right up to that edge and so covers the inner half of
// an outline drawn earlier, which is why witch() inks the robe again afterwards.
void robe_stars(cairo_t* cr, const Palette& p, const PathFn& robe) {
  // A cairo clip can only be narrowed; the restore at the end is what brings back the full drawing
  // area.
  cairo_save(cr);
  cairo_new_path(cr);
  robe(cr);
  cairo_clip(cr);
  // The seed is fixed and the generator starts anew on each call, so both patterns wear the same
  // stars. An extra draw inside the loop would move the stars that follow.
  art::Rng rng(0x5eed04);
  for (int i = 0; i < 16; ++i) {
    // Each draw has its own statement because C++ leaves the evaluation order of function
    // arguments open; as several arguments of one call they could land in a different order.
    const double x = rng.uniform(40, 176);
    const double y = rng.uniform(250, 400);
    const double r = rng.uniform(3.5, 6.5);
    cairo_new_path(cr);
    star_path(cr, x, y, r, r * 0.45, rng.uniform(-0.4, 0.4));
    art::set_rgb(cr, p.trim, 0.85);
    cairo_fill(cr);
  }
  // The hem band.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 384, kW, 12);
  art::set_rgb(cr, p.trim);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws one inked star for both the wand tip and the orb. There is no save and restore here, so
// the colour, line width and round join stay set on cr afterwards.
void orb_star(cairo_t* cr, double cx, double cy, double r, double turn, uint32_t fill) {
  cairo_new_path(cr);
  star_path(cr, cx, cy, r, r * 0.45, turn);
  art::set_rgb(cr, fill);
  // Keeps the path alive for the stroke below; a plain fill would clear it and the outline would
  // vanish.
  cairo_fill_preserve(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Her outline pieces, shared by the drawing and the aura around her.
void hair_path(cairo_t* c, bool furious) {
  cairo_move_to(c, 64, 150);
  cairo_curve_to(c, 100, 130, 150, 130, 160, 160);
  if (furious) {
    // Blazing up and out in wild locks.
    cairo_curve_to(c, 176, 180, 190, 200, 184, 226);
    cairo_line_to(c, 170, 216);
    cairo_line_to(c, 182, 250);
    cairo_line_to(c, 164, 238);
    cairo_line_to(c, 172, 280);
    cairo_line_to(c, 150, 262);
  } else {
    cairo_curve_to(c, 172, 190, 180, 240, 172, 290);
    cairo_curve_to(c, 166, 300, 156, 298, 150, 288);
  }
  cairo_curve_to(c, 140, 250, 120, 220, 110, 210);
  cairo_close_path(c);
}

void robe_path(cairo_t* c) {
  cairo_move_to(c, 74, 212);
  cairo_curve_to(c, 66, 280, 40, 350, 16, 398);
  cairo_curve_to(c, 60, 404, 140, 404, 182, 398);
  cairo_curve_to(c, 164, 350, 140, 280, 124, 212);
  cairo_close_path(c);
}

// The hat's crown bending back to its tip.
void crown_path(cairo_t* c, bool furious) {
  // The closing edge at y 130 is a plain straight line. It never shows, because the brim is
  // painted later and covers about y 122 to 145 at its middle.
  cairo_move_to(c, 40, 130);
  cairo_curve_to(c, 60, 100, 76, 60, 96, 30);
  cairo_curve_to(c, 108, 12, 130, 4, 152, 10);
  if (furious) {
    // Torn and ragged at the tip.
    cairo_line_to(c, 144, 16);
    cairo_line_to(c, 150, 22);
    cairo_line_to(c, 138, 24);
  } else {
    cairo_curve_to(c, 140, 16, 130, 24, 126, 40);
  }
  cairo_curve_to(c, 120, 70, 130, 100, 150, 130);
  cairo_close_path(c);
}

void brim_path(cairo_t* c) {
  cairo_move_to(c, 6, 138);
  cairo_curve_to(c, 30, 118, 160, 116, 188, 134);
  cairo_curve_to(c, 170, 146, 30, 150, 6, 138);
  cairo_close_path(c);
}

// Paints strictly from back to front: aura, back hair, shoes, robe, collar, wand arm, face,
// fringe, hat, brim. Many shapes have rough ends that rely on a later shape to hide them, so
// moving a block changes what is visible.
void witch(cairo_t* cr, const Palette& p, bool furious) {
  const PathFn hair_back = [&](cairo_t* c) { hair_path(c, furious); };
  const PathFn robe = robe_path;
  const PathFn crown = [&](cairo_t* c) { crown_path(c, furious); };
  const PathFn brim = brim_path;
  if (furious) {
    // A dark aura glowing around her whole figure.
    const PathFn figure = [&](cairo_t* c) {
      hair_back(c);
      robe(c);
      crown(c);
      brim(c);
      // Repeats the face ellipse drawn further down; change both together or the glow no longer
      // follows her head.
      art::ellipse(c, 94, 170, 38, 38);
    };
    // The wide faint stroke goes first and the narrow strong one on top. Where both lie, coverage
    // adds up to 1 - 0.65 * 0.5 = 0.675, so the glow is denser close to the figure.
    for (const auto& [width, colour, alpha] :
         {std::tuple{24.0, 0x8a3fd1u, 0.35}, std::tuple{14.0, 0xb04cffu, 0.5}}) {
      cairo_save(cr);
      // The stroke is drawn opaque into a group and the group is painted once, which gives the
      // whole line one even transparency.
      cairo_push_group(cr);
      ink_line(cr, figure, width, colour);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
      cairo_restore(cr);
    }
  }
  shaded(cr, hair_back, p.hair, p.hair_shade, 6, 3);

  // Pointed shoes peeking out under it.
  for (const auto& [sx, dir] : {std::pair{70.0, -1.0}, std::pair{124.0, 1.0}}) {
    shaded(
        cr,
        [sx = sx, dir = dir](cairo_t* c) {
          cairo_move_to(c, sx - 18, 414);
          cairo_curve_to(c, sx - 20, 396, sx + 18, 394, sx + 18, 414);
          cairo_close_path(c);
          // Only the left shoe gets the curled toe, reaching x 70 - 36 = 34. The soles sit at 414
          // so that the 2.5 wide outline ends at 415.25, just inside the cell.
          if (dir < 0) {
            cairo_move_to(c, sx - 16, 414);
            cairo_curve_to(c, sx - 30, 414, sx - 36, 406, sx - 34, 398);
            cairo_curve_to(c, sx - 28, 404, sx - 22, 404, sx - 14, 402);
            cairo_close_path(c);
          }
        },
        0x3a2a55, 0x22183a, 2, 2.5);
  }
  shaded(cr, robe, p.robe, p.robe_shade, 10, 3);
  robe_stars(cr, p, robe);
  ink_line(cr, robe, 3);
  // Folds.
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 96, 300);
        cairo_curve_to(c, 92, 340, 84, 370, 78, 396);
        cairo_move_to(c, 126, 320);
        cairo_curve_to(c, 132, 350, 140, 376, 146, 396);
      },
      2.4, p.robe_shade);

  // The hand on her hip (right) with its sleeve.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 118, 222);
        cairo_curve_to(c, 146, 236, 156, 258, 146, 284);
        cairo_curve_to(c, 140, 290, 130, 288, 126, 280);
        cairo_curve_to(c, 132, 266, 128, 250, 112, 244);
        cairo_close_path(c);
      },
      p.robe, p.robe_shade, 5, 3);
  // Painted after the sleeve so that the hand covers the open end of the cuff.
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 132, 284, 10, 9); }, kSkin, kSkinShade, 3, 2.5);

  // The big pointed collar.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 60, 206);
        cairo_line_to(c, 76, 234);
        cairo_line_to(c, 88, 220);
        cairo_line_to(c, 98, 240);
        cairo_line_to(c, 110, 220);
        cairo_line_to(c, 122, 234);
        cairo_line_to(c, 136, 206);
        cairo_close_path(c);
      },
      kCollar, kCollarShade, 4, 2.5);
  // A brooch.
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 98, 214, 7, 7); }, p.trim, 0xd89a1f, 2, 2.2);

  // The wand arm reaching out to the left.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 80, 216);
        cairo_curve_to(c, 60, 224, 44, 238, 32, 250);
        cairo_curve_to(c, 28, 262, 34, 272, 44, 272);
        cairo_curve_to(c, 58, 262, 72, 254, 90, 250);
        cairo_close_path(c);
      },
      p.robe, p.robe_shade, 5, 3);
  // Sleeve trim.
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 36, 250);
        cairo_curve_to(c, 38, 258, 42, 266, 46, 270);
      },
      5, p.trim);
  // The wand held out, its star tip at the left edge.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 36, 262);
        cairo_line_to(c, 12, 254);
        cairo_line_to(c, 13, 250);
        cairo_line_to(c, 37, 257);
        cairo_close_path(c);
      },
      kWood, kWoodShade, 1.5, 2);
  // The hand follows the wand, hiding its butt end so that she seems to grip it.
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 34, 262, 8, 7.5); }, kSkin, kSkinShade, 2, 2.5);
  cairo_pattern_t* glow = cairo_pattern_create_radial(12, 252, 2, 12, 252, 20);
  // Cairo wants channels from 0 to 1: 0xffe066 becomes 1.0, 224 / 255 = 0.878 and 102 / 255 = 0.4.
  // Both stops share this colour and differ in alpha alone, so the glow fades without changing
  // hue.
  const double gr = ((p.wand_glow >> 16) & 0xFF) / 255.0;
  const double gg = ((p.wand_glow >> 8) & 0xFF) / 255.0;
  const double gb = (p.wand_glow & 0xFF) / 255.0;
  cairo_pattern_add_color_stop_rgba(glow, 0, gr, gg, gb, 0.85);
  cairo_pattern_add_color_stop_rgba(glow, 1, gr, gg, gb, 0);
  cairo_set_source(cr, glow);
  cairo_new_path(cr);
  cairo_arc(cr, 12, 252, 20, 0, 2 * M_PI);
  cairo_fill(cr);
  // The context holds its own reference to the source, so this gives up only ours.
  cairo_pattern_destroy(glow);
  orb_star(cr, 11, 252, 10, -0.3, p.trim);
  sparkle(cr, 24, 236, 5, kWhite);
  sparkle(cr, 6, 272, 4, kWhite);

  // Neck and face.
  shaded(cr, [](cairo_t* c) { art::rounded_rect(c, 86, 196, 22, 20, 6); }, kSkin, kSkinShade, 3,
         2.5);
  const PathFn face = [](cairo_t* c) { art::ellipse(c, 94, 170, 38, 38); };
  shaded(cr, face, kSkin, kSkinShade, 6, 3);
  // Fringe across the forehead.
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, 54, 166);
        cairo_curve_to(c, 56, 140, 80, 128, 110, 130);
        cairo_curve_to(c, 130, 132, 138, 150, 134, 168);
        cairo_curve_to(c, 126, 156, 118, 150, 112, 148);
        cairo_curve_to(c, 112, 156, 106, 160, 100, 160);
        cairo_curve_to(c, 100, 152, 94, 148, 88, 146);
        cairo_curve_to(c, 84, 156, 76, 160, 68, 158);
        cairo_curve_to(c, 70, 152, 70, 148, 70, 146);
        cairo_curve_to(c, 62, 152, 58, 160, 54, 166);
        cairo_close_path(c);
      },
      p.hair, p.hair_shade, 4, 3);
  // Eyes, with a sly look (first) or a furious glare (second).
  if (furious) {
    eye(cr, 76, 174, 8.5, 10, -0.5, 0.1, 2.4, p.iris, 0.42, kSkin, 0.45);
    eye(cr, 106, 174, 8.5, 10, -0.5, 0.1, 2.4, p.iris, 0.42, kSkin, -0.45);
    brow(cr, 64, 158, 84, 164, 3.6);
    brow(cr, 118, 158, 98, 164, 3.6);
  } else {
    eye(cr, 76, 174, 8.5, 10, -0.6, 0.1, 2.4, p.iris, 0.32, kSkin, 0.15);
    eye(cr, 106, 174, 8.5, 10, -0.6, 0.1, 2.4, p.iris, 0.32, kSkin, -0.15);
    brow(cr, 66, 160, 84, 162, 3);
    brow(cr, 116, 160, 98, 162, 3);
  }
  // Lashes.
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 67, 168);
        cairo_line_to(c, 62, 165);
        cairo_move_to(c, 115, 168);
        cairo_line_to(c, 120, 165);
      },
      2.4);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 66, 190, 7, 4); }, kCheek, 0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 118, 190, 7, 4); }, kCheek, 0);
  if (furious) {
    const PathFn mouth = [](cairo_t* c) {
      cairo_move_to(c, 80, 196);
      cairo_curve_to(c, 86, 192, 100, 192, 106, 196);
      cairo_curve_to(c, 100, 204, 86, 204, 80, 196);
      cairo_close_path(c);
    };
    flat(cr, mouth, 0x6a1f3b, 2.4);
    flat(cr, [](cairo_t* c) {
      cairo_move_to(c, 84, 195.5);
      cairo_line_to(c, 88, 195);
      cairo_line_to(c, 86, 199);
      cairo_close_path(c);
    }, kWhite, 1.2);
    flat(cr, [](cairo_t* c) {
      cairo_move_to(c, 98, 195);
      cairo_line_to(c, 102, 195.5);
      cairo_line_to(c, 100, 199);
      cairo_close_path(c);
    }, kWhite, 1.2);
  } else {
    // A lopsided smirk.
    ink_line(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, 80, 193);
          cairo_curve_to(c, 86, 200, 98, 200, 106, 190);
        },
        2.8);
  }

  shaded(cr, crown, p.robe, p.robe_shade, 8, 3);
  // Hat band and its badge.
  cairo_save(cr);
  cairo_new_path(cr);
  crown(cr);
  cairo_clip(cr);
  // The band spans the whole cell and the crown clip trims it to the hat. It has no outline of its
  // own; the two lines at 106 and 106 + 18 = 124 ink its edges.
  shaded(cr, [](cairo_t* c) { cairo_rectangle(c, 0, 106, kW, 18); }, p.trim, 0xd89a1f, 2, 0);
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 0, 106);
        cairo_line_to(c, kW, 106);
        cairo_move_to(c, 0, 124);
        cairo_line_to(c, kW, 124);
      },
      2.5);
  cairo_restore(cr);
  // Inked again without the clip, because the band has covered the inner half of the crown's
  // outline.
  ink_line(cr, crown, 3);
  // The crescent moon badge.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(cr);
  cairo_arc(cr, 92, 115, 11, 0, 2 * M_PI);
  cairo_arc(cr, 97, 111, 9, 0, 2 * M_PI);
  art::set_rgb(cr, 0xfff3a8);
  cairo_fill(cr);
  // The fill rule is lasting state and no save surrounds this badge, so it is set back by hand
  // before the shapes that follow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  gloss(cr, 84, 70, 6, 14, 0.3);
  shaded(cr, brim, p.robe, p.robe_shade, 4, 3);
  if (furious) {
    sparkle(cr, 40, 60, 7, 0xff6ad5);
    sparkle(cr, 170, 60, 6, 0xff6ad5);
  } else {
    sparkle(cr, 40, 70, 7, p.trim);
    sparkle(cr, 172, 80, 5, p.trim);
  }
}

// The orb: a glossy ball of magic with a star inside, glowing at the rim.
// The game spins it, so it has details all round.
void orb(cairo_t* cr) {
  const double c = kOrb / 2.0;
  // The halo begins at radius 26, beneath the ball of radius 30, so no gap shows at the ball's
  // edge; it fades out at 47, one pixel inside the 96 px cell.
  cairo_pattern_t* halo = cairo_pattern_create_radial(c, c, 26, c, c, 47);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1.0, 0.42, 0.84, 0.75);
  cairo_pattern_add_color_stop_rgba(halo, 1, 0.55, 0.3, 1.0, 0.0);
  cairo_set_source(cr, halo);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 47, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  const PathFn ball = [&](cairo_t* p) { art::ellipse(p, c, c, 30, 30); };
  cairo_new_path(cr);
  ball(cr);
  // The bright spot is shifted up and left to make the ball look round. The outer radius of 32
  // exceeds the ball's 30, so the gradient reaches past the edge.
  cairo_pattern_t* body = cairo_pattern_create_radial(c - 10, c - 10, 4, c, c, 32);
  cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.85, 0.97);
  cairo_pattern_add_color_stop_rgb(body, 0.45, 1.0, 0.45, 0.82);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.56, 0.28, 0.9);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  ink_line(cr, ball, 3);
  orb_star(cr, c, c + 1, 17, 0, 0xfff3a8);
  gloss(cr, c - 12, c - 16, 8, 4.5, 0.7);
  // Little stars circling the rim, so the spin shows.
  for (int i = 0; i < 4; ++i) {
    // Starts at 45 degrees, so the four stars sit on the diagonals: the first is at 48 + 39 *
    // 0.707 = 75.6 in both x and y. Radius 39 lies between the ball and the halo's end.
    const double a = i * M_PI / 2 + M_PI / 4;
    sparkle(cr, c + 39 * std::cos(a), c + 39 * std::sin(a), 6, i % 2 == 0 ? 0xffffff : 0xfff3a8);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"boss4.png", 512, kH, [](cairo_t* cr) {
             in_cell(cr, 0, 0, kW, kH, [](cairo_t* c) { witch(c, kFirst, false); });
             in_cell(cr, kW, 0, kW, kH, [](cairo_t* c) { witch(c, kSecond, true); });
             in_cell(cr, 416, 0, kOrb, kOrb, orb);
           }}};
}
