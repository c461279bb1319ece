// enemy8.png: the thundercloud and its bolts, all in the top row. The nine
// 96x64 body frames sit side by side from x = 0 (frame n at x = 96n): the
// puffs swell in turn, it blinks once and crackles. Right after them, from
// x = 864, come the five 32x32 frames of a bolt (frame m at x = 864 + 32m).
// The game adds bolts onto the screen, so they are pure glow without the dark
// outline. A burst leaves from below the cloud's mouth, (48, 48) of the body.
#include <array>
#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace enemy_style;

namespace {

constexpr int kBodyFrames = 9;
constexpr int kBodyW = 96;
constexpr int kBodyH = 64;
constexpr int kBoltFrames = 5;
constexpr int kBolt = 32;

constexpr uint32_t kCloud = 0xcfcaf5;
constexpr uint32_t kCloudShade = 0x8f88d2;
constexpr uint32_t kZap = 0xffe14d;
constexpr uint32_t kZapShade = 0xf0a724;

struct Puff {
  double x, y, r;
};
constexpr std::array<Puff, 7> kPuffs{{{22, 35, 13.5},
                                      {36, 23, 15.5},
                                      {58, 20, 17},
                                      {75, 32, 13.5},
                                      {48, 39, 16},
                                      {30, 42, 11},
                                      {66, 42, 12}}};

// A small lightning zigzag hanging from (x, y), `len` long.
void zigzag(cairo_t* cr, double x, double y, double len, double lean) {
  const PathFn bolt = [&](cairo_t* c) {
    cairo_move_to(c, x - 3.2, y);
    cairo_line_to(c, x + 3.6, y);
    cairo_line_to(c, x + 1.0 + lean * 0.4, y + len * 0.42);
    cairo_line_to(c, x + 4.6 + lean * 0.5, y + len * 0.42);
    cairo_line_to(c, x - 1.0 + lean, y + len);
    cairo_line_to(c, x + 0.2 + lean * 0.5, y + len * 0.58);
    cairo_line_to(c, x - 3.6 + lean * 0.4, y + len * 0.58);
    cairo_close_path(c);
  };
  shaded(cr, bolt, kZap, kZapShade, 1, 1.3);
}

void cloud(cairo_t* cr, int frame) {
  const double t = 2 * M_PI * frame / kBodyFrames;
  std::array<Puff, kPuffs.size()> puffs = kPuffs;
  for (size_t k = 0; k < puffs.size(); ++k) {
    puffs[k].r += 1.3 * std::sin(t + k * 0.9);
  }
  const PathFn body = [&](cairo_t* c) {
    for (const Puff& p : puffs) {
      art::ellipse(c, p.x, p.y, p.r, p.r);
    }
  };
  // Stroking every puff twice as wide and then filling the union on top
  // leaves the ink only around the outside.
  ink_line(cr, body, 4.0);
  shaded(cr, body, kCloud, kCloudShade, 5.0, 0);
  // Lightning tails hanging from its belly flicker with the frames.
  if (frame % 3 != 2) {
    zigzag(cr, 30 + (frame % 2) * 2, 50, 12 + (frame % 3) * 1.2, -3);
    zigzag(cr, 66 - (frame % 2) * 2, 51, 11 + ((frame + 1) % 3) * 1.2, 3);
  }
  // Soft highlights on the top puffs.
  gloss(cr, puffs[1].x - 5, puffs[1].y - 7, 5, 2.6, 0.7);
  gloss(cr, puffs[2].x - 4, puffs[2].y - 9, 6, 3, 0.7);
  // Face: stormy brows, a grin that spits the bolts.
  const bool blink = frame == 6;
  if (blink) {
    closed_eye(cr, 39, 30, 4, 0.6, 1.8);
    closed_eye(cr, 57, 30, 4, 0.6, 1.8);
  } else {
    const double look = std::sin(t) * 0.4;
    eye(cr, 39, 30, 4.2, 5.0, look, 0.4, 1.4);
    eye(cr, 57, 30, 4.2, 5.0, look, 0.4, 1.4);
  }
  brow(cr, 33, 22.5, 42.5, 25.5, 2.2);
  brow(cr, 63, 22.5, 53.5, 25.5, 2.2);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 31.5, 37, 3.2, 1.8); }, kCheek, 0);
  flat(cr, [](cairo_t* c) { art::ellipse(c, 64.5, 37, 3.2, 1.8); }, kCheek, 0);
  const double open = 2.5 + 1.5 * (0.5 + 0.5 * std::sin(t * 2));
  const PathFn mouth = [&](cairo_t* c) {
    cairo_move_to(c, 41.5, 39);
    cairo_curve_to(c, 44, 39 + open * 1.8, 52, 39 + open * 1.8, 54.5, 39);
    cairo_curve_to(c, 50, 40.5, 46, 40.5, 41.5, 39);
    cairo_close_path(c);
  };
  flat(cr, mouth, 0x4a2456, 1.4);
  flat(cr, [](cairo_t* c) { cairo_rectangle(c, 44, 39.4, 2.4, 1.8); }, kWhite, 0);
  flat(cr, [](cairo_t* c) { cairo_rectangle(c, 49.6, 39.4, 2.4, 1.8); }, kWhite, 0);
  // Crackles dancing around the edge, a different place every frame.
  const double a = t * 2 + 0.7;
  sparkle(cr, 48 + 42 * std::cos(a), 30 + 22 * std::sin(a), 3.4, kZap);
  sparkle(cr, 48 + 40 * std::cos(a + 2.6), 30 + 24 * std::sin(a + 2.6), 2.6, kWhite);
}

// A ball of light with four crackling arms that turn a fifth of a quarter
// turn per frame, so the five frames loop.
void bolt(cairo_t* cr, int frame) {
  const double cx = kBolt / 2.0;
  const double cy = kBolt / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 15.5);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.22, 1.0, 0.97, 0.6, 1.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1.0, 0.78, 0.2, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 0.75, 0.45, 0.75, 1.0, 0.22);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 0.3, 0.5, 1.0, 0.0);
  cairo_set_source(cr, glow);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 15.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  const double spin = frame * (M_PI / 2) / kBoltFrames;
  for (int arm = 0; arm < 4; ++arm) {
    const double a = spin + arm * M_PI / 2;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const double wobble = (arm % 2 == 0 ? 1.0 : -1.0) * (frame % 2 == 0 ? 1.6 : -1.6);
    auto at = [&](double along, double side) {
      return std::array<double, 2>{cx + ca * along - sa * side, cy + sa * along + ca * side};
    };
    const std::array<std::array<double, 2>, 4> pts{at(4, 0), at(7.5, wobble), at(10.5, -wobble),
                                                   at(14, 0.5 * wobble)};
    for (const auto& [width, alpha] : std::array<std::array<double, 2>, 2>{{{2.6, 0.5}, {1.1, 1.0}}}) {
      cairo_new_path(cr);
      cairo_move_to(cr, pts[0][0], pts[0][1]);
      for (size_t i = 1; i < pts.size(); ++i) {
        cairo_line_to(cr, pts[i][0], pts[i][1]);
      }
      art::set_rgb(cr, alpha < 1.0 ? 0x7fd8ff : 0xfffbe0, alpha);
      cairo_set_line_width(cr, width);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {{"enemy8.png", kBodyW * kBodyFrames + kBolt * kBoltFrames, kBodyH, [](cairo_t* cr) {
             for (int f = 0; f < kBodyFrames; ++f) {
               in_cell(cr, kBodyW * f, 0, kBodyW, kBodyH, [f](cairo_t* c) { cloud(c, f); });
             }
             for (int m = 0; m < kBoltFrames; ++m) {
               in_cell(cr, kBodyW * kBodyFrames + kBolt * m, 0, kBolt, kBolt,
                       [m](cairo_t* c) { bolt(c, m); });
             }
           }}};
}
