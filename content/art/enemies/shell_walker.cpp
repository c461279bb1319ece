// enemy3.png: the shell turtle, a row of eight 32x32 pictures: walking
// frames at x = 0, 32, 64 (facing left unmirrored; the game mirrors it to
// walk right), the bare shell at x = 96 (resting and sliding, never
// mirrored), and the four pieces of a broken shell at x = 128, 160, 192, 224.
// Piece i starts its flight at the shell's position plus (16 * (i % 2),
// 16 * (i / 2)), so each piece holds its part of the shell picture moved by
// that much: in the frame of the break the four pieces make the whole shell.
#include <array>
#include <cmath>
#include <utility>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr int kCell = 32;

constexpr uint32_t kShell = 0x4f8dff;
constexpr uint32_t kShellShade = 0x3360c8;
constexpr uint32_t kPlate = 0x86b6ff;
constexpr uint32_t kRim = 0xffe08a;
constexpr uint32_t kRimShade = 0xdfa955;
constexpr uint32_t kSkin = 0xffb25c;
constexpr uint32_t kSkinShade = 0xdc7a3a;

// A dome with a rim, its bottom at `base`, centred on `cx`.
void shell_dome(cairo_t* cr, double cx, double base, double rx, double ry) {
  const PathFn dome = [&](cairo_t* c) {
    cairo_move_to(c, cx - rx, base - 3);
    cairo_curve_to(c, cx - rx, base - 3 - ry * 1.3, cx + rx, base - 3 - ry * 1.3, cx + rx,
                   base - 3);
    cairo_close_path(c);
  };
  shaded(cr, dome, kShell, kShellShade, 2.4, 0);
  // Lighter plates on the dome.
  cairo_save(cr);
  cairo_new_path(cr);
  dome(cr);
  cairo_clip(cr);
  const double top = base - 3 - ry;
  for (const auto& [px, py, r] : std::array<std::array<double, 3>, 3>{
           {{cx, top + ry * 0.42, ry * 0.34}, {cx - rx * 0.6, base - 6, ry * 0.3},
            {cx + rx * 0.6, base - 6, ry * 0.3}}}) {
    flat(cr, [&](cairo_t* c) { art::ellipse(c, px, py, r * 1.15, r); }, kPlate, 0);
    ink_line(cr, [&](cairo_t* c) { art::ellipse(c, px, py, r * 1.15, r); }, 0.9, kShellShade);
  }
  cairo_restore(cr);
  ink_line(cr, dome, 1.5);
  gloss(cr, cx - rx * 0.45, top + ry * 0.3, rx * 0.22, ry * 0.14, 0.6);
  // The rim band around the bottom.
  shaded(cr, [&](cairo_t* c) { art::rounded_rect(c, cx - rx - 1.5, base - 4.5, 2 * rx + 3, 4.5, 2.2); },
         kRim, kRimShade, 1.2, 1.3);
}

void walker(cairo_t* cr, int frame) {
  // Legs step forward and back, the body rises a little between steps.
  static constexpr double kStep[3] = {0.0, 1.6, -1.6};
  const double step = kStep[frame];
  const double bob = frame == 0 ? 0.0 : -0.6;
  for (const auto& [lx, dir] : std::array<std::pair<double, double>, 2>{{{12.0, -1}, {24.5, 1}}}) {
    const double x = lx + dir * step;
    const double lift = (dir * step < 0) ? 1.0 : 0.0;
    shaded(cr, [&](cairo_t* c) { art::ellipse(c, x, 28.2 - lift, 3.2, 2.8); }, kSkin, kSkinShade,
           1, 1.2);
  }
  // Tail.
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, 28, 22 + bob);
        cairo_line_to(c, 31.5, 25 + bob);
        cairo_line_to(c, 28, 26 + bob);
        cairo_close_path(c);
      },
      kSkin, kSkinShade, 1, 1.1);
  // Head and neck reaching forward.
  const double hy = 14.5 + bob + (frame == 0 ? 0 : 0.5);
  shaded(cr, [&](cairo_t* c) { art::rounded_rect(c, 6, hy + 1, 8, 7, 3); }, kSkin, kSkinShade, 1,
         1.2);
  shaded(cr, [&](cairo_t* c) { art::ellipse(c, 7.0, hy, 6.0, 5.6); }, kSkin, kSkinShade, 1.6,
         1.4);
  eye(cr, 5.2, hy - 1, 2.5, 3.0, -0.7, 0.1, 1.0);
  ink_line(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, 2.6, hy + 2.6);
        cairo_curve_to(c, 4, hy + 4, 6.6, hy + 3.8, 7.6, hy + 2.2);
      },
      1.0);
  flat(cr, [&](cairo_t* c) { art::ellipse(c, 9.2, hy + 2.0, 1.3, 0.8); }, kCheek, 0);
  shell_dome(cr, 19.5, 26.8 + bob, 11.2, 13.5);
}

void shell(cairo_t* cr) { shell_dome(cr, 16, 30, 12.5, 15); }

// The cracks run through (16, 20): pieces 0 and 1 take the top of the shell
// down to there, pieces 2 and 3 the bottom.
using Polygon = std::array<std::array<double, 2>, 8>;
constexpr std::array<Polygon, 4> kPieces{{
    {{{-1, -1}, {16, -1}, {17.5, 12}, {14.5, 16}, {16, 20}, {10, 22}, {5, 18}, {-1, 20}}},
    {{{16, -1}, {33, -1}, {33, 19.5}, {26, 22}, {21, 18}, {16, 20}, {14.5, 16}, {17.5, 12}}},
    {{{-1, 20}, {5, 18}, {10, 22}, {16, 20}, {17.5, 25}, {15.5, 33}, {-1, 33}, {-1, 33}}},
    {{{16, 20}, {21, 18}, {26, 22}, {33, 19.5}, {33, 33}, {15.5, 33}, {17.5, 25}, {17.5, 25}}},
}};

void piece(cairo_t* cr, int i) {
  cairo_save(cr);
  cairo_translate(cr, -16.0 * (i % 2), -16.0 * (i / 2));
  const PathFn outline = [&](cairo_t* c) {
    cairo_move_to(c, kPieces[i][0][0], kPieces[i][0][1]);
    for (const auto& p : kPieces[i]) {
      cairo_line_to(c, p[0], p[1]);
    }
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  outline(cr);
  cairo_clip(cr);
  cairo_push_group(cr);
  shell(cr);
  cairo_pattern_t* shell_picture = cairo_pop_group(cr);
  cairo_set_source(cr, shell_picture);
  cairo_paint(cr);
  // Ink along the broken edges, only where there is shell to break.
  cairo_push_group(cr);
  ink_line(cr, outline, 2.6);
  cairo_pattern_t* cracks = cairo_pop_group(cr);
  cairo_set_source(cr, cracks);
  cairo_mask(cr, shell_picture);
  cairo_pattern_destroy(cracks);
  cairo_pattern_destroy(shell_picture);
  cairo_restore(cr);
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"enemy3.png", kCell * 8, kCell, [](cairo_t* cr) {
             for (int f = 0; f < 3; ++f) {
               in_cell(cr, kCell * f, 0, kCell, kCell, [f](cairo_t* c) { walker(c, f); });
             }
             in_cell(cr, kCell * 3, 0, kCell, kCell, [](cairo_t* c) { shell(c); });
             for (int i = 0; i < 4; ++i) {
               in_cell(cr, kCell * (4 + i), 0, kCell, kCell, [i](cairo_t* c) { piece(c, i); });
             }
           }}};
}
