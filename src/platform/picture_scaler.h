// Scales the game's picture (32-bit pixels) into a rectangle of another
// picture, the window's own pixels, once a frame.
//
// Two ways, as the window asks for them:
// - whole-number steps (every pixel becomes a block of kx x ky pixels): when
//   the rectangle is a whole multiple of the picture; pixel-exact;
// - smooth (bilinear, 7-bit weights): any other size. Each output pixel lies
//   on the source grid with pixel centres aligned, like SDL's linear
//   stretch, and reads the two nearest columns and rows, so the picture is
//   the one SDL's renderer draws for the same sizes.
//
// All lookups are worked out once per size in prepare(); scale() then only
// reads tables, and allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace petrica {

class PictureScaler {
 public:
  // Tables for a src_w x src_h picture drawn into dst_w x dst_h pixels;
  // does nothing when the sizes are those of the last call.
  void prepare(int src_w, int src_h, int dst_w, int dst_h);

  // Draws the whole source into dst (its top-left pixel), pitches in bytes.
  void scale(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch);

  bool whole_steps() const { return whole_; }
  int dst_w() const { return dst_w_; }
  int dst_h() const { return dst_h_; }

  // One axis of the smooth way: for each output pixel the first of the two
  // source pixels read and the weight (0..128) of the second.
  struct Tap {
    int index = 0;
    int weight = 0;
  };
  static std::vector<Tap> smooth_taps(int src_n, int dst_n);

 private:
  void scale_whole(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch) const;
  void scale_smooth(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch);

  int src_w_ = 0;
  int src_h_ = 0;
  int dst_w_ = 0;
  int dst_h_ = 0;
  bool whole_ = false;
  int kx_ = 1;  // whole steps: block size
  int ky_ = 1;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  // For each output column the weights of its two source pixels, four times
  // each (one a channel).
  std::vector<uint16_t> column_weights_;
  // Two source rows blended across, 4 channels an output pixel, and the rows they are.
  std::vector<uint16_t> across_rows_;
  int across_row_of_[2] = {-1, -1};
};

}  // namespace petrica
