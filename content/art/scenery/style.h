// Shared palette and drawing helpers of the scenery pictures (terrain tiles,
// switch blocks, backgrounds, overlays and gauges), so that every sheet keeps
// one look: bright flat colours, soft two-tone shading, dark plum outlines.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "canvas.h"

namespace scenery {

// The palette. Outlines are a dark plum rather than black: softer next to the
// saturated fills, still dark enough to separate things on any background.
inline constexpr uint32_t kOutline = 0x2b2038;
inline constexpr uint32_t kWhite = 0xffffff;
inline constexpr uint32_t kGrass = 0x5fd35a, kGrassLight = 0x9bf27e, kGrassDark = 0x37a047;
inline constexpr uint32_t kEarth = 0xc98a4b, kEarthLight = 0xe2aa6c, kEarthDark = 0x9a5f32;
inline constexpr uint32_t kSand = 0xf6d88f, kSandLight = 0xfdedc0, kSandDark = 0xd9ad5c;
inline constexpr uint32_t kSea = 0x3fa9f5, kSeaLight = 0x8fd6ff, kSeaDark = 0x1f6fc9;
inline constexpr uint32_t kCloud = 0xffffff, kCloudShade = 0xcfe0ff, kCloudDark = 0x9fb8e8;
inline constexpr uint32_t kGold = 0xffcc33, kGoldLight = 0xfff0a0, kGoldDark = 0xd98f1c;
inline constexpr uint32_t kGhost = 0x6b5b95, kGhostLight = 0x9484c4, kGhostDark = 0x45396b;
inline constexpr uint32_t kGhostGlow = 0x8ff5cf;
inline constexpr uint32_t kBasalt = 0x5a4048, kBasaltLight = 0x7d5c62, kBasaltDark = 0x3a2830;
inline constexpr uint32_t kLava = 0xff6a2b, kLavaLight = 0xffc23f, kLavaDark = 0xd23a1e;
inline constexpr uint32_t kMetal = 0x9fb3c8, kMetalLight = 0xdce8f4, kMetalDark = 0x66798f;
inline constexpr uint32_t kCyan = 0x4ff0ff;
inline constexpr uint32_t kPoison = 0x9b4fd1, kPoisonLight = 0xd08cf5, kPoisonDark = 0x672c9e;
inline constexpr uint32_t kRed = 0xff5a5a, kRedDark = 0xc8323f;
inline constexpr uint32_t kBlue = 0x4a8cff, kBlueDark = 0x2a57c8;
inline constexpr uint32_t kYellow = 0xffdd44, kOrange = 0xff9a3c, kPink = 0xff8fc8;
inline constexpr uint32_t kStone = 0xa7a3b8, kStoneLight = 0xcfcbe0, kStoneDark = 0x75718a;
inline constexpr uint32_t kWood = 0xb8733a, kWoodLight = 0xd99a5a, kWoodDark = 0x844a22;

// Mixes two colours: t = 0 gives a, t = 1 gives b.
uint32_t mix(uint32_t a, uint32_t b, double t);

// Strokes the current path with the outline colour.
void stroke_outline(cairo_t* cr, double width = 1.5);
// Fills the current path with a colour and strokes it with the outline.
void fill_outlined(cairo_t* cr, uint32_t fill, double width = 1.5);
// A filled rectangle without outline.
void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb, double alpha = 1.0);

// Two-tone shaded box: base fill, a light band along the top and left, a dark
// band along the bottom and right, then the outline.
void shaded_box(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t base,
                uint32_t light, uint32_t dark, double band = 3.0, double outline = 1.5);

// A star path with `points` tips around (cx, cy).
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
               double rotation = 0.0);

// A quadratic Bezier segment from the current point (cairo only has cubic ones).
void quad_to(cairo_t* cr, double cx, double cy, double x, double y);

// Runs `paint` with the origin moved to (x, y) and drawing clipped to w x h.
void in_box(cairo_t* cr, double x, double y, double w, double h,
            const std::function<void(cairo_t*)>& paint);

// Display lettering with the IPAex Gothic face: a wide dark outline, a
// coloured body with a vertical gradient and a thin light rim, centred on cx
// with its baseline at `baseline`. Returns the text's advance width.
struct Lettering {
  double size = 64;
  uint32_t top = kYellow;
  uint32_t bottom = kOrange;
  uint32_t outline = kOutline;
  double outline_width = 8;
  uint32_t rim = kWhite;  // thin inner stroke
  double rim_alpha = 0.0;
  double shadow_dy = 4;  // drop shadow offset, 0 for none
  double letter_spacing = 0;
  double embolden = 0;  // extra stroke width that thickens the thin glyphs
};
double text_width(cairo_t* cr, const std::string& text, double size, double spacing = 0);
void lettering(cairo_t* cr, const std::string& text, double cx, double baseline,
               const Lettering& style);

}  // namespace scenery
