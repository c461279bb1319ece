// Painting kit for the game's pictures. Each art program in content/art/
// defines sheets(); art_main.cpp paints every sheet it lists into a PNG file.
// Painting must be deterministic: no clocks and no unseeded randomness.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Sheet {
  std::string file;  // file name under Data/texture/
  int width;
  int height;
  std::function<void(cairo_t*)> paint;  // paints onto a transparent surface
};

// Defined once by every art program.
std::vector<Sheet> sheets();

// Colours as 0xRRGGBB with an optional alpha 0..1.
void set_rgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0);

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path with a vertical gradient from top to bottom colour.
void fill_vertical_gradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom,
                            bool preserve = false);

// Fills the current path, then strokes it with an outline of the given width.
void fill_and_outline(cairo_t* cr, uint32_t fill, uint32_t outline, double width);

// A small deterministic random generator for textures (grass, stars, noise).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next();
  double uniform(double lo, double hi);  // [lo, hi)
  int below(int n);                      // 0..n-1

 private:
  uint32_t state_;
};

}  // namespace art
