/*
 * Turns a run's held keys, one key set a counted frame, into input script text and back.
 * script_text writes a line only where the keys change, and frames_of fills the frames between
 * those lines in again. Both go through scan_code_of_bit, so bits and script keys agree in either
 * direction. live_from_of and pace_of read numbers out of the header comments.
 */
#include "replay_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/input_script.h"
#include "sim_platform.h"

namespace petrica::autoplay {

std::string script_text(const std::vector<std::string>& header, const std::vector<MapStamp>& maps,
                        const std::vector<uint16_t>& frames) {
  std::string out = script_header_text(header, maps);
  int previous = -1;
  for (size_t f = 0; f < frames.size(); ++f) {
    // No frame equals the starting -1, so frame 0 gets a line even with no key held. Frames 1, 1,
    // 4, 4 give lines at 0 and 2; the length of the last hold is not kept.
    if (static_cast<int>(frames[f]) == previous) continue;
    previous = frames[f];
    HeldInputs held;
    // In the order of the script names, as the game writes its recordings.
    for (int code : scripted_scan_codes()) {
      for (int bit = 0; bit < kKeyBits; ++bit) {
        if ((frames[f] & (1 << bit)) != 0 && scan_code_of_bit(bit) == code) held.keys.push_back(code);
      }
    }
    out += format_input_line(static_cast<int>(f), held) + "\n";
  }
  return out;
}

}  // namespace petrica::autoplay

namespace petrica::autoplay {

std::optional<std::vector<uint16_t>> frames_of(const std::string& text) {
  std::string error;
  const std::optional<InputScript> script = InputScript::parse(text, &error);
  if (!script) return std::nullopt;
  long last = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') last = std::max(last, std::atol(line.c_str()));
  }
  // Checked before the buffer is sized from it: a last line at 120 makes 121 entries.
  if (last > kMaxScriptFrames) return std::nullopt;
  std::vector<uint16_t> out(static_cast<size_t>(last) + 1, 0);
  for (size_t f = 0; f < out.size(); ++f) {
    for (int bit = 0; bit < kKeyBits; ++bit) {
      if (script->key_down(static_cast<int>(f), scan_code_of_bit(bit))) out[f] |= static_cast<uint16_t>(1 << bit);
    }
  }
  return out;
}

int live_from_of(const std::string& text) {
  const size_t at = text.find(std::string("# ") + kLiveFromWords);
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + at + 2 + std::strlen(kLiveFromWords));
}

int pace_of(const std::string& text) {
  const size_t at = text.find(std::string("# ") + kPaceWords);
  if (at == std::string::npos) return 0;
  return std::atoi(text.c_str() + at + 2 + std::strlen(kPaceWords));
}

}  // namespace petrica::autoplay
