// settings.ini: one `key = value` a line, `#` or `;` starting a comment.
// Reading starts from the defaults and takes every line it understands; a
// line it cannot use is named with its number and the default stays. Writing
// keeps the player's own lines (comments, unknown keys, blank lines) where
// they were and puts each setting's value on its own line, adding the lines
// still missing at the end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "save/settings.h"

namespace petrica {

inline constexpr std::size_t kMaxSettingsBytes = 64u << 10;  // far above any settings file

struct SettingsProblem {
  int line = 0;  // 1-based
  std::string what;
  bool operator==(const SettingsProblem&) const = default;
};

// Whether a key name is one the keyboard has ("Space", "Left Shift", "Z").
using KeyNameCheck = std::function<bool(const std::string& name)>;

// Reads `text` over `settings`; what could not be used is returned. A key
// name `known_key` does not take is refused with its line (without one,
// every name is taken), and so is a binding that would leave the start-up
// questions or the settings screen out of the keyboard's reach.
std::vector<SettingsProblem> parse_settings(std::string_view text, Settings& settings,
                                            const KeyNameCheck& known_key = {});

// The file's new text: `previous` (the text read, or empty) with the values
// of `settings` in it.
std::string format_settings(std::string_view previous, const Settings& settings);

// What to write when another game on the same folder may have written the
// file since this one read it: `theirs` (the file as it is now) with each
// setting `ours` changed from `kept` (as last read or written) taken from
// `ours`. The keyboard's keys and the controller's buttons each go whole
// when the mix would bind a key twice or leave the menus without a key.
Settings merge_settings(const Settings& kept, const Settings& ours, const Settings& theirs);

// The display file of earlier versions ("window W H", "scaling NAME"), read
// once into the settings when there is no settings file yet.
void read_old_display_file(std::string_view text, Settings& settings);

// Names used in the file and elsewhere (the trace).
const char* language_code(Language language);  // "ja", "en"
const char* scaling_code(Scaling scaling);  // "auto", "sharp", "fill"

}  // namespace petrica
