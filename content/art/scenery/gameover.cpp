// gameover.png: faded in over the scene when the hit points run out. The
// game writes the continue question at y 288 and the choices with their
// markers between y 328 and 410, so that area gets a calm dark panel.
#include "overlays.h"
#include "style.h"

namespace {

using namespace scenery;

void paint(cairo_t* cr) {
  veil(cr, 0x140c2a, 0.5);
  text_panel(cr, 110, 272, 420, 150, 0x1c1238, 0.75, 0x8a7ac8);
  // A cracked heart above the lettering.
  cairo_save(cr);
  cairo_translate(cr, 320, 66);
  cairo_move_to(cr, 0, 26);
  cairo_curve_to(cr, -30, 6, -30, -22, -14, -22);
  cairo_curve_to(cr, -6, -22, -2, -16, 0, -10);
  cairo_curve_to(cr, 2, -16, 6, -22, 14, -22);
  cairo_curve_to(cr, 30, -22, 30, 6, 0, 26);
  cairo_close_path(cr);
  art::set_rgb(cr, 0xff7aa8);
  cairo_fill_preserve(cr);
  stroke_outline(cr, 3.5);
  cairo_move_to(cr, 0, -10);
  cairo_line_to(cr, -6, 0);
  cairo_line_to(cr, 4, 6);
  cairo_line_to(cr, -2, 16);
  cairo_line_to(cr, 0, 26);
  stroke_outline(cr, 3);
  art::ellipse(cr, -13, -10, 5, 3.5);
  art::set_rgb(cr, kWhite, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
  Lettering style;
  style.size = 84;
  style.top = 0xd8d0ff;
  style.bottom = 0x7a6ad8;
  style.outline_width = 11;
  style.shadow_dy = 6;
  style.letter_spacing = 3;
  lettering(cr, "GAME OVER", 320, 200, style);
}

}  // namespace

std::vector<art::Sheet> art::sheets() { return {{"gameover.png", 640, 480, paint}}; }
