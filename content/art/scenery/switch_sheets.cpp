// countblock.png: one row per countdown group: idle switch, running switch,
// idle timed block (an outline), then the running timed block showing 1..31.
// starswitch.png: the star switch idle and running.
#include "canvas.h"
#include "style.h"
#include "switch_pictures.h"

std::vector<art::Sheet> art::sheets() {
  using namespace scenery;
  return {
      {"countblock.png", 96 + 32 * kMaxCountdownSeconds, 32 * kCountGroups,
       [](cairo_t* cr) {
         for (int g = 0; g < kCountGroups; ++g) {
           const double y = 32.0 * g;
           in_box(cr, 0, y, 32, 32, [g](cairo_t* c) { paint_count_switch(c, g, false); });
           in_box(cr, 32, y, 32, 32, [g](cairo_t* c) { paint_count_switch(c, g, true); });
           in_box(cr, 64, y, 32, 32, [g](cairo_t* c) { paint_timed_block_outline(c, g); });
           for (int n = 1; n <= kMaxCountdownSeconds; ++n) {
             in_box(cr, 96 + 32.0 * (n - 1), y, 32, 32,
                    [g, n](cairo_t* c) { paint_timed_block(c, g, n); });
           }
         }
       }},
      {"starswitch.png", 64, 32,
       [](cairo_t* cr) {
         in_box(cr, 0, 0, 32, 32, [](cairo_t* c) { paint_star_switch(c, false); });
         in_box(cr, 32, 0, 32, 32, [](cairo_t* c) { paint_star_switch(c, true); });
       }},
  };
}
