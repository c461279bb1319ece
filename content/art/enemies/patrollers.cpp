// The three marker-guided enemies, each a strip of four 32x32 frames shown
// six calls apiece: enemy1.png the spiky burr (cannot be beaten, seen from
// the front, never mirrored), enemy4.png the fish (fireballs knock it away;
// it faces left unmirrored and the game mirrors it to swim right) and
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

// ---- enemy4: fish -------------------------------------------------------

constexpr uint32_t kFish = 0xff9a3c;
constexpr uint32_t kFishShade = 0xe8642a;
constexpr uint32_t kFishBelly = 0xfff0c8;
constexpr uint32_t kFishBand = 0xfffaf0;
constexpr uint32_t kFishFin = 0xffd04a;
constexpr uint32_t kFishFinShade = 0xf0992a;

// A fin shape built around the origin, turned by `turn` rad and drawn at (x, y).
void fin(cairo_t* cr, double x, double y, double turn, const PathFn& shape, double outline) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  shaded(cr, shape, kFishFin, kFishFinShade, 1.1, outline);
  cairo_restore(cr);
}

void paint_fish(cairo_t* cr, int frame) {
  // The tail sweeps up, level, down, level; the side fin paddles against it
  // and the body bobs, so it seems to swim through the air.
  static constexpr double kTailTurn[kFrames] = {-0.28, 0.0, 0.28, 0.0};
  static constexpr double kPaddle[kFrames] = {0.35, 0.0, -0.35, 0.0};
  const double bob = std::sin(frame * M_PI / 2) * 0.9;
  const double cx = 14;
  const double cy = 16 + bob;
  // Forked tail behind the body.
  fin(cr, cx + 8.5, cy, kTailTurn[frame],
      [](cairo_t* c) {
        cairo_move_to(c, 0, -2);
        cairo_curve_to(c, 2.5, -4, 5, -7.5, 8, -7.5);
        cairo_curve_to(c, 8.6, -4.5, 7.6, -1.8, 6.2, 0);
        cairo_curve_to(c, 7.6, 1.8, 8.6, 4.5, 8, 7.5);
        cairo_curve_to(c, 5, 7.5, 2.5, 4, 0, 2);
        cairo_close_path(c);
      },
      1.3);
  // Back fin on top and a little one underneath.
  fin(cr, cx + 1, cy - 8, -kTailTurn[frame] * 0.3,
      [](cairo_t* c) {
        cairo_move_to(c, -5, 1.5);
        cairo_curve_to(c, -4, -3.5, 1, -5.5, 5.5, -4);
        cairo_curve_to(c, 4, -2, 4.5, 0, 6, 2);
        cairo_close_path(c);
      },
      1.2);
  fin(cr, cx + 2, cy + 8.5, 0,
      [](cairo_t* c) {
        cairo_move_to(c, -3, -1);
        cairo_curve_to(c, -2, 2, 1, 3.5, 3.5, 3.5);
        cairo_curve_to(c, 3, 1.5, 3.2, 0, 4, -1);
        cairo_close_path(c);
      },
      1.1);
  // A round body with a cream belly and one white band behind the gills.
  const PathFn body = [&](cairo_t* c) { art::ellipse(c, cx, cy, 10.8, 9.6); };
  shaded(cr, body, kFish, kFishShade, 2.2, 0);
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx - 1.5, cy + 8, 10, 4.6); }, kFishBelly, 0);
  const PathFn band = [&](cairo_t* c) {
    cairo_move_to(c, cx + 2.6, cy - 11);
    cairo_curve_to(c, cx + 5, cy - 4, cx + 5, cy + 4, cx + 2.6, cy + 11);
    cairo_line_to(c, cx + 6.4, cy + 11);
    cairo_curve_to(c, cx + 8.8, cy + 4, cx + 8.8, cy - 4, cx + 6.4, cy - 11);
    cairo_close_path(c);
  };
  flat(cr, band, kFishBand, 0);
  ink_line(cr, band, 0.8, kFishShade);
  cairo_restore(cr);
  ink_line(cr, body, 1.5);
  gloss(cr, cx - 4, cy - 5.6, 3.2, 1.6, 0.6);
  // Side fin paddling from the middle of the body.
  fin(cr, cx + 0.5, cy + 3, kPaddle[frame],
      [](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, 2.5, -1, 5, 0, 5.5, 2.5);
        cairo_curve_to(c, 3, 3.5, 1, 2.5, 0, 0);
        cairo_close_path(c);
      },
      1.0);
  // Face on the left, looking where it swims: a big bright eye, a rosy
  // cheek and small puckered lips.
  eye(cr, cx - 5, cy - 2.2, 3.4, 3.8, -0.6, -0.1, 1.1);
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx - 3.6, cy + 3.4, 2.0, 1.2); }, kCheek, 0);
  shaded(cr, [&](cairo_t* c) { art::ellipse(c, cx - 10.4, cy + 2.2, 1.6, 1.8); }, 0xff7aa8,
         0xe0527f, 0.8, 1.0);
}

// ---- enemy5: sticky spider ----------------------------------------------

constexpr uint32_t kSpider = 0x33c7b0;
constexpr uint32_t kSpiderShade = 0x1f8f8d;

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
  return {strip("enemy1.png", paint_burr), strip("enemy4.png", paint_fish),
          strip("enemy5.png", paint_spider)};
}
