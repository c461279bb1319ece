#include "platform/platform.h"

#include <filesystem>

#include "platform/scan_codes.h"

namespace petrica {
namespace {

// The game reads either the keyboard or joypad 1, by the mode chosen at
// start-up. So that both devices always work, each one also answers for the
// other: a key held reads as its pad bits, a pad bit held as its keys.
struct DevicePair {
  int scan_code;
  int pad_bits;
  bool pad_presses_key;  // false: only the key answers for the pad
};
constexpr DevicePair kDevicePairs[] = {
    {key::kUp, pad::kUp, true},
    {key::kDown, pad::kDown, true},
    {key::kLeft, pad::kLeft, true},
    {key::kRight, pad::kRight, true},
    {key::kZ, pad::button(1), true},      // jump
    {key::kEnter, pad::button(1), true},  // confirm
    {key::kTab, pad::button(8), true},    // pause
    {key::kTab, pad::button(2), false},   // back in the stage select; button 2 must not pause
    {key::kT, pad::button(5), true},      // leave a paused stage
};

}  // namespace

bool Platform::key_down(int scan_code) {
  if (script_ && !(escape_from_devices_ && scan_code == key::kEscape)) return script_->key_down(input_frame_, scan_code);
  if (device_key_down(scan_code)) return true;
  const int bits = device_joypad_bits();
  if (bits == 0) return false;
  for (const DevicePair& d : kDevicePairs) {
    if (d.scan_code == scan_code && d.pad_presses_key && (bits & d.pad_bits) != 0) return true;
  }
  return false;
}

int Platform::joypad_count() {
  if (script_) return script_->uses_pad() ? 1 : 0;
  return device_joypad_count();
}

int Platform::joypad_bits() {
  if (script_) return script_->pad_bits(input_frame_);
  int bits = device_joypad_bits();
  for (const DevicePair& d : kDevicePairs) {
    if ((bits & d.pad_bits) != d.pad_bits && device_key_down(d.scan_code)) bits |= d.pad_bits;
  }
  return bits;
}

std::string local_path(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string shown_path(std::string_view path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(local_path(path), ec);
  return ec ? local_path(path) : full.lexically_normal().string();
}

}  // namespace petrica
