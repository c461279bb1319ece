// Shared look of the enemy and boss sheets: one ink colour for outlines, a
// soft two-tone shading with the light from the upper left, and the small
// drawing pieces (eyes, brows, sparkles, puffs) every creature reuses.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace enemy_style {

// The dark outline every shape of the game wears.
constexpr uint32_t kInk = 0x2b2038;
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kCream = 0xfff3dc;
constexpr uint32_t kCheek = 0xff8fb1;

// Builds a path on the context (without filling or stroking it).
using PathFn = std::function<void(cairo_t*)>;

// A two-tone shape: `base` on the lit part, `shade` along the lower-right rim
// (`depth` device pixels deep), then an ink outline `outline` px wide (0 for
// none). The shade stays lower-right whatever transform is in use, so
// mirrored and rotated pictures keep one light direction.
void shaded(cairo_t* cr, const PathFn& path, uint32_t base, uint32_t shade, double depth,
            double outline);

// The same without shading: a flat fill and an outline.
void flat(cairo_t* cr, const PathFn& path, uint32_t fill, double outline);

// Strokes the path in ink (or `colour`) with round joins and caps.
void ink_line(cairo_t* cr, const PathFn& path, double width, uint32_t colour = kInk);

// A soft white gloss spot.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

// A cartoon eye: white oval with an ink rim, a pupil moved by (look_x,
// look_y) in fractions of the free room, and a catch-light.
// A `lid` > 0 covers that fraction of the eye from the top with
// `lid_colour`, its edge sloping by `lid_tilt` (dy per dx): half-shut lids
// give the sly look of the game's enemies.
void eye(cairo_t* cr, double cx, double cy, double rx, double ry, double look_x, double look_y,
         double outline, uint32_t iris = kInk, double lid = 0, uint32_t lid_colour = 0,
         double lid_tilt = 0);

// A closed eye drawn as an arc: `smile` > 0 curves up (happy or asleep),
// < 0 curves down (squeezed in pain).
void closed_eye(cairo_t* cr, double cx, double cy, double r, double smile, double width);

// A squeezed ">" or "<" eye of a creature in pain; `dir` +1 points right.
void pained_eye(cairo_t* cr, double cx, double cy, double r, int dir, double width);

// An "x" eye of a creature knocked out.
void cross_eye(cairo_t* cr, double cx, double cy, double r, double width);

// An eyebrow from (x0, y0) to (x1, y1): tilting toward the nose makes a
// mischievous or angry face.
void brow(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

// A four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, uint32_t colour, double alpha = 1.0);

// A round puff of smoke or steam.
void puff(cairo_t* cr, double cx, double cy, double r, uint32_t fill, double outline);

// A small five-pointed star path centred at (cx, cy), tip up, turned by `turn` rad.
void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, double turn = 0);

// Runs `paint` with the origin moved to (x, y) and clipped to a w x h cell,
// so no picture leaks into its neighbour.
void in_cell(cairo_t* cr, double x, double y, double w, double h,
             const std::function<void(cairo_t*)>& paint);

// Runs `paint` mirrored left-right inside a cell `w` wide.
void mirrored(cairo_t* cr, double w, const std::function<void(cairo_t*)>& paint);

// Mixes two colours: t = 0 gives a, t = 1 gives b.
uint32_t mix(uint32_t a, uint32_t b, double t);

}  // namespace enemy_style
