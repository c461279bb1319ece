// Shared pieces of the full-screen pictures shown over the running game
// (results, game over, pause) and the title logo.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "canvas.h"

namespace scenery {

// A translucent veil over the whole screen, optionally stronger in a band.
void veil(cairo_t* cr, uint32_t colour, double alpha);

// A rounded translucent panel that keeps the game's own white text legible.
void text_panel(cairo_t* cr, double x, double y, double w, double h, uint32_t fill, double alpha,
                uint32_t rim);

// Confetti and little stars scattered in a rectangle, avoiding nothing.
void confetti(cairo_t* cr, art::Rng& rng, int count, double x, double y, double w, double h);

// A burst of rays around (cx, cy), fading outward.
void burst(cairo_t* cr, double cx, double cy, double radius, int rays, uint32_t colour,
           double alpha);

}  // namespace scenery
