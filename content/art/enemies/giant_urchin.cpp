// boss2.png: the giant sea urchin. Body pictures are 128x128, the first
// pattern (purple and pink) in the row at y = 0 and the second pattern
// (crimson and orange) in the row at y = 128: x = 0 touring, x = 128 raging
// (short spines bristling; the eight big spines are drawn on their own
// around it), x = 256 hit (in the second pattern also dying) and, in the
// first row only, x = 384 dormant (asleep). The 32x32 big spines fill the
// block at (384, 128): spine i at x = 384 + 32 * (i % 4), y = 128 + 32 *
// (i / 4) in the first pattern and 64 lower in the second. Spines are
// numbered clockwise from the top and each points outward in its own
// direction, the way it flies in a volley.
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr int kBody = 128;
constexpr int kSpine = 32;

enum class Pose { touring, raging, hit, dormant };

struct Palette {
  uint32_t body, body_shade, spine, spine_shade, band;
};

constexpr Palette kFirst{0x8f5cf7, 0x6038c4, 0xff9fe0, 0xd565b6, 0xfff0fa};
constexpr Palette kSecond{0xe8436a, 0xa72a55, 0xffa94d, 0xde6c2a, 0xfff1c9};

constexpr uint32_t kMouth = 0x5a1240;

// One cone-shaped spine from `base` to `tip` (both relative to the origin),
// `half` wide at the base, with a pale band.
void cone(cairo_t* cr, const Palette& p, double bx, double by, double tx, double ty, double half,
          double outline) {
  const double len = std::hypot(tx - bx, ty - by);
  const double ux = (tx - bx) / len;
  const double uy = (ty - by) / len;
  const double nx = -uy;
  const double ny = ux;
  const PathFn path = [&](cairo_t* c) {
    cairo_move_to(c, bx + nx * half, by + ny * half);
    cairo_curve_to(c, bx + nx * half * 0.7 + ux * len * 0.5, by + ny * half * 0.7 + uy * len * 0.5,
                   tx + nx * 0.8, ty + ny * 0.8, tx, ty);
    cairo_curve_to(c, tx - nx * 0.8, ty - ny * 0.8,
                   bx - nx * half * 0.7 + ux * len * 0.5, by - ny * half * 0.7 + uy * len * 0.5,
                   bx - nx * half, by - ny * half);
    cairo_curve_to(c, bx - nx * half - ux * half * 0.8, by - ny * half - uy * half * 0.8,
                   bx + nx * half - ux * half * 0.8, by + ny * half - uy * half * 0.8,
                   bx + nx * half, by + ny * half);
    cairo_close_path(c);
  };
  shaded(cr, path, p.spine, p.spine_shade, std::fmax(1.0, half * 0.35), 0);
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  const double at = 0.45;
  const double mx = bx + ux * len * at;
  const double my = by + uy * len * at;
  ink_line(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, mx + nx * half * 2, my + ny * half * 2);
        cairo_line_to(c, mx - nx * half * 2, my - ny * half * 2);
      },
      half * 0.45, p.band);
  cairo_restore(cr);
  ink_line(cr, path, outline);
}

void body(cairo_t* cr, const Palette& p, Pose pose) {
  const double cx = 64;
  const double cy = 64;
  // A ring of short spines, drooping asleep. When raging the eight big
  // spines stand out of round sockets in between them.
  const int count = 16;
  for (int i = 0; i < count; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / count;
    if (pose == Pose::raging && i % 2 == 0) {
      continue;
    }
    const double reach = pose == Pose::raging ? 60 : pose == Pose::dormant ? 52 : 58;
    const double droop = pose == Pose::dormant ? 0.18 * std::cos(a) : 0.0;
    const double ta = a + droop;
    cone(cr, p, cx + 38 * std::cos(a), cy + 38 * std::sin(a), cx + reach * std::cos(ta),
         cy + reach * std::sin(ta), 7, 2.2);
  }
  const PathFn core = [&](cairo_t* c) { art::ellipse(c, cx, cy, 45, 44); };
  shaded(cr, core, p.body, p.body_shade, 9, 3);
  // Bumps on the shell.
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 10;
    const double r = 36;
    if (std::sin(a) > 0.35) {
      continue;  // keep the face clear
    }
    flat(
        cr,
        [&](cairo_t* c) {
          art::ellipse(c, cx + r * std::cos(a), cy + r * std::sin(a), 2.6, 2.6);
        },
        mix(p.body, kWhite, 0.35), 0);
  }
  if (pose == Pose::raging) {
    for (int i = 0; i < 8; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 4;
      const double sx = cx + 53 * std::cos(a);
      const double sy = cy + 53 * std::sin(a);
      shaded(cr, [&](cairo_t* c) { art::ellipse(c, sx, sy, 9, 9); }, p.body, p.body_shade, 3,
             2.4);
      flat(cr, [&](cairo_t* c) { art::ellipse(c, sx, sy, 4, 4); }, p.body_shade, 0);
    }
  }
  gloss(cr, cx - 18, cy - 26, 12, 6, 0.5);
  gloss(cr, cx - 32, cy - 12, 3, 3, 0.5);
  // Face.
  const double ey = 62;
  switch (pose) {
    case Pose::touring:
      eye(cr, 49, ey, 7.5, 9, 0.2, 0.3, 2.2, kInk, 0.28, p.body, 0.3);
      eye(cr, 79, ey, 7.5, 9, -0.2, 0.3, 2.2, kInk, 0.28, p.body, -0.3);
      break;
    case Pose::raging:
      eye(cr, 49, ey, 7.5, 9, 0.3, 0.2, 2.2, 0xc81e3c, 0.42, p.body, 0.45);
      eye(cr, 79, ey, 7.5, 9, -0.3, 0.2, 2.2, 0xc81e3c, 0.42, p.body, -0.45);
      brow(cr, 38, 48, 56, 56, 4);
      brow(cr, 90, 48, 72, 56, 4);
      break;
    case Pose::hit:
      pained_eye(cr, 49, ey, 8, 1, 3.2);
      pained_eye(cr, 79, ey, 8, -1, 3.2);
      break;
    case Pose::dormant:
      closed_eye(cr, 49, ey + 2, 7, 0.7, 3);
      closed_eye(cr, 79, ey + 2, 7, 0.7, 3);
      break;
  }
  flat(cr, [](cairo_t* c) { art::ellipse(c, 36, 75, 6, 3.5); }, kCheek, 0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 92, 75, 6, 3.5); }, kCheek, 0);
  switch (pose) {
    case Pose::touring: {
      const PathFn mouth = [](cairo_t* c) {
        cairo_move_to(c, 52, 78);
        cairo_curve_to(c, 56, 90, 72, 90, 76, 78);
        cairo_curve_to(c, 68, 81, 60, 81, 52, 78);
        cairo_close_path(c);
      };
      flat(cr, mouth, kMouth, 2.2);
      flat(cr, [](cairo_t* c) {
        cairo_move_to(c, 66, 80);
        cairo_line_to(c, 71, 79.6);
        cairo_line_to(c, 68.8, 84.5);
        cairo_close_path(c);
      }, kWhite, 1.2);
      break;
    }
    case Pose::raging: {
      const PathFn mouth = [](cairo_t* c) { art::rounded_rect(c, 50, 78, 28, 10, 4); };
      flat(cr, mouth, kWhite, 2.2);
      ink_line(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 50, 83);
            cairo_line_to(c, 78, 83);
            for (double x = 57; x < 78; x += 7) {
              cairo_move_to(c, x, 78);
              cairo_line_to(c, x, 88);
            }
          },
          1.6);
      break;
    }
    case Pose::hit: {
      const PathFn mouth = [](cairo_t* c) { art::ellipse(c, 64, 84, 8, 7); };
      flat(cr, mouth, kMouth, 2.2);
      flat(cr, [](cairo_t* c) { art::ellipse(c, 64, 88, 4.5, 2.4); }, 0xff7aa8, 0);
      ink_line(cr, mouth, 2.2);
      // Sweat drops flying off.
      for (const auto& [dx, dy] : {std::pair{20.0, 30.0}, std::pair{104.0, 28.0}}) {
        flat(
            cr,
            [dx = dx, dy = dy](cairo_t* c) {
              cairo_move_to(c, dx, dy - 7);
              cairo_curve_to(c, dx + 4, dy - 2, dx + 4, dy + 3, dx, dy + 3);
              cairo_curve_to(c, dx - 4, dy + 3, dx - 4, dy - 2, dx, dy - 7);
              cairo_close_path(c);
            },
            0xbfeaff, 1.8);
      }
      break;
    }
    case Pose::dormant: {
      ink_line(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 58, 82);
            cairo_curve_to(c, 61, 85, 67, 85, 70, 82);
          },
          2.4);
      // A sleep bubble swelling from the mouth.
      cairo_new_path(cr);
      art::ellipse(cr, 80, 86, 8, 8);
      art::set_rgb(cr, 0xcdefff, 0.8);
      cairo_fill_preserve(cr);
      art::set_rgb(cr, kInk);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      gloss(cr, 77.5, 83, 2.6, 1.8, 0.95);
      break;
    }
  }
}

// Spine i of the ring, centred in its cell and pointing outward.
void big_spine(cairo_t* cr, const Palette& p, int i) {
  // The base sits toward the body (it hides under the raging body's
  // bristles); diagonal cells have room for a slightly longer spine.
  const double a = -M_PI / 2 + i * M_PI / 4;
  const double back = (i % 2 == 0) ? 11 : 14.5;
  const double ahead = (i % 2 == 0) ? 14.5 : 18;
  const double c = kSpine / 2.0;
  cone(cr, p, c - back * std::cos(a), c - back * std::sin(a), c + ahead * std::cos(a),
       c + ahead * std::sin(a), 7, 2);
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"boss2.png", kBody * 4, kBody * 2, [](cairo_t* cr) {
             for (int row = 0; row < 2; ++row) {
               const Palette& p = row == 0 ? kFirst : kSecond;
               const Pose poses[3] = {Pose::touring, Pose::raging, Pose::hit};
               for (int col = 0; col < 3; ++col) {
                 in_cell(cr, kBody * col, kBody * row, kBody, kBody,
                         [&](cairo_t* c) { body(c, p, poses[col]); });
               }
               for (int i = 0; i < 8; ++i) {
                 in_cell(cr, kBody * 3 + kSpine * (i % 4), kBody + kSpine * (i / 4) + 64 * row,
                         kSpine, kSpine, [&](cairo_t* c) { big_spine(c, p, i); });
               }
             }
             in_cell(cr, kBody * 3, 0, kBody, kBody,
                     [](cairo_t* c) { body(c, kFirst, Pose::dormant); });
           }}};
}
