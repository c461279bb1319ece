// The automatic player's platform: a silent one (platform/silent_platform.h)
// whose input is held as a small key set per frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/silent_platform.h"

namespace petrica::autoplay {

// The keys the automatic player presses, as bits of one frame's input.
enum Keys : uint16_t {
  kKeyNone = 0,
  kKeyLeft = 1 << 0,
  kKeyRight = 1 << 1,
  kKeyUp = 1 << 2,
  kKeyDown = 1 << 3,
  kKeyZ = 1 << 4,
  kKeyX = 1 << 5,
  kKeyEnter = 1 << 6,
  kKeyEscape = 1 << 7,
};

// The scan code of each key bit, in bit order.
int scan_code_of_bit(int bit);
inline constexpr int kKeyBits = 8;

class SimPlatform : public SilentPlatform {
 public:
  explicit SimPlatform(std::filesystem::path data_root) : SilentPlatform(std::move(data_root)) {}

  // Input: when `frames` is set, the held keys of each counted frame
  // (past its end the last holds on); otherwise `held` for every frame.
  uint16_t held = 0;
  const std::vector<uint16_t>* frames = nullptr;
  // Set when nothing else counts the frames (the harness does in a whole
  // run): every present then moves the input on by one frame, as the
  // counted frames of a run do, fades inside a play frame included.
  bool count_inputs = false;
  // Called after every present; may throw to stop the run.
  std::function<void()> on_present;

  void present() override;

 protected:
  bool device_key_down(int scan_code) override;
};

}  // namespace petrica::autoplay
