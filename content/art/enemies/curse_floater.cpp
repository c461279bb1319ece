// enemy6.png: the curse ghost, one 64x64 picture at (0, 0). It faces left
// when drawn unmirrored (the game mirrors it while it drifts right); its
// touch puts the slowing curse on the player, shown by the purple wisps
// that circle it.
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr uint32_t kGhost = 0xdcc6ff;
constexpr uint32_t kGhostShade = 0xa983ec;
constexpr uint32_t kCurse = 0x8a3fd1;
constexpr uint32_t kCurseShade = 0x5c2496;
constexpr uint32_t kCurseGlow = 0xff6ad5;

// A small curse flame leaning by `lean`.
void wisp(cairo_t* cr, double cx, double cy, double size, double lean) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, lean);
  cairo_scale(cr, size, size);
  const PathFn flame = [](cairo_t* c) {
    cairo_move_to(c, 0, -6);
    cairo_curve_to(c, 1.5, -3, 4, -1.5, 3.6, 1.6);
    cairo_curve_to(c, 3.3, 4.2, -3.3, 4.2, -3.6, 1.6);
    cairo_curve_to(c, -4, -1.5, -1.5, -2.5, 0, -6);
    cairo_close_path(c);
  };
  shaded(cr, flame, kCurse, kCurseShade, 1.4, 1.3 / size);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 0, 1.2, 1.6, 1.8); }, kCurseGlow, 0);
  cairo_restore(cr);
}

void ghost(cairo_t* cr) {
  // The body: a round head up front (left) trailing into a curled tail.
  const PathFn body = [](cairo_t* c) {
    cairo_move_to(c, 8.5, 34);
    cairo_curve_to(c, 6, 16, 17, 6.5, 29, 6.5);
    cairo_curve_to(c, 42, 6.5, 49, 16, 49, 28);
    cairo_curve_to(c, 49, 38, 53, 45, 59, 47);
    cairo_curve_to(c, 62, 48, 61.5, 53, 57, 54);
    cairo_curve_to(c, 52, 55.5, 47, 52, 44, 49.5);
    // Scalloped hem back to the front.
    cairo_curve_to(c, 41, 54, 35, 55, 32, 50);
    cairo_curve_to(c, 28.5, 54.5, 21.5, 54.5, 19.5, 49);
    cairo_curve_to(c, 16, 52.5, 9.5, 51, 9, 45);
    cairo_curve_to(c, 8.6, 41, 8.6, 37, 8.5, 34);
    cairo_close_path(c);
  };
  shaded(cr, body, kGhost, kGhostShade, 4.0, 2.0);
  gloss(cr, 20, 14, 6, 3.2, 0.6);
  gloss(cr, 13, 20, 1.8, 1.8, 0.5);
  // Little arms: the front one raised to cast, the back one trailing.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 11, 35);
        cairo_curve_to(c, 6, 33, 3, 29, 3.5, 26);
        cairo_curve_to(c, 4, 23.5, 7.5, 24, 8.5, 26.5);
        cairo_curve_to(c, 9.5, 29, 11, 30.5, 13, 31);
        cairo_close_path(c);
      },
      kGhost, kGhostShade, 1.6, 1.6);
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 44, 35);
        cairo_curve_to(c, 48, 36, 51, 38, 52.5, 41.5);
        cairo_curve_to(c, 53, 44, 49.5, 44.5, 48, 42.5);
        cairo_curve_to(c, 46.5, 40.5, 45, 39.5, 43, 39);
        cairo_close_path(c);
      },
      kGhost, kGhostShade, 1.6, 1.6);
  // Sly half-shut eyes looking ahead, a grin with the tongue out.
  eye(cr, 18.5, 24, 4.6, 5.8, -0.75, 0.2, 1.5, kInk, 0.3, kGhost, 0.25);
  eye(cr, 30, 24, 4.8, 6.0, -0.75, 0.2, 1.5, kInk, 0.3, kGhost, -0.25);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 12.5, 31.5, 2.8, 1.6); }, kCheek, 0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 36.5, 31.5, 2.8, 1.6); }, kCheek, 0);
  const PathFn mouth = [](cairo_t* c) {
    cairo_move_to(c, 16.5, 32.5);
    cairo_curve_to(c, 19, 39.5, 28, 39.5, 31, 32);
    cairo_curve_to(c, 26, 34, 21, 34, 16.5, 32.5);
    cairo_close_path(c);
  };
  flat(cr, mouth, 0x5a1e4f, 1.4);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 34.2, 64, 20);
  cairo_clip(cr);
  shaded(cr, [](cairo_t* c) { art::ellipse(c, 25, 37.5, 3.6, 4.2); }, 0xff7aa8, 0xe0527f, 1.2,
         1.3);
  cairo_restore(cr);
  ink_line(cr, mouth, 1.4);
  // The curse circling it.
  wisp(cr, 7, 8.5, 0.95, -0.35);
  wisp(cr, 55.5, 14, 0.8, 0.4);
  wisp(cr, 55, 31, 0.6, 0.6);
  sparkle(cr, 44, 5.5, 4, kCurseGlow);
  sparkle(cr, 4.5, 45, 3.6, kCurseGlow);
  sparkle(cr, 40, 58.5, 3.4, kCurse);
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"enemy6.png", 64, 64, ghost}}; }
