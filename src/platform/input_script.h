// Scripted input: lines "FRAME NAME..." hold exactly the named inputs from
// frame FRAME on, until the next line. '#' starts a comment. Used to replay
// a run frame for frame and to record one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace petrica {

// Frames before 0 belong to the start-up questions asked in the window; the
// first of them is this one.
inline constexpr int kFirstStartupFrame = -1000;
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;  // bytes; a recording of a million frames is far less

// One frame's held inputs: the named keys as scan codes, joypad 1 as bits.
struct HeldInputs {
  std::vector<int> keys;  // scan codes, in the order of the names table
  int pad_bits = 0;
  bool operator==(const HeldInputs&) const = default;
};

class InputScript {
 public:
  // Parses a script; on failure returns nothing and sets error to
  // "line N: what is wrong".
  static std::optional<InputScript> parse(std::string_view text, std::string* error);

  bool key_down(int frame, int scan_code) const;
  int pad_bits(int frame) const;
  bool uses_pad() const { return uses_pad_; }
  bool uses_keys() const;
  // The frame of the last line, from which on its inputs stay as they are;
  // kFirstStartupFrame - 1 for a script without lines.
  int last_frame() const { return entries_.empty() ? kFirstStartupFrame - 1 : entries_.back().frame; }

 private:
  struct Entry {
    int frame;
    HeldInputs held;
  };
  const Entry* entry_at(int frame) const;

  std::vector<Entry> entries_;
  bool uses_pad_ = false;
};

// The scan codes that have names in scripts.
const std::vector<int>& scripted_scan_codes();

// One script line for a frame, e.g. "120 RIGHT Z PAD_1".
std::string format_input_line(int frame, const HeldInputs& held);

}  // namespace petrica
