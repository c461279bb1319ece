// bg_03.png: inside the gold-plated tower: a warm brick wall in lamplight,
// two tall arched windows onto the evening sky (stars, a far tower, clouds),
// a pilaster between them hung with a banner, and a stone band at the foot.
// The wall is darker and softer than the gold floors that stand before it.
#include <cmath>

#include "backdrop.h"
#include "style.h"

namespace {

using namespace scenery;

constexpr uint32_t kWall = 0x9a6a3c, kWallLight = 0xb07e48, kWallDark = 0x7a5030;
constexpr uint32_t kMortar = 0x6a4328;
constexpr uint32_t kStoneBand = 0xc8a070, kStoneBandDark = 0x9a7448;
constexpr uint32_t kFrame = 0xd8b070, kFrameDark = 0x8a5a30;
constexpr uint32_t kLine = 0x5a3820;

// Bricks of 32 x 16 in running bond over the whole picture, each with a
// faint light top edge so the wall reads as masonry without stealing the eye.
void brick_wall(cairo_t* cr) {
  art::set_rgb(cr, kWall);
  cairo_paint(cr);
  art::Rng rng(31);
  for (int row = 0; row * 16 < 480; ++row) {
    const double y = row * 16;
    const double off = (row % 2) ? -16 : 0;
    for (double x = off; x < 640; x += 32) {
      const double t = rng.uniform(0, 1);
      const uint32_t tone = t < 0.2 ? kWallDark : t > 0.8 ? kWallLight : kWall;
      rect(cr, x + 1, y + 1, 30, 14, tone, 0.55);
      rect(cr, x + 2, y + 1.5, 27, 1.5, kWallLight, 0.6);
    }
    art::set_rgb(cr, kMortar, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, y + 0.75);
    cairo_line_to(cr, 640, y + 0.75);
    for (double x = off; x < 640; x += 32) {
      cairo_move_to(cr, x + 0.75, y);
      cairo_line_to(cr, x + 0.75, y + 16);
    }
    cairo_stroke(cr);
  }
}

// The arch of a window as a path: straight sides from `bottom` up to the
// spring line, a half circle over the top.
void arch_path(cairo_t* cr, double cx, double top, double w, double bottom) {
  const double r = w / 2;
  cairo_move_to(cr, cx - r, bottom);
  cairo_line_to(cr, cx - r, top + r);
  cairo_arc(cr, cx, top + r, r, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + r, bottom);
  cairo_close_path(cr);
}

void far_tower(cairo_t* cr, double x, double top, double w) {
  rect(cr, x, top, w, 480 - top, 0xc888b8);
  rect(cr, x + w * 0.75, top, w * 0.25, 480 - top, 0xb070a4);
  for (int i = 0; i < 4; ++i) rect(cr, x - 4 + i * (w + 8) / 4, top - 10, (w + 8) / 8, 10, 0xc888b8);
  rect(cr, x - 4, top - 2, w + 8, 8, 0xd8a0c8);
  for (double y = top + 30; y < 470; y += 60) {
    arch_path(cr, x + w / 2, y, w * 0.22, y + w * 0.4);
    art::set_rgb(cr, 0xfff0c0);
    cairo_fill(cr);
  }
}

// A window onto the evening sky, with a stone frame, sill and mullion.
void window(cairo_t* cr, double cx, double top, double w, double bottom, int seed) {
  cairo_save(cr);
  arch_path(cr, cx, top, w, bottom);
  cairo_clip(cr);
  fill_gradient(cr, top, bottom, {{0, 0x6f63d8}, {0.5, 0xe99ac8}, {0.85, 0xffc890}, {1, 0xffe0a8}});
  cairo_rectangle(cr, cx - w, top, 2 * w, bottom - top);
  fill_gradient(cr, top, bottom, {{0, 0x6f63d8}, {0.5, 0xe99ac8}, {0.85, 0xffc890}, {1, 0xffe0a8}});
  art::Rng rng(static_cast<uint32_t>(seed));
  star_field(cr, rng, 14, cx - w / 2, top, w, (bottom - top) * 0.45, 0xfff6e0, 1.6);
  far_tower(cr, cx - w * 0.32 + (seed % 2) * w * 0.3, top + (bottom - top) * 0.45, w * 0.22);
  puffy_cloud(cr, cx - w * 0.1, bottom - 18, w * 1.1, 0xfff2f6, 0xf5c8da, 0xd098b8, 0.5);
  cairo_restore(cr);
  // Mullion and transom.
  rect(cr, cx - 3, top + w / 2, 6, bottom - top - w / 2, kFrameDark);
  rect(cr, cx - w / 2, top + w / 2 + (bottom - top - w / 2) * 0.45, w, 5, kFrameDark);
  // The stone frame.
  arch_path(cr, cx, top, w, bottom);
  art::set_rgb(cr, kFrame);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  art::set_rgb(cr, kLine, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  arch_path(cr, cx, top - 5, w + 10, bottom);
  art::set_rgb(cr, kLine, 0.8);
  cairo_stroke(cr);
  // The sill, lit from the window.
  cairo_rectangle(cr, cx - w / 2 - 14, bottom, w + 28, 12);
  art::fill_and_outline(cr, kStoneBand, kLine, 2);
  rect(cr, cx - w / 2 - 12, bottom + 9, w + 24, 2, kStoneBandDark);
}

// The light of a window falling on the wall below it.
void glow(cairo_t* cr, double cx, double y, double w) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, y, 10, cx, y, w);
  cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.85, 0.55, 0.28);
  cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.85, 0.55, 0.0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void pilaster(cairo_t* cr, double cx, double w) {
  cairo_rectangle(cr, cx - w / 2, -10, w, 500);
  art::set_rgb(cr, 0xa87a48);
  cairo_fill(cr);
  rect(cr, cx - w / 2, -10, w * 0.2, 500, 0xc49660);
  rect(cr, cx + w * 0.3, -10, w * 0.2, 500, 0x855a34);
  art::set_rgb(cr, kLine, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, cx - w / 2, -10);
  cairo_line_to(cr, cx - w / 2, 490);
  cairo_move_to(cr, cx + w / 2, -10);
  cairo_line_to(cr, cx + w / 2, 490);
  cairo_stroke(cr);
}

// A red banner with a gold border and a gold star, hung from a rod.
void banner(cairo_t* cr, double cx, double top, double w, double h) {
  rect(cr, cx - w / 2 - 10, top - 6, w + 20, 6, kFrameDark);
  cairo_move_to(cr, cx - w / 2, top);
  cairo_line_to(cr, cx + w / 2, top);
  cairo_line_to(cr, cx + w / 2, top + h);
  cairo_line_to(cr, cx, top + h - 22);
  cairo_line_to(cr, cx - w / 2, top + h);
  cairo_close_path(cr);
  art::fill_and_outline(cr, 0xc8404a, kLine, 2);
  cairo_move_to(cr, cx - w / 2 + 6, top);
  cairo_line_to(cr, cx - w / 2 + 6, top + h - 10);
  cairo_move_to(cr, cx + w / 2 - 6, top);
  cairo_line_to(cr, cx + w / 2 - 6, top + h - 10);
  art::set_rgb(cr, 0xf0c860);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  star_path(cr, cx, top + h * 0.4, w * 0.28, w * 0.12);
  art::fill_and_outline(cr, 0xf0c860, kLine, 1.5);
}

// A band of dressed stone across the wall.
void stone_band(cairo_t* cr, double y, double h) {
  cairo_rectangle(cr, -2, y, 644, h);
  art::fill_and_outline(cr, kStoneBand, kLine, 2);
  rect(cr, 0, y + h - 5, 640, 3, kStoneBandDark);
  art::set_rgb(cr, kStoneBandDark, 0.8);
  cairo_set_line_width(cr, 1.5);
  for (double x = 20; x < 640; x += 64) {
    cairo_move_to(cr, x, y + 2);
    cairo_line_to(cr, x, y + h - 2);
  }
  cairo_stroke(cr);
}

void paint(cairo_t* cr) {
  brick_wall(cr);
  glow(cr, 150, 360, 210);
  glow(cr, 490, 360, 210);
  window(cr, 150, 80, 150, 330, 3);
  window(cr, 490, 80, 150, 330, 8);
  pilaster(cr, 320, 56);
  banner(cr, 320, 70, 70, 190);
  stone_band(cr, 420, 26);
  stone_band(cr, 14, 18);
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"bg_03.png", 640, 480, paint}}; }
