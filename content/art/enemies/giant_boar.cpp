// boss3.png: the giant boar, four 192x128 pictures: (0, 0) first pattern
// facing left, (192, 0) first pattern facing right, (0, 128) and (192, 128)
// the same in the second pattern (red-hot, its mane on fire, steaming). The
// right-facing pictures are the left-facing ones mirrored. Its back is near
// the top of the picture (where the player lands on it) and its hooves on
// the bottom edge (the arena floor).
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

// The size of one picture. The sheet is two of these each way, 384x256. The numbers in the drawing
// functions are absolute positions inside a 192x128 picture, so changing these constants moves the
// cells without scaling the boar.
constexpr int kW = 192;
constexpr int kH = 128;

// The colours that differ between the two patterns. Both tables below fill it by position, so the
// order of the fields matters.
struct Palette {
  uint32_t fur, fur_shade, mane, mane_shade, iris;
};

constexpr Palette kFirst{0xd9844a, 0xa45838, 0x6e3d30, 0x4c2a26, 0x2b2038};
constexpr Palette kSecond{0xe25a3c, 0xa8333a, 0xff8a2a, 0xe0501f, 0xe0102e};

constexpr uint32_t kBelly = 0xf7cd98;
constexpr uint32_t kBellyShade = 0xe0a672;
constexpr uint32_t kSnout = 0xff9aa8;
constexpr uint32_t kSnoutShade = 0xdc6f84;
constexpr uint32_t kTusk = 0xfff6dc;
constexpr uint32_t kTuskShade = 0xd8c7a0;
constexpr uint32_t kHoof = 0x4e3446;
constexpr uint32_t kHoofShade = 0x33202f;
constexpr uint32_t kFlame = 0xffd23f;

// `x` is the middle of the leg at its top edge, and `lean` shifts only the lower end and the hoof.
// With x = 60 and lean = -5 the top spans 50 to 70 and the hoof 45 to 65.
void leg(cairo_t* cr, const Palette& p, double x, double top, double lean, bool far) {
  const uint32_t fur = far ? mix(p.fur, p.fur_shade, 0.55) : p.fur;
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, x - 10, top);
        cairo_line_to(c, x + 10, top);
        cairo_line_to(c, x + 8 + lean, 116);
        cairo_line_to(c, x - 8 + lean, 116);
        cairo_close_path(c);
      },
      fur, p.fur_shade, 3, 2.5);
  // The hoof starts at 112, above the leg's end at 116, so it covers the leg's lower edge.
  shaded(cr, [&](cairo_t* c) { art::rounded_rect(c, x - 10 + lean, 112, 20, 13.5, 4); }, kHoof,
         kHoofShade, 2, 2.5);
  ink_line(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, x + lean, 114);
        cairo_line_to(c, x + lean, 125);
      },
      2);
}

// The base is centred on (x, y) and the tip lies at (x + lean, y - h); the widths scale with `h`.
void flame(cairo_t* cr, double x, double y, double h, double lean) {
  const PathFn path = [&](cairo_t* c) {
    cairo_move_to(c, x - h * 0.32, y);
    cairo_curve_to(c, x - h * 0.45, y - h * 0.5, x + lean * 0.5, y - h * 0.6, x + lean, y - h);
    cairo_curve_to(c, x + lean * 0.3 + h * 0.2, y - h * 0.6, x + h * 0.45, y - h * 0.4,
                   x + h * 0.32, y);
    cairo_close_path(c);
  };
  // The outer flame's colours are fixed here and don't come from a Palette.
  shaded(cr, path, 0xff8a2a, 0xe0501f, 2, 2.2);
  cairo_save(cr);
  // Halves the scale about the middle of the base, so the inner flame stays rooted where the outer
  // one is. With h = 26 and lean = 7 its tip is 13 up and 3.5 across.
  cairo_translate(cr, x, y);
  cairo_scale(cr, 0.5, 0.5);
  cairo_translate(cr, -x, -y);
  flat(cr, path, kFlame, 0);
  cairo_restore(cr);
}

// Parts are painted back to front, so the order of the calls decides what covers what. `p` only
// sets colours while `angry` picks shapes and expressions, so the caller has to pass a matching
// pair.
void boar(cairo_t* cr, const Palette& p, bool angry) {
  // Far legs first, then the body, then the near legs.
  leg(cr, p, 156, 84, 3, true);
  leg(cr, p, 80, 84, -3, true);
  // Curly tail.
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 176, 52);
        cairo_curve_to(c, 186, 48, 190, 38, 183, 34);
        cairo_curve_to(c, 176, 31, 174, 42, 182, 42);
      },
      3.4);
  // The same curve again, thinner and in fur colour, which leaves about 1 px of ink on each side:
  // (3.4 - 1.4) / 2. Both copies must keep the same points.
  ink_line(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 176, 52);
        cairo_curve_to(c, 186, 48, 190, 38, 183, 34);
        cairo_curve_to(c, 176, 31, 174, 42, 182, 42);
      },
      1.4, p.fur);
  // The mane along the back: bristles, or flames in the second pattern.
  if (angry) {
    for (int i = 0; i < 6; ++i) {
      const double x = 72 + i * 18;
      // A parabola that follows the back, highest at x = 118. The first flame, at x = 72, gets y
      // of about 26.7 and its base 8 lower, where the body painted later hides it.
      const double y = 22 + std::pow((x - 118) / 60.0, 2) * 8;
      flame(cr, x, y + 8, 26 + (i % 2) * 6, 7);
    }
  } else {
    shaded(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, 58, 40);
          for (int i = 0; i < 8; ++i) {
            const double x = 64 + i * 14;
            const double y = 15 + std::pow((x - 118) / 60.0, 2) * 10;
            // Each bristle is a tip followed by a notch. For i = 0, y is about 23.1, giving a tip
            // at (68, 12.1) and a notch at (73, 24.1).
            cairo_line_to(c, x + 4, y - 11);
            cairo_line_to(c, x + 9, y + 1);
          }
          cairo_line_to(c, 176, 36);
          cairo_close_path(c);
        },
        p.mane, p.mane_shade, 3, 2.5);
  }
  const PathFn body = [](cairo_t* c) { art::ellipse(c, 108, 60, 74, 43); };
  shaded(cr, body, p.fur, p.fur_shade, 10, 3);
  cairo_save(cr);
  // Clipping uses the current path, so anything left over is dropped first. The belly reaches down
  // to y = 124 but the body ends at 103, and the clip cuts off the rest.
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 104, 104, 58, 20); }, kBelly, kBellyShade, 4, 2.5);
  cairo_restore(cr);
  // The belly was painted over the inside of the body's outline, so it is inked again once the
  // clip is lifted.
  ink_line(cr, body, 3);
  gloss(cr, 118, 27, 22, 6, 0.35);
  leg(cr, p, 134, 88, 5, false);
  leg(cr, p, 60, 88, -5, false);

  // The head, up front on the left.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 52, 44);
        cairo_line_to(c, 64, 10);
        cairo_line_to(c, 76, 42);
        cairo_close_path(c);
      },
      p.fur, p.fur_shade, 3, 2.5);
  flat(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 59, 38);
        cairo_line_to(c, 64.5, 21);
        cairo_line_to(c, 70, 38);
        cairo_close_path(c);
      },
      kSnout, 0);
  const PathFn head = [](cairo_t* c) { art::ellipse(c, 46, 70, 38, 33); };
  shaded(cr, head, p.fur, p.fur_shade, 7, 3);
  // Eyes and brows.
  if (angry) {
    eye(cr, 30, 60, 7, 8, -0.4, 0.2, 2.2, p.iris, 0.4, p.fur, 0.4);
    eye(cr, 54, 58, 7.5, 8.5, -0.4, 0.2, 2.2, p.iris, 0.4, p.fur, -0.4);
    // The brows drop 7 px towards the middle of the face, against 3 or 4 px in the calm version
    // below.
    brow(cr, 20, 46, 38, 53, 4.2);
    brow(cr, 66, 44, 48, 51, 4.2);
  } else {
    eye(cr, 30, 60, 7, 8, -0.5, 0.2, 2.2, p.iris, 0.3, p.fur, 0.25);
    eye(cr, 54, 58, 7.5, 8.5, -0.5, 0.2, 2.2, p.iris, 0.3, p.fur, -0.25);
    brow(cr, 21, 48, 36, 51, 3.4);
    brow(cr, 64, 46, 49, 50, 3.4);
  }
  flat(cr, [](cairo_t* c) { art::ellipse(c, 62, 80, 7, 4); }, kCheek, 0);
  // Grinning mouth under the snout.
  const PathFn mouth = [](cairo_t* c) {
    cairo_move_to(c, 20, 92);
    cairo_curve_to(c, 28, 101, 42, 101, 50, 91);
    cairo_curve_to(c, 40, 95, 30, 95, 20, 92);
    cairo_close_path(c);
  };
  flat(cr, mouth, 0x6a1f3b, 2.2);
  // Tusks curving up past the snout.
  for (const double tx : {24.0, 46.0}) {
    shaded(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, tx - 4, 95);
          cairo_curve_to(c, tx - 7, 86, tx - 5, 78, tx - 10, 72);
          cairo_curve_to(c, tx, 76, tx + 5, 86, tx + 4, 95);
          cairo_close_path(c);
        },
        kTusk, kTuskShade, 2, 2.2);
  }
  // The snout.
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 16, 80, 14, 12); }, kSnout, kSnoutShade, 3, 2.5);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 11, 80, 2.6, 4); }, 0x7a2a44, 0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 21, 80, 2.6, 4); }, 0x7a2a44, 0);
  gloss(cr, 12, 73, 4, 2, 0.7);

  if (angry) {
    // Steam snorting from the snout.
    puff(cr, 7, 100, 6, 0xf2eef8, 2);
    puff(cr, 14, 110, 4.5, 0xf2eef8, 1.8);
  }
  // Dust kicked up behind the hind hooves.
  puff(cr, 178, 118, 7, 0xe9d9c4, 2);
  puff(cr, 186, 110, 4.5, 0xe9d9c4, 1.8);
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"boss3.png", kW * 2, kH * 2, [](cairo_t* cr) {
             for (int row = 0; row < 2; ++row) {
               // Palette and `angry` both follow from the row, which keeps them matched. The left
               // column draws the boar as it is, and the right column wraps the same call in
               // `mirrored`, so a change to `boar` reaches all four pictures.
               const Palette& p = row == 0 ? kFirst : kSecond;
               const bool angry = row == 1;
               in_cell(cr, 0, kH * row, kW, kH, [&](cairo_t* c) { boar(c, p, angry); });
               in_cell(cr, kW, kH * row, kW, kH, [&](cairo_t* c) {
                 mirrored(c, kW, [&](cairo_t* m) { boar(m, p, angry); });
               });
             }
           }}};
}
