/*
 * Answers the game's key queries from stored key bits. device_key_down takes the bits of the
 * current input frame, or `held` when no frames are set, and matches them to scan codes through
 * scan_code_of_bit; present moves that frame on when count_inputs is set.
 */
#include "sim_platform.h"

#include "platform/scan_codes.h"

namespace petrica::autoplay {

int scan_code_of_bit(int bit) {
  constexpr int kCodes[kKeyBits] = {key::kLeft, key::kRight, key::kUp, key::kDown,
                                    key::kZ,    key::kX,     key::kEnter, key::kEscape};
  return kCodes[bit];
}

void SimPlatform::present() {
  SilentPlatform::present();
  // Counted before the callback, so on_present sees the new frame number.
  if (count_inputs) set_input_frame(input_frame() + 1);
  if (on_present) on_present();
}

bool SimPlatform::device_key_down(int scan_code) {
  uint16_t keys = held;
  if (frames) {
    const int f = input_frame();
    // As in a script, the last line holds on.
    if (frames->empty() || f < 0) {
      keys = 0;
    } else {
      keys = f < static_cast<int>(frames->size()) ? (*frames)[f] : frames->back();
    }
  }
  if (keys == 0) return false;
  for (int bit = 0; bit < kKeyBits; ++bit) {
    if ((keys & (1 << bit)) != 0 && scan_code_of_bit(bit) == scan_code) return true;
  }
  return false;
}

}  // namespace petrica::autoplay
