// Shared look of the game's small sprites: the ink colour, two-tone shading
// and a few shapes (stars, hearts, sparkles, flames) that several sheets use.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace sprites {

// The dark violet ink every sprite is outlined with.
inline constexpr uint32_t kInk = 0x2b2038;

struct Pt {
  double x;
  double y;
};

// Builds a path on the context (without filling or stroking it).
using PathFn = std::function<void(cairo_t*)>;

// Two-tone fill: the whole shape in `shadow`, then the shape shifted by
// (dx, dy) and clipped to itself in `base`, which leaves a crescent of shadow
// on the side away from the light; finally an ink outline of `ink_width`
// (no outline when it is 0).
void shaded(cairo_t* cr, const PathFn& path, uint32_t base, uint32_t shadow, double dx, double dy,
            double ink_width);

// Fills the path clipped to `clip` with a colour (used for highlights and
// patterns that must stay inside a shape).
void fill_inside(cairo_t* cr, const PathFn& clip, const PathFn& path, uint32_t rgb,
                 double alpha = 1.0);

// A limb or rope: the polyline stroked with round ends, first in ink at
// width + 2 * ink_width, then in the colour at `width`.
void limb(cairo_t* cr, const std::vector<Pt>& points, double width, uint32_t rgb,
          double ink_width);

// A five-pointed star with softly rounded points.
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, double turn);

// A heart whose bounding box is centred on (cx, cy), `w` wide.
void heart_path(cairo_t* cr, double cx, double cy, double w);

// A four-pointed twinkle (no outline), e.g. for shine on pickups.
void sparkle(cairo_t* cr, double cx, double cy, double r, uint32_t rgb, double alpha = 1.0);

// A flame tongue standing on (cx, base_y), `w` wide and `h` tall, its tip
// leaning by `lean` pixels.
void flame_path(cairo_t* cr, double cx, double base_y, double w, double h, double lean);

// Linear interpolation between two colours (t = 0 gives a).
uint32_t mix(uint32_t a, uint32_t b, double t);

}  // namespace sprites
