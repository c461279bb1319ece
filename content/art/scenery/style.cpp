/*
 * Draws the common building blocks of the scenery pictures on a cairo context: outlined shapes,
 * shaded boxes, star and curve paths, clipped cells and gradient lettering. The path helpers add
 * to the current path and the fill and stroke helpers use it up, so a caller builds a shape first
 * and paints it second. Colour, line width, caps and joins set by stroke_outline stay on the
 * context, while in_box and lettering restore what they change. Text is measured and drawn by code
 * point with the same advances, which keeps it centred.
 */
#include "style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scenery {

// Blends each 8-bit channel by itself and rounds: 0x00 and 0xff at t = 0.5 give 127.5, then 0x80.
// Keep t within 0..1, because a channel outside 0..255 would spill into its neighbour's bits.
uint32_t mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int shift) {
    const double va = (a >> shift) & 0xFF;
    const double vb = (b >> shift) & 0xFF;
    return static_cast<uint32_t>(std::lround(va + (vb - va) * t)) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

void stroke_outline(cairo_t* cr, double width) {
  art::set_rgb(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void fill_outlined(cairo_t* cr, uint32_t fill, double width) {
  art::set_rgb(cr, fill);
  cairo_fill_preserve(cr);
  stroke_outline(cr, width);
}

void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb, double alpha) {
  cairo_rectangle(cr, x, y, w, h);
  art::set_rgb(cr, rgb, alpha);
  cairo_fill(cr);
}

void shaded_box(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t base,
                uint32_t light, uint32_t dark, double band, double outline) {
  cairo_save(cr);
  if (radius > 0) {
    art::rounded_rect(cr, x, y, w, h, radius);
  } else {
    cairo_rectangle(cr, x, y, w, h);
  }
  // Keeps the path for the next fill. The dark colour covers the whole shape and stays visible
  // just where the base, smaller by band, does not reach.
  cairo_clip_preserve(cr);
  art::set_rgb(cr, dark);
  cairo_fill(cr);
  // The lit face: everything but the bottom and right bands.
  art::set_rgb(cr, base);
  cairo_rectangle(cr, x, y, w - band, h - band);
  cairo_fill(cr);
  art::set_rgb(cr, light);
  cairo_rectangle(cr, x, y, w - band, band);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, band, h - band);
  cairo_fill(cr);
  cairo_restore(cr);
  if (outline > 0) {
    // Insetting by half the line width puts the stroke's outer edge on the box edge: an outline of
    // 2 on a 32 px box follows 1..31 and inks 0..2 on the left. The corner radius shrinks by the
    // same amount, down to 0 at the least.
    const double o = outline / 2;
    if (radius > 0) {
      art::rounded_rect(cr, x + o, y + o, w - outline, h - outline, std::max(0.0, radius - o));
    } else {
      cairo_rectangle(cr, x + o, y + o, w - outline, h - outline);
    }
    stroke_outline(cr, outline);
  }
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
               double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // The quarter turn back makes the first tip point up. Five tips give ten corners, 36 degrees
    // apart.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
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

void quad_to(cairo_t* cr, double cx, double cy, double x, double y) {
  double x0 = 0, y0 = 0;
  cairo_get_current_point(cr, &x0, &y0);
  // Each cubic control point lies two thirds of the way from an end to the quadratic one: (0,0) to
  // (6,0) with control (3,3) gives (2,2) and (4,2). The path needs a current point first.
  cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                 y + 2.0 / 3 * (cy - y), x, y);
}

void in_box(cairo_t* cr, double x, double y, double w, double h,
            const std::function<void(cairo_t*)>& paint) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_new_path(cr);
  paint(cr);
  cairo_restore(cr);
}

namespace {

// Splits UTF-8 text into one string per code point.
std::vector<std::string> code_points(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = 1;
    // The lead byte tells the length. A stray continuation byte counts as one, and substr shortens
    // a sequence that the text's end cuts off.
    if (c >= 0xF0) {
      n = 4;
    } else if (c >= 0xE0) {
      n = 3;
    } else if (c >= 0xC0) {
      n = 2;
    }
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void select_face(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "IPAexGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Adds the glyph outlines of `text` to the path, starting at (x, baseline).
void text_outline_path(cairo_t* cr, const std::string& text, double x, double baseline,
                       double spacing) {
  for (const std::string& ch : code_points(text)) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, ch.c_str(), &ext);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, ch.c_str());
    x += ext.x_advance + spacing;
  }
}

}  // namespace

double text_width(cairo_t* cr, const std::string& text, double size, double spacing) {
  cairo_save(cr);
  select_face(cr, size);
  double w = 0;
  const auto cps = code_points(text);
  for (const std::string& ch : cps) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, ch.c_str(), &ext);
    w += ext.x_advance;
  }
  if (!cps.empty()) {
    // Spacing goes between glyphs, not after the last. The check above keeps the unsigned size() -
    // 1 from wrapping on empty text.
    w += spacing * static_cast<double>(cps.size() - 1);
  }
  cairo_restore(cr);
  return w;
}

void lettering(cairo_t* cr, const std::string& text, double cx, double baseline,
               const Lettering& style) {
  const double w = text_width(cr, text, style.size, style.letter_spacing);
  const double x = cx - w / 2;
  cairo_save(cr);
  select_face(cr, style.size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (style.shadow_dy != 0) {
    cairo_new_path(cr);
    text_outline_path(cr, text, x, baseline + style.shadow_dy, style.letter_spacing);
    art::set_rgb(cr, style.outline, 0.45);
    cairo_set_line_width(cr, style.outline_width);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  text_outline_path(cr, text, x, baseline, style.letter_spacing);
  art::set_rgb(cr, style.outline);
  cairo_set_line_width(cr, style.outline_width);
  // The stroke straddles the glyph edge and the body is painted over its inner half, so a width of
  // 10 shows as about 5 px outside. The path is kept for the layers on top.
  cairo_stroke_preserve(cr);
  const double top = baseline - style.size * 0.88;
  if (style.embolden > 0) {
    cairo_set_line_width(cr, style.embolden);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, baseline);
    for (auto [at, c] : {std::pair{0.0, style.top}, std::pair{1.0, style.bottom}}) {
      cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 0xFF) / 255.0,
                                       ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    }
    cairo_set_source(cr, p);
    cairo_stroke_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up just the local one.
    cairo_pattern_destroy(p);
  }
  art::fill_vertical_gradient(cr, top, baseline, style.top, style.bottom, true);
  if (style.rim_alpha > 0) {
    art::set_rgb(cr, style.rim, style.rim_alpha);
    cairo_set_line_width(cr, std::max(1.0, style.size / 40));
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace scenery
