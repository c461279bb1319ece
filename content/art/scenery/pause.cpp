// pause.png: drawn over the frozen scene while paused. The game writes the
// stage label at y 240, the stage title at y 288 and the way back to the
// title at y 360, all in white, so a dark panel sits behind y 224..400.
#include <cmath>

#include "overlays.h"
#include "style.h"

namespace {

using namespace scenery;

void paint(cairo_t* cr) {
  veil(cr, 0x10183a, 0.45);
  text_panel(cr, 30, 222, 580, 180, 0x121a3e, 0.7, 0x7ab8ff);
  // Pause sign beside the lettering.
  art::rounded_rect(cr, 122, 100, 60, 60, 14);
  art::set_rgb(cr, 0x4fb6ff);
  cairo_fill_preserve(cr);
  stroke_outline(cr, 4);
  for (double x : {138.0, 156.0}) {
    art::rounded_rect(cr, x, 114, 10, 32, 3);
    art::set_rgb(cr, kWhite);
    cairo_fill_preserve(cr);
    stroke_outline(cr, 2);
  }
  Lettering style;
  style.size = 80;
  style.top = 0xffffff;
  style.bottom = 0x9fd8ff;
  style.outline_width = 10;
  style.shadow_dy = 5;
  style.letter_spacing = 4;
  lettering(cr, "PAUSE", 352, 160, style);
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"pause.png", 640, 480, paint}}; }
