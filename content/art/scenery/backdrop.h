// Helpers for the 640x480 background pictures: gradients, hill ridges,
// puffy clouds, star fields and light rays. Backgrounds sit behind the
// terrain, so they use softer colours and thinner, lighter outlines.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "canvas.h"

namespace scenery {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Fills the current path with a vertical gradient of several (offset, colour) stops.
void fill_gradient(cairo_t* cr, double y0, double y1,
                   std::initializer_list<std::pair<double, uint32_t>> stops);
// Fills the whole picture with such a gradient.
void sky(cairo_t* cr, std::initializer_list<std::pair<double, uint32_t>> stops);

// A ridge: everything below y(x) = base + the sum of the given sine waves
// (amplitude, wavelength, phase) is filled; the ridge line gets an outline.
struct Wave {
  double amplitude, wavelength, phase;
};
void ridge_path(cairo_t* cr, double base, std::initializer_list<Wave> waves, double bottom = 480);
double ridge_y(double x, double base, std::initializer_list<Wave> waves);
void ridge(cairo_t* cr, double base, std::initializer_list<Wave> waves, uint32_t fill,
           uint32_t line, double line_width = 2, double bottom = 480);

// A puffy cloud centred at (x, y), `w` wide; flat-ish bottom, shaded underside.
void puffy_cloud(cairo_t* cr, double x, double y, double w, uint32_t fill, uint32_t shade,
                 uint32_t line, double line_alpha = 0.5, double alpha = 1.0);

// Scattered small stars: dots and a few four-point sparkles in the rectangle.
void star_field(cairo_t* cr, art::Rng& rng, int count, double x, double y, double w, double h,
                uint32_t colour, double max_size = 2.0);

// Soft diagonal light beams from above.
void light_rays(cairo_t* cr, double x_top, double spread, int count, double length,
                uint32_t colour, double alpha);

// Draws `paint(dy)` at dy = -480, 0 and 480 so that shapes crossing the top
// or bottom edge continue on the other side (for pictures stacked vertically).
void wrap_vertically(const std::function<void(double)>& paint);

}  // namespace scenery
