// enemy2.png: the hammer goblin, three 32x32 pictures in a row: (0, 0)
// active, hammer raised over its shoulder; (32, 0) stomped flat; (64, 0)
// burnt black by a fireball. It faces left when drawn unmirrored; the game
// mirrors it to face a player on its right.
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr int kCell = 32;

struct Palette {
  uint32_t skin, skin_shade;
  uint32_t cloth, cloth_shade;
  uint32_t boot, boot_shade;
  uint32_t wood, wood_shade;
  uint32_t steel, steel_shade;
};

constexpr Palette kFresh{0x84d957, 0x4f9e44, 0xff5a4f, 0xc8384a, 0x8a5a3c, 0x5e3a2c,
                         0xd9a066, 0xa86b3f, 0xc5cde3, 0x8088a8};
// Charred by fire: everything soot-grey, only a hint of the old colours.
constexpr Palette kBurnt{0x5a5462, 0x3a3543, 0x6a4a50, 0x4a3440, 0x3f3640, 0x2e2832,
                         0x5e4c44, 0x3e3236, 0x6e6a78, 0x4a4656};

enum class Face { grin, squashed, sooty };

void hammer(cairo_t* cr, const Palette& p, double hx, double hy, double turn) {
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, turn);
  shaded(cr, [](cairo_t* c) { art::rounded_rect(c, -1.3, -13, 2.6, 14, 1.2); }, p.wood,
         p.wood_shade, 1, 1.1);
  shaded(cr, [](cairo_t* c) { art::rounded_rect(c, -5.5, -18, 11, 6.5, 1.8); }, p.steel,
         p.steel_shade, 1.4, 1.3);
  cairo_restore(cr);
}

// The goblin standing on the bottom of its cell; `squash` < 1 flattens it
// onto the ground.
void goblin(cairo_t* cr, const Palette& p, Face face, double squash) {
  cairo_save(cr);
  cairo_translate(cr, 16, 31);
  cairo_scale(cr, 1.0 + (1.0 - squash) * 0.45, squash);
  cairo_translate(cr, -16, -31);
  if (face == Face::grin) {
    hammer(cr, p, 23, 21, 0.25);
  }
  // Boots.
  for (double bx : {10.5, 19.5}) {
    shaded(cr, [&](cairo_t* c) { art::ellipse(c, bx, 28.6, 4.2, 2.6); }, p.boot, p.boot_shade, 1,
           1.2);
  }
  // Ears stick out on both sides of the round head-and-body.
  for (int side = -1; side <= 1; side += 2) {
    shaded(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, 15 + side * 7, 13.5);
          cairo_line_to(c, 15 + side * 14, 11.5);
          cairo_line_to(c, 15 + side * 8.5, 19.5);
          cairo_close_path(c);
        },
        p.skin, p.skin_shade, 1, 1.2);
  }
  const PathFn body = [](cairo_t* c) { art::ellipse(c, 15, 18.5, 9.6, 9.4); };
  shaded(cr, body, p.skin, p.skin_shade, 2.2, 1.5);
  // Bandana over the crown with its knot tails flying out behind (right).
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  shaded(cr, [](cairo_t* c) { cairo_rectangle(c, 0, 0, 32, 13.5); }, p.cloth, p.cloth_shade, 1.2,
         0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 11, 11.5, 1.3, 1.3); }, kWhite, 0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 17, 10.5, 1.3, 1.3); }, kWhite, 0);
  cairo_restore(cr);
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 5.6, 13.8);
        cairo_curve_to(c, 11, 13.2, 19, 13.2, 24.4, 13.8);
      },
      1.2);
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 23.5, 12);
        cairo_line_to(c, 29, 9.5);
        cairo_line_to(c, 28, 14);
        cairo_close_path(c);
      },
      p.cloth, p.cloth_shade, 1, 1.1);
  ink_line(cr, body, 1.5);
  cairo_restore(cr);

  switch (face) {
    case Face::grin:
      gloss(cr, 20.5, 16, 1.8, 1.2, 0.45);
      eye(cr, 9.6, 18.2, 2.5, 3.1, -0.7, 0.2, 1.0);
      eye(cr, 15.4, 18.2, 2.6, 3.2, -0.7, 0.2, 1.0);
      flat(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 7.5, 22.3);
            cairo_curve_to(c, 9, 26.2, 14, 26.2, 16, 22.8);
            cairo_close_path(c);
          },
          0x7a1f3d, 1.1);
      flat(cr, [](cairo_t* c) { cairo_rectangle(c, 10.2, 22.6, 2.2, 1.6); }, kWhite, 0);
      flat(cr, [](cairo_t* c) { art::ellipse(c, 19.5, 21.5, 1.8, 1.0); }, kCheek, 0);
      break;
    case Face::squashed: {
      // Flattened eyes and a wobbly mouth on the pancake, the hammer dropped.
      cross_eye(cr, 11, 26.4, 1.4, 1.1);
      cross_eye(cr, 18, 26.4, 1.4, 1.1);
      ink_line(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 12.5, 29.3);
            cairo_curve_to(c, 13.5, 28.4, 14.5, 30.2, 15.5, 29.3);
          },
          1.0);
      cairo_save(cr);
      cairo_translate(cr, 0, 0);
      hammer(cr, p, 27, 26, 1.9);
      cairo_restore(cr);
      for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + (i - 1) * 0.9;
        sparkle(cr, 14.5 + 9 * std::cos(a), 22 + 5 * std::sin(a), 2.6, 0xffe14d);
      }
      break;
    }
    case Face::sooty:
      // Blinking white eyes in the soot and a puff of smoke from the mouth.
      flat(cr, [](cairo_t* c) { art::ellipse(c, 9.8, 18.2, 1.9, 2.2); }, kWhite, 0);
      flat(cr, [](cairo_t* c) { art::ellipse(c, 15.2, 18.2, 1.9, 2.2); }, kWhite, 0);
      flat(cr, [](cairo_t* c) { art::ellipse(c, 11.5, 23.8, 1.7, 1.4); }, 0x201a28, 0.8);
      puff(cr, 22, 6.5, 3.4, 0xa6a1b4, 1.1);
      puff(cr, 27, 3.6, 2.4, 0xc3bfce, 1.0);
      puff(cr, 16.5, 4.2, 2.2, 0xb7b2c4, 1.0);
      // Frizzled hair sticking up through the singed bandana.
      ink_line(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 11, 10);
            cairo_line_to(c, 12, 7.5);
            cairo_line_to(c, 13, 9.5);
            cairo_line_to(c, 14.5, 6.8);
            cairo_line_to(c, 15.5, 9.5);
          },
          1.1);
      break;
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"enemy2.png", kCell * 3, kCell, [](cairo_t* cr) {
             in_cell(cr, 0, 0, kCell, kCell,
                     [](cairo_t* c) { goblin(c, kFresh, Face::grin, 1.0); });
             in_cell(cr, kCell, 0, kCell, kCell,
                     [](cairo_t* c) { goblin(c, kFresh, Face::squashed, 0.42); });
             in_cell(cr, kCell * 2, 0, kCell, kCell,
                     [](cairo_t* c) { goblin(c, kBurnt, Face::sooty, 1.0); });
           }}};
}
