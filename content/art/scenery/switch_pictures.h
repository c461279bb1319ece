// Pictures of the count switches, timed blocks and the star switch. The game
// draws them from countblock.png and starswitch.png; the tile sheet carries
// copies in the cells of codes 112..118 so that map editors show them too.
#pragma once

#include <cairo.h>

namespace scenery {

inline constexpr int kCountGroups = 3;
inline constexpr int kMaxCountdownSeconds = 31;

void paint_count_switch(cairo_t* cr, int group, bool running);
void paint_timed_block_outline(cairo_t* cr, int group);
void paint_timed_block(cairo_t* cr, int group, int seconds_left);
void paint_star_switch(cairo_t* cr, bool running);

}  // namespace scenery
