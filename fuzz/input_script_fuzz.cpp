// Any text as an input script: refused with "line N: ..." or read into a
// script whose lines, written out again, read back the same.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input_script.h"
#include "platform/scan_codes.h"

using namespace petrica;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = InputScript::parse(text, &error);
  if (!script) {
    if (!error.starts_with("line ")) std::abort();
    return 0;
  }
  // Sample some frames and check a rewritten script holds the same inputs.
  std::string rewritten;
  const int frames[] = {0, 1, 59, 60, 1000, 65535, 1 << 20, 2147483647};
  int written = -1;
  for (int frame : frames) {
    HeldInputs held;
    for (int code : scripted_scan_codes()) {
      if (script->key_down(frame, code)) held.keys.push_back(code);
    }
    held.pad_bits = script->pad_bits(frame);
    if (frame > written) {
      rewritten += format_input_line(frame, held) + "\n";
      written = frame;
    }
  }
  const auto again = InputScript::parse(rewritten, &error);
  if (!again) std::abort();
  for (int frame : frames) {
    for (int code : scripted_scan_codes()) {
      if (again->key_down(frame, code) != script->key_down(frame, code)) std::abort();
    }
    if (again->pad_bits(frame) != script->pad_bits(frame)) std::abort();
  }
  return 0;
}
