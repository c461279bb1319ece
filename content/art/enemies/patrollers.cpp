// The three marker-guided enemies, each a strip of four 32x32 frames shown
// six calls apiece: enemy1.png the spiky burr (cannot be beaten, seen from
// the front, never mirrored), enemy4.png the bee (fireballs knock it away;
// it faces left unmirrored and the game mirrors it to fly right) and
// enemy5.png the sticky spider that binds the player (front view).
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr int kFrames = 4;
constexpr int kCell = 32;

// ---- enemy1: spiky burr -------------------------------------------------

constexpr uint32_t kBurr = 0xff4f6d;
constexpr uint32_t kBurrShade = 0xc4305e;
constexpr uint32_t kSpike = 0xfff1d0;
constexpr uint32_t kSpikeShade = 0xd9b98f;

void paint_burr(cairo_t* cr, int frame) {
  const double bob = std::sin(frame * M_PI / 2) * 0.8;
  const double cx = 16;
  const double cy = 16 + bob;
  // Eight spikes turn a quarter of their spacing per frame, so the cycle of
  // four frames loops without a jump.
  const double spin = frame * (M_PI / 4) / kFrames;
  for (int i = 0; i < 8; ++i) {
    const double a = spin + i * M_PI / 4;
    shaded(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, cx + 8 * std::cos(a - 0.46), cy + 8 * std::sin(a - 0.46));
          cairo_line_to(c, cx + 14.6 * std::cos(a), cy + 14.6 * std::sin(a));
          cairo_line_to(c, cx + 8 * std::cos(a + 0.46), cy + 8 * std::sin(a + 0.46));
          cairo_close_path(c);
        },
        kSpike, kSpikeShade, 1.2, 1.2);
  }
  shaded(cr, [&](cairo_t* c) { art::ellipse(c, cx, cy, 9.8, 9.8); }, kBurr, kBurrShade, 2.2,
         1.5);
  gloss(cr, cx - 5, cy - 6, 2.6, 1.6, 0.6);
  // A cheeky frown: slanted brows, a grin with one fang.
  eye(cr, cx - 3.8, cy - 0.8, 2.7, 3.3, 0.3, 0.4, 1.0);
  eye(cr, cx + 3.8, cy - 0.8, 2.7, 3.3, -0.3, 0.4, 1.0);
  brow(cr, cx - 7, cy - 5.6, cx - 1.6, cy - 3.6, 1.4);
  brow(cr, cx + 7, cy - 5.6, cx + 1.6, cy - 3.6, 1.4);
  flat(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - 4, cy + 4);
        cairo_curve_to(c, cx - 2, cy + 7.2, cx + 2, cy + 7.2, cx + 4, cy + 4);
        cairo_close_path(c);
      },
      0x7a1f3d, 1.1);
  flat(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx + 0.6, cy + 4.2);
        cairo_line_to(c, cx + 2.6, cy + 4.2);
        cairo_line_to(c, cx + 1.6, cy + 6.0);
        cairo_close_path(c);
      },
      kWhite, 0.6);
}

// ---- enemy4: bee --------------------------------------------------------

constexpr uint32_t kBee = 0xffd23f;
constexpr uint32_t kBeeShade = 0xf29a1d;
constexpr uint32_t kStripe = 0x3b2c4f;
constexpr uint32_t kWing = 0xdff6ff;

void wing(cairo_t* cr, double ax, double ay, double turn, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, ax, ay);
  cairo_rotate(cr, turn);
  cairo_new_path(cr);
  art::ellipse(cr, 0, -5.5, 3.8, 6.0);
  art::set_rgb(cr, kWing, alpha);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  art::ellipse(cr, -1.1, -6.8, 1.1, 2.7);
  art::set_rgb(cr, kWhite, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paint_bee(cairo_t* cr, int frame) {
  // The wings beat up, level, down, level; the body bobs with them.
  static constexpr double kWingTurn[kFrames] = {-0.45, 0.15, 0.75, 0.15};
  const double bob = std::sin(frame * M_PI / 2) * 0.9;
  const double cx = 18;
  const double cy = 19 + bob;
  wing(cr, cx + 5, cy - 6, kWingTurn[frame] + 0.3, 0.75);
  // Stinger behind the tail.
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx + 9, cy - 2.2);
        cairo_line_to(c, cx + 13.4, cy + 0.6);
        cairo_line_to(c, cx + 9, cy + 2.6);
        cairo_close_path(c);
      },
      0xe9e4f2, 0xa79cbc, 1, 1.1);
  const PathFn body = [&](cairo_t* c) { art::ellipse(c, cx, cy, 10.2, 8.4); };
  shaded(cr, body, kBee, kBeeShade, 2.2, 0);
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  for (double sx : {1.5, 7.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + sx, cy - 10);
    cairo_curve_to(cr, cx + sx + 2, cy - 3, cx + sx + 2, cy + 3, cx + sx, cy + 10);
    cairo_line_to(cr, cx + sx + 3.2, cy + 10);
    cairo_curve_to(cr, cx + sx + 5.2, cy + 3, cx + sx + 5.2, cy - 3, cx + sx + 3.2, cy - 10);
    cairo_close_path(cr);
    art::set_rgb(cr, kStripe);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  ink_line(cr, body, 1.5);
  gloss(cr, cx - 4, cy - 5.2, 3, 1.6, 0.6);
  // Antennae.
  ink_line(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - 6, cy - 6.5);
        cairo_curve_to(c, cx - 7, cy - 10, cx - 10, cy - 12, cx - 12, cy - 12);
        cairo_move_to(c, cx - 3.5, cy - 7.5);
        cairo_curve_to(c, cx - 3.5, cy - 11, cx - 5.5, cy - 14, cx - 7.5, cy - 15);
      },
      1.1);
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx - 12, cy - 12, 1.5, 1.5); }, kStripe, 0);
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx - 7.5, cy - 15, 1.5, 1.5); }, kStripe, 0);
  // Face on the left, looking where it flies, with a sly grin.
  eye(cr, cx - 7.2, cy - 0.6, 2.5, 3.3, -0.7, 0.2, 1.0);
  eye(cr, cx - 2.0, cy - 0.8, 2.7, 3.4, -0.7, 0.2, 1.0);
  brow(cr, cx - 9.4, cy - 5.4, cx - 6.4, cy - 4.0, 1.2);
  brow(cr, cx + 0.6, cy - 5.8, cx - 2.8, cy - 4.4, 1.2);
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx - 1.2, cy + 3.4, 1.8, 1.1); }, kCheek, 0);
  ink_line(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - 8.4, cy + 3.4);
        cairo_curve_to(c, cx - 7, cy + 5.6, cx - 4.6, cy + 5.4, cx - 3.6, cy + 3.6);
      },
      1.1);
  wing(cr, cx + 3, cy - 6, kWingTurn[frame], 0.85);
}

// ---- enemy5: sticky spider ----------------------------------------------

constexpr uint32_t kSpider = 0x33c7b0;
constexpr uint32_t kSpiderShade = 0x1f8f8d;
constexpr uint32_t kSpiderLeg = 0x2a7f86;

void paint_spider(cairo_t* cr, int frame) {
  const double bob = std::sin(frame * M_PI / 2) * 0.7;
  const double cx = 16;
  const double cy = 17.5 + bob;
  // The silk it hangs from, the same strand it wraps its prey in.
  ink_line(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx, 0);
        cairo_line_to(c, cx, cy - 8);
      },
      1.0, 0xf4f0ff);
  // Four thin legs a side; alternate legs lift in turn as it scuttles.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 4; ++i) {
      const double lift =
          std::sin(frame * M_PI / 2 + i * M_PI / 2 + (side > 0 ? M_PI : 0)) * 1.3;
      const double hx = cx + side * 6.0;
      const double hy = cy - 3.5 + i * 2.6;
      const double kx = cx + side * (11.0 + i * 0.5);
      const double ky = cy - 8.5 + i * 3.6 - lift;
      const double fx = cx + side * (14.0 + i * 0.3);
      const double fy = cy - 2 + i * 4.2 - lift * 0.4;
      ink_line(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, hx, hy);
            cairo_line_to(c, kx, ky);
            cairo_line_to(c, fx, std::fmin(fy, 30.5));
          },
          1.6);
    }
  }
  shaded(cr, [&](cairo_t* c) { art::ellipse(c, cx, cy, 9, 8.6); }, kSpider, kSpiderShade, 2.2,
         1.5);
  gloss(cr, cx - 4.4, cy - 5, 2.6, 1.5, 0.6);
  // Two big eyes, two small ones, a smug grin with fangs.
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx - 2.2, cy - 6.2, 0.9, 0.9); }, kInk, 0);
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx + 2.2, cy - 6.2, 0.9, 0.9); }, kInk, 0);
  eye(cr, cx - 3.6, cy - 0.4, 2.7, 3.1, 0.3, 0.5, 1.0);
  eye(cr, cx + 3.6, cy - 0.4, 2.7, 3.1, -0.3, 0.5, 1.0);
  brow(cr, cx - 6.6, cy - 4.6, cx - 1.6, cy - 3.0, 1.3);
  brow(cr, cx + 6.6, cy - 4.6, cx + 1.6, cy - 3.0, 1.3);
  ink_line(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - 3.6, cy + 4);
        cairo_curve_to(c, cx - 1.5, cy + 5.6, cx + 1.5, cy + 5.6, cx + 3.6, cy + 4);
      },
      1.1);
  for (int side = -1; side <= 1; side += 2) {
    flat(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, cx + side * 1.0, cy + 4.9);
          cairo_line_to(c, cx + side * 2.6, cy + 4.7);
          cairo_line_to(c, cx + side * 1.9, cy + 7.0);
          cairo_close_path(c);
        },
        kWhite, 0.7);
  }
}

using FramePainter = void (*)(cairo_t*, int);

art::Sheet strip(const char* file, FramePainter paint) {
  return {file, kCell * kFrames, kCell, [paint](cairo_t* cr) {
            for (int f = 0; f < kFrames; ++f) {
              in_cell(cr, kCell * f, 0, kCell, kCell, [&](cairo_t* c) { paint(c, f); });
            }
          }};
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {strip("enemy1.png", paint_burr), strip("enemy4.png", paint_bee),
          strip("enemy5.png", paint_spider)};
}
