// Any text as a ghost file of stage 1 on easy: refused with a reason or read
// into a ghost whose time reads as a clock and whose inputs, written again
// as a ghost, read back the same, frame for frame.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_script.h"
#include "save/ghost_file.h"
#include "save/records_file.h"
#include "stage/script_header.h"

using namespace petrica;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxGhostBytes) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto ghost = parse_ghost(text, 0, 1, &why);
  if (!ghost) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (ghost->facts.frames < 0 || clock_text(ghost->facts.frames).empty()) std::abort();
  // It names its own stage's map, one stamp in its header.
  if (ghost->facts.map.map_file != map_file_of(0, 1) || stamps_of(text).size() != 1) std::abort();
  constexpr int kMostFrames = 20000;  // written again only when short enough to check quickly
  if (ghost->last_frame < 0 || ghost->last_frame > kMostFrames) return 0;
  std::vector<HeldInputs> frames;
  for (int f = 0; f < ghost->last_frame; ++f) {
    HeldInputs held;
    for (int code : scripted_scan_codes()) {
      if (ghost->script.key_down(f, code)) held.keys.push_back(code);
    }
    held.pad_bits = ghost->script.pad_bits(f);
    frames.push_back(held);
  }
  const auto again = parse_ghost(format_ghost(ghost->facts, frames), 0, 1, &why);
  if (!again || again->facts.frames != ghost->facts.frames || !(again->facts.map == ghost->facts.map)) std::abort();
  for (int f = 0; f < ghost->last_frame; ++f) {
    for (int code : scripted_scan_codes()) {
      if (again->script.key_down(f, code) != ghost->script.key_down(f, code)) std::abort();
    }
    if (again->script.pad_bits(f) != ghost->script.pad_bits(f)) std::abort();
  }
  return 0;
}
