// Painters for the hero's cells: the three looks of the body and the two
// status layers that are drawn over it. Each paints one 32x64 cell with its
// top-left corner at the origin.
#pragma once

#include <cairo.h>

#include "hero_pose.h"

namespace sprites {

enum class HeroLook { plain, fire, suit };

void paint_hero(cairo_t* cr, const HeroPose& pose, HeroLook look);

// Caught in a rope net (the player cannot move while it shows).
void paint_trapped_layer(cairo_t* cr, const HeroPose& pose);

// Cursed: sticky violet goo on the boots and a gloomy swirl around the body.
void paint_slowed_layer(cairo_t* cr, const HeroPose& pose);

}  // namespace sprites
