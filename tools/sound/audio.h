// Rendered sound: 44.1 kHz float samples, one or two channels.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

struct Audio {
  int channels = 2;
  bool loop = false;          // the last sample is followed by the first
  std::vector<float> left;
  std::vector<float> right;   // empty when mono
  size_t frames() const { return left.size(); }
};

}  // namespace synth
