// boss1.png: the giant mole in its miner's helmet, four 128x256 pictures side
// by side: (0, 0) first pattern, (128, 0) first pattern hit, (256, 0) second
// pattern (angry: red lamp, cracked helmet, steaming), (384, 0) second
// pattern hit. The mole rises 96 px out of the ground, so everything that
// matters (helmet, eyes, nose, the paws gripping the ground's edge) sits in
// the top 110 px; the rest is the round body that the terrain hides. It is
// seen from the front and never mirrored.
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr int kW = 128;
constexpr int kH = 256;

struct Look {
  bool angry;
  bool hurt;
};

struct Palette {
  uint32_t fur, fur_shade, lamp, lamp_glow;
};

constexpr Palette kCalm{0xa3704f, 0x744634, 0xfff3a0, 0xffe66a};
constexpr Palette kAngry{0xa85a43, 0x7a3531, 0xff6a5a, 0xff3d3d};

constexpr uint32_t kMuzzle = 0xf7d6b8;
constexpr uint32_t kMuzzleShade = 0xd9a884;
constexpr uint32_t kNose = 0xff6f91;
constexpr uint32_t kNoseShade = 0xd4466f;
constexpr uint32_t kHelmet = 0xffcf3a;
constexpr uint32_t kHelmetShade = 0xe0931f;
constexpr uint32_t kClaw = 0xfff1d6;
constexpr uint32_t kClawShade = 0xd3b995;
constexpr uint32_t kMouth = 0x6a1f3b;

void paw(cairo_t* cr, const Palette& p, double cx, double cy, int side) {
  shaded(cr, [&](cairo_t* c) { art::ellipse(c, cx, cy, 17, 14); }, p.fur, p.fur_shade, 4, 2.5);
  // Three big digging claws pointing up and out.
  for (int i = 0; i < 3; ++i) {
    const double bx = cx - side * 9 + side * i * 8;
    const double by = cy - 9 - (i == 1 ? 2 : 0);
    const double tx = bx + side * 3;
    const double ty = by - 11 - (i == 1 ? 2 : 0);
    shaded(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, bx - 4.2, by + 2);
          cairo_curve_to(c, bx - 4.5, by - 6, tx - 2, ty + 3, tx, ty);
          cairo_curve_to(c, tx + 2.5, ty + 5, bx + 4.5, by - 4, bx + 4.2, by + 2);
          cairo_close_path(c);
        },
        kClaw, kClawShade, 2, 2);
  }
}

void whiskers(cairo_t* cr, int side) {
  ink_line(
      cr,
      [&](cairo_t* c) {
        for (int i = 0; i < 3; ++i) {
          const double y0 = 88 + i * 5;
          cairo_move_to(c, 64 + side * 22, y0);
          cairo_line_to(c, 64 + side * 40, y0 - 5 + i * 5);
        }
      },
      1.8);
}

void mole(cairo_t* cr, const Look& look) {
  const Palette& p = look.angry ? kAngry : kCalm;
  // The round body below the head.
  const PathFn body = [](cairo_t* c) { art::ellipse(c, 64, 178, 56, 74); };
  shaded(cr, body, p.fur, p.fur_shade, 9, 3);
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 64, 186, 34, 52); }, kMuzzle, kMuzzleShade, 6, 2.5);
  // Ears.
  for (int side = -1; side <= 1; side += 2) {
    shaded(cr, [&](cairo_t* c) { art::ellipse(c, 64 + side * 52, 64, 9, 11); }, p.fur,
           p.fur_shade, 3, 2.5);
  }
  // The big head.
  const PathFn head = [](cairo_t* c) { art::ellipse(c, 64, 74, 53, 44); };
  shaded(cr, head, p.fur, p.fur_shade, 8, 3);
  // Fur tufts on the cheeks.
  for (int side = -1; side <= 1; side += 2) {
    ink_line(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, 64 + side * 50, 90);
          cairo_line_to(c, 64 + side * 55, 96);
          cairo_line_to(c, 64 + side * 48, 98);
        },
        2.2, p.fur_shade);
  }
  // Muzzle.
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 64, 95, 28, 19); }, kMuzzle, kMuzzleShade, 4, 2.5);
  // Eyes.
  const double ey = 67;
  if (look.hurt) {
    pained_eye(cr, 44, ey, 8, 1, 3.2);
    pained_eye(cr, 84, ey, 8, -1, 3.2);
  } else {
    const uint32_t iris = look.angry ? 0xc81e3c : kInk;
    eye(cr, 44, ey, 7.5, 8.5, 0.3, 0.2, 2.2, iris, look.angry ? 0.42 : 0.3, p.fur,
        look.angry ? 0.35 : 0.15);
    eye(cr, 84, ey, 7.5, 8.5, -0.3, 0.2, 2.2, iris, look.angry ? 0.42 : 0.3, p.fur,
        look.angry ? -0.35 : -0.15);
    if (look.angry) {
      brow(cr, 32, 52, 52, 59, 4);
      brow(cr, 96, 52, 76, 59, 4);
    } else {
      brow(cr, 35, 54, 51, 53, 3.2);
      brow(cr, 93, 54, 77, 53, 3.2);
    }
  }
  // Cheeks.
  flat(cr, [](cairo_t* c) { art::ellipse(c, 29, 82, 7, 4); }, kCheek, 0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 99, 82, 7, 4); }, kCheek, 0);
  whiskers(cr, -1);
  whiskers(cr, 1);
  // Mouth: a buck-toothed grin, gritted teeth when angry, an "ouch" when hit.
  if (look.hurt) {
    const PathFn mouth = [](cairo_t* c) { art::ellipse(c, 64, 104, 9, 7); };
    flat(cr, mouth, kMouth, 2.2);
    flat(cr, [](cairo_t* c) { art::ellipse(c, 64, 108, 5, 2.6); }, 0xff7aa8, 0);
    ink_line(cr, mouth, 2.2);
  } else if (look.angry) {
    const PathFn mouth = [](cairo_t* c) { art::rounded_rect(c, 48, 98, 32, 11, 4); };
    flat(cr, mouth, kWhite, 2.2);
    ink_line(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, 48, 103.5);
          cairo_line_to(c, 80, 103.5);
          for (double x = 56; x < 80; x += 8) {
            cairo_move_to(c, x, 98);
            cairo_line_to(c, x, 109);
          }
        },
        1.6);
  } else {
    const PathFn mouth = [](cairo_t* c) {
      cairo_move_to(c, 48, 99);
      cairo_curve_to(c, 54, 112, 74, 112, 80, 99);
      cairo_curve_to(c, 72, 102, 56, 102, 48, 99);
      cairo_close_path(c);
    };
    flat(cr, mouth, kMouth, 2.2);
    flat(cr, [](cairo_t* c) { art::rounded_rect(c, 57, 100.5, 6.5, 8, 1.5); }, kWhite, 1.6);
    flat(cr, [](cairo_t* c) { art::rounded_rect(c, 64.5, 100.5, 6.5, 8, 1.5); }, kWhite, 1.6);
  }
  // The big pink nose.
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 64, 87, 12, 8.5); }, kNose, kNoseShade, 3, 2.5);
  gloss(cr, 60, 84, 4, 2.2, 0.75);
  // Paws gripping the edge of the ground.
  paw(cr, p, 15, 112, -1);
  paw(cr, p, 113, 112, 1);

  // The miner's helmet, knocked askew when hit.
  cairo_save(cr);
  if (look.hurt) {
    cairo_translate(cr, 64, 40);
    cairo_rotate(cr, -0.2);
    cairo_translate(cr, -64, -44);
  }
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 64, 42, 50, 7); }, kHelmet, kHelmetShade, 2, 2.5);
  const PathFn dome = [](cairo_t* c) {
    cairo_move_to(c, 22, 42);
    cairo_curve_to(c, 22, 6, 106, 6, 106, 42);
    cairo_close_path(c);
  };
  shaded(cr, dome, kHelmet, kHelmetShade, 6, 3);
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 64, 15);
        cairo_line_to(c, 64, 20);
        cairo_move_to(c, 50, 17);
        cairo_curve_to(c, 48, 24, 48, 32, 49, 40);
        cairo_move_to(c, 78, 17);
        cairo_curve_to(c, 80, 24, 80, 32, 79, 40);
      },
      2.2, kHelmetShade);
  gloss(cr, 40, 22, 9, 4.5, 0.6);
  if (look.angry) {
    // A crack across the dome.
    ink_line(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, 90, 16);
          cairo_line_to(c, 84, 24);
          cairo_line_to(c, 91, 28);
          cairo_line_to(c, 86, 36);
        },
        2.4);
  }
  // The lamp, with its light spilling around it.
  cairo_pattern_t* glow = cairo_pattern_create_radial(64, 28, 4, 64, 28, 22);
  const double gr = ((p.lamp_glow >> 16) & 0xFF) / 255.0;
  const double gg = ((p.lamp_glow >> 8) & 0xFF) / 255.0;
  const double gb = (p.lamp_glow & 0xFF) / 255.0;
  cairo_pattern_add_color_stop_rgba(glow, 0, gr, gg, gb, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, gr, gg, gb, 0);
  cairo_set_source(cr, glow);
  cairo_new_path(cr);
  cairo_arc(cr, 64, 28, 22, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 64, 28, 11, 10); }, 0xc9cfe6, 0x8088a8, 2, 2.5);
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 64, 28, 7, 6.5); }, p.lamp, p.lamp_glow, 2, 2);
  gloss(cr, 61.5, 25.5, 2.4, 1.6, 0.9);
  cairo_restore(cr);

  if (look.angry && !look.hurt) {
    // Steam puffing from both sides of the head.
    puff(cr, 10, 30, 7, 0xf2eef8, 2);
    puff(cr, 5, 18, 4.5, 0xf2eef8, 1.8);
    puff(cr, 118, 30, 7, 0xf2eef8, 2);
    puff(cr, 123, 18, 4.5, 0xf2eef8, 1.8);
  }
  if (look.angry) {
    // A sticking plaster on the cheek from the first round.
    cairo_save(cr);
    cairo_translate(cr, 98, 80);
    cairo_rotate(cr, 0.5);
    flat(cr, [](cairo_t* c) { art::rounded_rect(c, -9, -3.5, 18, 7, 3); }, 0xffe2c0, 1.8);
    ink_line(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, -2, -1.5);
          cairo_line_to(c, -2, 1.5);
          cairo_move_to(c, 2, -1.5);
          cairo_line_to(c, 2, 1.5);
        },
        1.2);
    cairo_restore(cr);
  }
  if (look.hurt) {
    // Stars circling the dizzy head.
    constexpr double kStars[3][2] = {{13, 34}, {115, 26}, {96, 8}};
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      star_path(cr, kStars[i][0], kStars[i][1], 7.5, 3.2, 0.2 * i);
      art::set_rgb(cr, 0xffe14d);
      cairo_fill_preserve(cr);
      art::set_rgb(cr, kInk);
      cairo_set_line_width(cr, 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
    sparkle(cr, 26, 12, 5, kWhite);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"boss1.png", kW * 4, kH, [](cairo_t* cr) {
             const Look looks[4] = {{false, false}, {false, true}, {true, false}, {true, true}};
             for (int i = 0; i < 4; ++i) {
               in_cell(cr, kW * i, 0, kW, kH, [&](cairo_t* c) { mole(c, looks[i]); });
             }
           }}};
}
