/*
 * Paints the shared parts of creature pictures on a cairo context, from shaded bodies to eyes and
 * glints. Shapes arrive as callbacks that only build a path. cairo drops the path after a fill,
 * clip or stroke, so shaded, flat and eye run a callback again for the next step, and it must
 * build the same path each time. Outlines go through ink_line, which leaves its colour and line
 * settings on the context, so callers set their own afterwards.
 */
#include "style.h"

#include <cmath>

#include "canvas.h"

namespace enemy_style {

namespace {

void set_line(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

}  // namespace

void shaded(cairo_t* cr, const PathFn& path, uint32_t base, uint32_t shade, double depth,
            double outline) {
  // The clip holds the unshifted shape, so the shifted fill below can't spill past it and bares
  // the shade only at the lower right.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  art::set_rgb(cr, shade);
  cairo_paint(cr);
  // The lit part is the same shape moved up-left in screen terms.
  double dx = -depth * 0.6;
  double dy = -depth;
  // Turns the shift from device pixels into the current user space. At depth 2.4 it is (-1.44,
  // -2.4) on screen; under a mirror the user dx becomes +1.44, which still moves the light left.
  cairo_device_to_user_distance(cr, &dx, &dy);
  cairo_translate(cr, dx, dy);
  cairo_new_path(cr);
  path(cr);
  art::set_rgb(cr, base);
  cairo_fill(cr);
  cairo_restore(cr);
  // Stroked after the restore, so neither the clip nor the shift applies and the full line width
  // shows.
  if (outline > 0) {
    ink_line(cr, path, outline);
  }
}

void flat(cairo_t* cr, const PathFn& path, uint32_t fill, double outline) {
  cairo_new_path(cr);
  path(cr);
  art::set_rgb(cr, fill);
  cairo_fill(cr);
  if (outline > 0) {
    ink_line(cr, path, outline);
  }
}

void ink_line(cairo_t* cr, const PathFn& path, double width, uint32_t colour) {
  cairo_new_path(cr);
  path(cr);
  art::set_rgb(cr, colour);
  set_line(cr, width);
  cairo_stroke(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_new_path(cr);
  art::ellipse(cr, cx, cy, rx, ry);
  art::set_rgb(cr, kWhite, alpha);
  cairo_fill(cr);
}

void eye(cairo_t* cr, double cx, double cy, double rx, double ry, double look_x, double look_y,
         double outline, uint32_t iris, double lid, uint32_t lid_colour, double lid_tilt) {
  flat(cr, [&](cairo_t* c) { art::ellipse(c, cx, cy, rx, ry); }, kWhite, outline);
  // The pupil's room is what its radius leaves free. With rx = 2.5 and look_x = -0.7, pr is 1.6,
  // the room 0.9 and the shift -0.7 * 0.9 * 0.85 = -0.54.
  const double pr = rx * 0.64;
  const double pry = ry * 0.66;
  const double px = cx + look_x * (rx - pr) * 0.85;
  const double py = cy + look_y * (ry - pry) * 0.85;
  // A diagonal look can push the pupil over the rim of the oval, so it is clipped to the white.
  cairo_save(cr);
  cairo_new_path(cr);
  art::ellipse(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  cairo_new_path(cr);
  art::ellipse(cr, px, py, pr, pry);
  art::set_rgb(cr, iris);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  art::ellipse(cr, px - pr * 0.3, py - pry * 0.38, pr * 0.34, pry * 0.3);
  art::set_rgb(cr, kWhite);
  cairo_fill(cr);
  if (lid > 0) {
    // A lid of 0.5 puts the edge at cy, and 1 puts it at the bottom of the eye. The edge runs 1.5
    // rx to both sides, so its ends fall outside the clip.
    const double edge = cy - ry + 2 * ry * lid;
    const PathFn lid_edge = [&](cairo_t* c) {
      cairo_move_to(c, cx - rx * 1.5, edge - lid_tilt * rx * 1.5);
      cairo_line_to(c, cx + rx * 1.5, edge + lid_tilt * rx * 1.5);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    art::ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    cairo_new_path(cr);
    lid_edge(cr);
    cairo_line_to(cr, cx + rx * 1.5, cy - ry * 2);
    cairo_line_to(cr, cx - rx * 1.5, cy - ry * 2);
    cairo_close_path(cr);
    art::set_rgb(cr, lid_colour);
    cairo_fill(cr);
    ink_line(cr, lid_edge, outline);
    cairo_restore(cr);
    // The lid's fill covered the inner half of the rim, so the rim is inked again.
    if (outline > 0) {
      ink_line(cr, [&](cairo_t* c) { art::ellipse(c, cx, cy, rx, ry); }, outline);
    }
  }
}

void closed_eye(cairo_t* cr, double cx, double cy, double r, double smile, double width) {
  ink_line(cr,
           [&](cairo_t* c) {
             // y grows downward, so a positive smile hangs the middle below the corners: r = 4 and
             // smile = 0.5 lower it by 1.5.
             cairo_move_to(c, cx - r, cy);
             cairo_curve_to(c, cx - r * 0.4, cy + smile * r, cx + r * 0.4, cy + smile * r, cx + r,
                            cy);
           },
           width);
}

void pained_eye(cairo_t* cr, double cx, double cy, double r, int dir, double width) {
  ink_line(cr,
           [&](cairo_t* c) {
             cairo_move_to(c, cx - dir * r * 0.7, cy - r * 0.7);
             cairo_line_to(c, cx + dir * r * 0.7, cy);
             cairo_line_to(c, cx - dir * r * 0.7, cy + r * 0.7);
           },
           width);
}

void cross_eye(cairo_t* cr, double cx, double cy, double r, double width) {
  ink_line(cr,
           [&](cairo_t* c) {
             cairo_move_to(c, cx - r, cy - r);
             cairo_line_to(c, cx + r, cy + r);
             cairo_move_to(c, cx + r, cy - r);
             cairo_line_to(c, cx - r, cy + r);
           },
           width);
}

void brow(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  ink_line(cr,
           [&](cairo_t* c) {
             cairo_move_to(c, x0, y0);
             cairo_line_to(c, x1, y1);
           },
           width);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, uint32_t colour, double alpha) {
  cairo_new_path(cr);
  // Control points this close to the centre pull the sides inward between the four tips.
  const double w = r * 0.28;
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + r, cy);
  cairo_curve_to(cr, cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + r);
  cairo_curve_to(cr, cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - r, cy);
  cairo_curve_to(cr, cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - r);
  cairo_close_path(cr);
  art::set_rgb(cr, colour, alpha);
  cairo_fill(cr);
}

void puff(cairo_t* cr, double cx, double cy, double r, uint32_t fill, double outline) {
  shaded(cr, [&](cairo_t* c) { art::ellipse(c, cx, cy, r, r); }, fill, mix(fill, kInk, 0.2),
         r * 0.35, outline);
}

void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Corners come every 36 degrees, outer and inner in turn, and the path is left for the caller
    // to paint.
    const double a = -M_PI / 2 + turn + i * M_PI / 5;
    const double r = (i % 2 == 0) ? r_out : r_in;
    const double px = cx + r * std::cos(a);
    const double py = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

void in_cell(cairo_t* cr, double x, double y, double w, double h,
             const std::function<void(cairo_t*)>& paint) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_new_path(cr);
  paint(cr);
  cairo_restore(cr);
}

void mirrored(cairo_t* cr, double w, const std::function<void(cairo_t*)>& paint) {
  cairo_save(cr);
  // Together the two steps map x to w - x: in a cell 32 wide, 5 lands on 27.
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
  paint(cr);
  cairo_restore(cr);
}

uint32_t mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double ca = (a >> shift) & 0xFF;
    const double cb = (b >> shift) & 0xFF;
    // Each channel is mixed alone: white with kInk at 0.2 gives 0xd5d2d7. Keep t within 0 to 1,
    // since the mask wraps a channel that leaves its range instead of clamping it.
    const auto c = static_cast<uint32_t>(std::lround(ca + (cb - ca) * t));
    out |= (c & 0xFF) << shift;
  }
  return out;
}

}  // namespace enemy_style
