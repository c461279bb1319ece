/*
 * Turns script text into entries ordered by frame, answers from them what is held at a given
 * frame, and writes held inputs back as script lines. Parsing and writing share the name tables,
 * so a name added there works in both directions. Lookups are binary searches and depend on parse
 * refusing frames that do not rise.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/scan_codes.h"

namespace petrica {
namespace {

struct KeyName {
  std::string_view name;
  int scan_code;
};

constexpr KeyName kKeyNames[] = {
    {"ESC", key::kEscape}, {"TAB", key::kTab},   {"T", key::kT},       {"ENTER", key::kEnter},
    {"Z", key::kZ},        {"X", key::kX},       {"UP", key::kUp},     {"DOWN", key::kDown},
    {"LEFT", key::kLeft},  {"RIGHT", key::kRight}, {"F2", key::kF2},
};

struct PadName {
  std::string_view name;
  int bit;
};

constexpr PadName kPadDirections[] = {
    {"PAD_UP", pad::kUp}, {"PAD_DOWN", pad::kDown}, {"PAD_LEFT", pad::kLeft}, {"PAD_RIGHT", pad::kRight}};

constexpr int kPadButtons = 12;

// Reads a word naming a pad input into its bit; 0 when it names none.
int pad_bit_of(std::string_view word) {
  for (const PadName& p : kPadDirections) {
    if (p.name == word) return p.bit;
  }
  // The directions were tried above, so what follows the prefix must be a number that uses up the
  // whole word: PAD_12 gives button 12, while PAD_13 and PAD_1X give 0, which parse reports as
  // unknown.
  if (word.starts_with("PAD_")) {
    int n = 0;
    std::string_view digits = word.substr(4);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec == std::errc() && end == digits.data() + digits.size() && n >= 1 && n <= kPadButtons) {
      return pad::button(n);
    }
  }
  return 0;
}

}  // namespace

const std::vector<int>& scripted_scan_codes() {
  static const std::vector<int> codes = [] {
    std::vector<int> v;
    for (const KeyName& k : kKeyNames) v.push_back(k.scan_code);
    return v;
  }();
  return codes;
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
  InputScript script;
  std::istringstream in{std::string(text)};
  std::string line;
  int line_no = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = "line " + std::to_string(line_no) + ": " + what;
    return std::optional<InputScript>();
  };
  while (std::getline(in, line)) {
    ++line_no;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    int frame = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), frame);
    // The number must take up the whole word, so "12a" is refused; negative frames are accepted
    // down to kFirstStartupFrame.
    if (ec != std::errc() || end != word.data() + word.size() || frame < kFirstStartupFrame) {
      return fail("expected a frame number, found \"" + word + "\"");
    }
    // Strictly rising frames keep entries_ sorted for entry_at and leave one entry per frame.
    if (!script.entries_.empty() && frame <= script.entries_.back().frame) {
      return fail("frame " + word + " does not come after the previous line's frame");
    }
    Entry entry{frame, {}};
    while (words >> word) {
      auto key = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                              [&](const KeyName& k) { return k.name == word; });
      if (key != std::end(kKeyNames)) {
        // A key named twice on a line is stored once.
        if (std::find(entry.held.keys.begin(), entry.held.keys.end(), key->scan_code) ==
            entry.held.keys.end()) {
          entry.held.keys.push_back(key->scan_code);
        }
        continue;
      }
      if (int bit = pad_bit_of(word); bit != 0) {
        entry.held.pad_bits |= bit;
        script.uses_pad_ = true;
        continue;
      }
      return fail("unknown input \"" + word + "\"");
    }
    // A line with a frame number and no names is kept too: it releases everything held before it.
    script.entries_.push_back(std::move(entry));
  }
  return script;
}

bool InputScript::uses_keys() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.held.keys.empty(); });
}

const InputScript::Entry* InputScript::entry_at(int frame) const {
  // Finds the first entry after the frame and steps back one. With entries at 10 and 20, frame 15
  // gets the entry of 10 and frame 20 its own; frame 9 comes before them all and gets null, which
  // callers treat as nothing held.
  auto it = std::upper_bound(entries_.begin(), entries_.end(), frame,
                             [](int f, const Entry& e) { return f < e.frame; });
  if (it == entries_.begin()) return nullptr;
  return &*(it - 1);
}

bool InputScript::key_down(int frame, int scan_code) const {
  const Entry* e = entry_at(frame);
  if (!e) return false;
  return std::find(e->held.keys.begin(), e->held.keys.end(), scan_code) != e->held.keys.end();
}

int InputScript::pad_bits(int frame) const {
  const Entry* e = entry_at(frame);
  return e ? e->held.pad_bits : 0;
}

// Names come out in table order whatever the order of held.keys, so equal sets of inputs give
// equal lines. A scan code without a name is left out.
std::string format_input_line(int frame, const HeldInputs& held) {
  std::string line = std::to_string(frame);
  for (const KeyName& k : kKeyNames) {
    if (std::find(held.keys.begin(), held.keys.end(), k.scan_code) != held.keys.end()) {
      line += ' ';
      line += k.name;
    }
  }
  for (const PadName& p : kPadDirections) {
    if (held.pad_bits & p.bit) {
      line += ' ';
      line += p.name;
    }
  }
  for (int n = 1; n <= kPadButtons; ++n) {
    if (held.pad_bits & pad::button(n)) line += " PAD_" + std::to_string(n);
  }
  return line;
}

}  // namespace petrica
