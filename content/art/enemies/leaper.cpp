// enemy7.png: the leaping fish, two 32x32 pictures: (0, 0) while it rises
// (nose up, splash trailing below) and (32, 0) while it falls (nose down,
// drops trailing above). Never mirrored.
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr uint32_t kFish = 0xff6b5a;
constexpr uint32_t kFishShade = 0xd2434e;
constexpr uint32_t kBelly = 0xffe6b8;
constexpr uint32_t kFin = 0xffc93d;
constexpr uint32_t kFinShade = 0xe3962a;
constexpr uint32_t kDrop = 0xa8e8ff;
constexpr uint32_t kDropShade = 0x5fbde8;

void drop(cairo_t* cr, double cx, double cy, double r, bool falling) {
  const double tip = falling ? r * 1.9 : -r * 1.9;
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx, cy + tip);
        cairo_curve_to(c, cx + r * 0.9, cy + tip * 0.35, cx + r * 1.1, cy, cx, cy - tip * 0.5);
        cairo_curve_to(c, cx - r * 1.1, cy, cx - r * 0.9, cy + tip * 0.35, cx, cy + tip);
        cairo_close_path(c);
      },
      kDrop, kDropShade, 0.8, 1.0);
}

// A fish facing right with its middle at the origin.
void fish(cairo_t* cr) {
  // Tail fin.
  shaded(
      cr,
      [](cairo_t* c) {
        // The fin's root at x -8 lies inside the body, which reaches back to -10 and is painted
        // later, so the joint is hidden.
        cairo_move_to(c, -8, -2);
        cairo_curve_to(c, -11, -3.5, -14, -6, -16.3, -7.5);
        cairo_curve_to(c, -15.5, -4, -14.5, -2, -13.5, 0);
        cairo_curve_to(c, -14.5, 2, -15.5, 4, -16.3, 7.5);
        cairo_curve_to(c, -14, 6, -11, 3.5, -8, 2);
        cairo_close_path(c);
      },
      kFin, kFinShade, 1.2, 1.3);
  // Back fin.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -5, -6);
        cairo_curve_to(c, -4, -11.5, 1, -12.5, 4, -11.8);
        cairo_curve_to(c, 2, -10, 2, -8, 3, -6.5);
        cairo_close_path(c);
      },
      kFin, kFinShade, 1.0, 1.3);
  // A plump teardrop: round head in front, narrowing to the tail.
  const PathFn body = [](cairo_t* c) {
    cairo_move_to(c, 12.5, 0);
    cairo_curve_to(c, 12.5, -7.5, 4, -9.5, -2, -8);
    cairo_curve_to(c, -6, -6.5, -9, -3, -10, 0);
    cairo_curve_to(c, -9, 3, -6, 6.5, -2, 8);
    cairo_curve_to(c, 4, 9.5, 12.5, 7.5, 12.5, 0);
    cairo_close_path(c);
  };
  // No outline yet: the belly ellipse reaches y 12.4, well past the body, and is clipped to it, so
  // it would cover the inner half of the line. The body is inked once the belly is in.
  shaded(cr, body, kFish, kFishShade, 2.0, 0);
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 2.5, 7.8, 10, 4.6); }, kBelly, 0);
  cairo_restore(cr);
  ink_line(cr, body, 1.5);
  gloss(cr, -2, -5, 3, 1.4, 0.55);
  // Side fin.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 0.5, 2.5);
        cairo_curve_to(c, -2, 2, -5, 3.5, -5.5, 6);
        cairo_curve_to(c, -3, 6.5, -0.5, 5.5, 0.5, 2.5);
        cairo_close_path(c);
      },
      kFin, kFinShade, 0.8, 1.0);
  // A toothy grin and a big eye.
  flat(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 12.4, -0.4);
        cairo_curve_to(c, 10, 1.2, 7, 2.4, 4.5, 1.8);
        cairo_curve_to(c, 6.5, 6.2, 11, 5.4, 12.0, 2.2);
        cairo_close_path(c);
      },
      0x7a1f3d, 1.0);
  flat(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 7.6, 2.1);
        cairo_line_to(c, 9.4, 1.5);
        cairo_line_to(c, 8.8, 3.6);
        cairo_close_path(c);
      },
      kWhite, 0);
  eye(cr, 6.2, -2.6, 2.9, 3.1, 0.7, -0.1, 1.0);
}

// Turns the one right-facing fish into both poses. A positive angle is clockwise here, so the nose
// goes down when falling. The middle is shifted to fit the long tail into 32 px: rising, the nose
// is at 14.5 - 12.5 = 2 and the tail at 30.8; falling, the tail is at 1.2 and the nose at 30.
void leaper(cairo_t* cr, bool falling) {
  cairo_save(cr);
  // The move must come before the turn, so that the fish rotates about its own middle and not
  // about the cell's corner.
  cairo_translate(cr, 16, falling ? 17.5 : 14.5);
  cairo_rotate(cr, falling ? M_PI / 2 : -M_PI / 2);
  fish(cr);
  // Undone before the drops, whose positions are given in upright cell coordinates.
  cairo_restore(cr);
  // Water drops trail behind the fish's way.
  if (falling) {
    drop(cr, 7, 5, 1.6, true);
    drop(cr, 25.5, 3.5, 1.4, true);
    drop(cr, 27, 10, 1.1, true);
  } else {
    drop(cr, 6.5, 27, 1.6, false);
    drop(cr, 25, 28.5, 1.4, false);
    drop(cr, 27, 22, 1.1, false);
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  // Two 32 px cells side by side, rising first; the order has to match the positions the game cuts
  // out.
  return {{"enemy7.png", 64, 32, [](cairo_t* cr) {
             in_cell(cr, 0, 0, 32, 32, [](cairo_t* c) { leaper(c, false); });
             in_cell(cr, 32, 0, 32, 32, [](cairo_t* c) { leaper(c, true); });
           }}};
}
