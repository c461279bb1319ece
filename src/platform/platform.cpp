#include "platform/platform.h"

namespace petrica {

bool Platform::key_down(int scan_code) {
  if (script_) return script_->key_down(input_frame_, scan_code);
  return device_key_down(scan_code);
}

int Platform::joypad_count() {
  if (script_) return script_->uses_pad() ? 1 : 0;
  return device_joypad_count();
}

int Platform::joypad_bits() {
  if (script_) return script_->pad_bits(input_frame_);
  return device_joypad_bits();
}

std::string local_path(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace petrica
