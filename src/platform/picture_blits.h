// Draws one 32-bit ARGB picture over another, pixel for pixel, without
// scaling: the copies that make up most of a frame drawn in software.
//
// The arithmetic is that of SDL's software renderer on x86-64 for the same
// copies, so a frame drawn here is the same picture, bit for bit, as one SDL
// draws; only faster, several pixels at a time:
// - blend_over: a picture with its own transparency (blend mode "blend", no
//   colour or alpha modulation). A pixel of alpha 0 leaves the target as it
//   is; one of alpha 255 replaces it; any other is c = (s * a >> 8) + (d * (255 - a) >> 8), the alpha channel
//   (255 * a >> 8) + (d * (255 - a) >> 8).
// - blend_over_faded: the same picture made fainter by an opacity m
//   (0..254): a' = a * m / 255, the colour premultiplied by it
//   (s * a' / 255), then c = s' + (255 - a') * d / 255, alpha a' + (255 - a') * d / 255.
//
// Pitches are in bytes; the rectangles are already clipped to both pictures.
#pragma once

#include <cstdint>

namespace petrica {

void blend_over(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch, int w, int h);
void blend_over_faded(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch, int w, int h,
                      int opacity);

}  // namespace petrica
