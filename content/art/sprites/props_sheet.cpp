// Stage props: the small and large lifts (lift.png 96x24, lift2.png 160x24,
// the rider stands on the top edge), the goal flag (goalflag.png 128x320,
// standing on the bottom edge of the picture) and the thrown hammer
// (hammer.png 32x32, balanced about its centre because it spins there).
#include <cmath>

#include "canvas.h"
#include "sprite_style.h"

namespace {

using sprites::kInk;
using sprites::mix;
using sprites::PathFn;
using sprites::shaded;

constexpr int kLiftHeight = 24;

void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

struct LiftColours {
  uint32_t deck, deck_shade, deck_light;
  uint32_t truss, truss_shade;
};

// A riveted deck on a little truss girder.
void paint_lift(cairo_t* cr, double w, const LiftColours& c) {
  const double ink = 1.4;
  // Truss: bottom chord and zigzag braces, hung under the deck.
  const double top = 11.0;
  const double bottom = 20.5;
  const double left = 7.0;
  const double right = w - 7.0;
  const int bays = static_cast<int>(std::lround((right - left) / 11.0));
  const double bay = (right - left) / bays;
  std::vector<sprites::Pt> zig;
  for (int i = 0; i <= bays; ++i) {
    zig.push_back({left + i * bay, i % 2 ? bottom : top});
  }
  sprites::limb(cr, zig, 2.2, c.truss, 1.0);
  shaded(cr, [=](cairo_t* k) { art::rounded_rect(k, left - 2.5, bottom - 1.5, right - left + 5, 3.8, 1.9); },
         c.truss, c.truss_shade, -0.6, -0.8, ink);
  // Deck.
  const PathFn deck = [w](cairo_t* k) { art::rounded_rect(k, 1.0, 1.0, w - 2.0, 11.5, 3.5); };
  shaded(cr, deck, c.deck, c.deck_shade, 0, -2.2, 0);
  sprites::fill_inside(cr, deck, [w](cairo_t* k) { cairo_rectangle(k, 0, 1.0, w, 2.4); },
                       c.deck_light);
  // Panel seams and rivets.
  for (double x = 16; x < w - 8; x += 16) {
    sprites::fill_inside(cr, deck, [x](cairo_t* k) { cairo_rectangle(k, x - 0.5, 3.4, 1.0, 9.1); },
                         c.deck_shade);
  }
  for (double x = 8; x < w; x += 16) {
    circle(cr, x, 7.6, 1.3);
    art::set_rgb(cr, kInk);
    cairo_fill(cr);
    circle(cr, x - 0.35, 7.25, 0.5);
    art::set_rgb(cr, c.deck_light);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  deck(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, ink);
  cairo_stroke(cr);
}

// The goal: a white pole with a golden knob and a red pennant with a star,
// on a small stone plinth. The picture's bottom edge is the ground.
void paint_goal_flag(cairo_t* cr) {
  const double pole_x = 20.0;
  const double knob_y = 9.0;
  const double ground = 320.0;
  // Waving cloth: top and bottom edges follow the same gentle wave.
  const double x0 = pole_x + 2.0;
  const double x1 = 122.0;
  const double top = 18.0;
  const double height = 64.0;
  const auto wave = [&](double x) { return 4.0 * std::sin((x - x0) / (x1 - x0) * 2.6 * M_PI); };
  const PathFn cloth = [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, x0, top);
    for (double x = x0; x <= x1; x += 2) cairo_line_to(k, x, top + wave(x) * ((x - x0) / (x1 - x0)));
    // A swallow-tail end.
    const double end_dy = wave(x1);
    cairo_line_to(k, x1 - 12, top + height / 2 + end_dy);
    cairo_line_to(k, x1, top + height + end_dy);
    for (double x = x1; x >= x0; x -= 2) {
      cairo_line_to(k, x, top + height + wave(x) * ((x - x0) / (x1 - x0)));
    }
    cairo_close_path(k);
  };
  // Folds: the cloth darkens where the wave turns away and brightens where
  // it faces the light.
  cairo_pattern_t* folds = cairo_pattern_create_linear(x0, 0, x1, 0);
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const double slope = std::cos(t * 2.6 * M_PI);
    const uint32_t c = slope < 0 ? mix(0xe8413c, 0xa8243a, -slope * 0.8)
                                 : mix(0xe8413c, 0xff7a6a, slope * 0.6);
    cairo_pattern_add_color_stop_rgb(folds, t, ((c >> 16) & 0xFF) / 255.0,
                                     ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  }
  cairo_new_path(cr);
  cloth(cr);
  cairo_set_source(cr, folds);
  cairo_fill(cr);
  cairo_pattern_destroy(folds);
  // A shadow along the lower hem.
  sprites::fill_inside(cr, cloth, [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, x0, top + height - 5);
    for (double x = x0; x <= x1; x += 2) {
      cairo_line_to(k, x, top + height - 5 + wave(x) * ((x - x0) / (x1 - x0)));
    }
    cairo_line_to(k, x1, 200);
    cairo_line_to(k, x0, 200);
    cairo_close_path(k);
  }, 0x8a1d33, 0.35);
  // A yellow band along the pole side and the star emblem.
  sprites::fill_inside(cr, cloth, [&](cairo_t* k) { cairo_rectangle(k, x0, 0, 7, 200); }, 0xffd23f);
  const double sx = 62.0;
  const double sy = top + height / 2 + wave(sx) * ((sx - x0) / (x1 - x0));
  shaded(cr, [&](cairo_t* k) { circle(k, sx, sy, 17.0); }, 0xffffff, 0xe2d9f0, -1.5, -1.5, 1.6);
  shaded(cr, [&](cairo_t* k) { sprites::star_path(k, sx, sy + 1.0, 13.0, 6.0, 0.12); }, 0xffd93d,
         0xf09a1f, -1.6, -1.6, 1.6);
  cairo_new_path(cr);
  cloth(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Pole.
  shaded(cr, [&](cairo_t* k) { art::rounded_rect(k, pole_x - 3.0, knob_y, 6.0, ground - 14 - knob_y, 2.0); },
         0xf4f4fb, 0xb9b6d0, -2.0, 0, 1.8);
  // Ties holding the flag.
  for (const double y : {top + 4.0, top + height - 4.0}) {
    sprites::limb(cr, {{pole_x - 3.5, y}, {pole_x + 3.5, y}}, 2.2, 0xffd23f, 1.0);
  }
  // Golden knob.
  shaded(cr, [&](cairo_t* k) { circle(k, pole_x, knob_y, 6.5); }, 0xffd93d, 0xf09a1f, -1.6, -1.6,
         1.8);
  sprites::fill_inside(cr, [&](cairo_t* k) { circle(k, pole_x, knob_y, 6.5); },
                       [&](cairo_t* k) { art::ellipse(k, pole_x - 2.2, knob_y - 2.4, 1.8, 1.2); },
                       0xffffff);
  // Plinth.
  shaded(cr, [&](cairo_t* k) { art::rounded_rect(k, 3.0, ground - 16.0, 34.0, 15.0, 3.0); }, 0xb7b3c9,
         0x7f7a9a, -2.0, -2.0, 1.8);
  sprites::fill_inside(cr, [&](cairo_t* k) { art::rounded_rect(k, 3.0, ground - 16.0, 34.0, 15.0, 3.0); },
                       [&](cairo_t* k) { cairo_rectangle(k, 0, ground - 16, 40, 3.2); }, 0xe2e0ee);
  shaded(cr, [&](cairo_t* k) { art::rounded_rect(k, 8.0, ground - 22.0, 24.0, 7.5, 2.5); }, 0xffd93d,
         0xf09a1f, -1.4, -1.4, 1.6);
}

// Hammer in its own frame: handle along +u, head across it at the top end.
void paint_hammer(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, M_PI / 4);
  // Handle with a red grip wrap at the end.
  const PathFn handle = [](cairo_t* k) { art::rounded_rect(k, -5.0, -2.5, 18.0, 5.0, 2.4); };
  shaded(cr, handle, 0xd99a55, 0x9a5f2e, 0, -1.2, 1.3);
  sprites::fill_inside(cr, handle, [](cairo_t* k) { cairo_rectangle(k, 7.0, -3, 6.5, 6); },
                       0xe8413c);
  for (const double u : {8.6, 10.8}) {
    sprites::fill_inside(cr, handle, [u](cairo_t* k) { cairo_rectangle(k, u, -3, 0.8, 6); },
                         0xb02a3a);
  }
  cairo_new_path(cr);
  handle(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Steel head with bright striking faces.
  const PathFn head = [](cairo_t* k) { art::rounded_rect(k, -12.0, -9.0, 8.5, 18.0, 2.2); };
  shaded(cr, head, 0xc2cce0, 0x7d89a8, 1.6, 0, 1.4);
  sprites::fill_inside(cr, head, [](cairo_t* k) {
    cairo_rectangle(k, -13, -9.5, 12, 2.4);
    cairo_rectangle(k, -13, 7.1, 12, 2.4);
  }, 0xe9eef8);
  sprites::fill_inside(cr, head, [](cairo_t* k) { cairo_rectangle(k, -9.4, -6.0, 1.2, 12.0); },
                       0xffffff, 0.8);
  cairo_new_path(cr);
  head(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

constexpr LiftColours kSmallLift{0xff9a2a, 0xd9661f, 0xffd27a, 0x5f86e0, 0x3a58b0};
constexpr LiftColours kLargeLift{0x4fb0f0, 0x2b6fc2, 0xbfe6ff, 0xffc83a, 0xd98a1f};

}  // namespace

std::vector<art::Sheet> art::sheets() {
  return {
      {"lift.png", 96, kLiftHeight, [](cairo_t* cr) { paint_lift(cr, 96, kSmallLift); }},
      {"lift2.png", 160, kLiftHeight, [](cairo_t* cr) { paint_lift(cr, 160, kLargeLift); }},
      {"goalflag.png", 128, 320, paint_goal_flag},
      {"hammer.png", 32, 32, paint_hammer},
  };
}
