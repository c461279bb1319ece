// settings.ini: one `key = value` a line, `#` or `;` starting a comment.
// The file is read and written here, from the rows of save/settings.h.
// Reading starts from the defaults and takes every line it understands; a
// line it cannot use is named with its number and the default stays. Writing
// keeps the player's own lines (comments, unknown keys, blank lines) where
// they were and puts each setting's value on its own line, adding the lines
// still missing at the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/settings.h"

namespace petrica {

inline constexpr std::size_t kMaxSettingsBytes = 64u << 10;  // far above any settings file

// Where the player's settings are kept.
struct SettingsStore {
  std::string path;          // settings.ini; empty when no folder could be found for it
  std::string text;          // the file's text as last read or written
  bool keep_window = false;  // a run with a window keeps the window's size when it ends
};

// What reading the file found.
enum class SettingsFileRead : int {
  read,        // read over the settings; each line it could not use is said on stderr
  missing,     // there is none yet (or no path): the settings stay as they were
  unreadable,  // said on stderr; the settings stay as they were
};

// Reads store.path over `settings` and keeps its text in the store.
SettingsFileRead read_settings_file(SettingsStore& store, Settings& settings);

// Writes the file when its text would change; a failure is said in one line
// on stderr and the game goes on with the store as it was.
void write_settings_file(SettingsStore& store, const Settings& settings);

struct SettingsProblem {
  int line = 0;  // 1-based
  std::string what;
  bool operator==(const SettingsProblem&) const = default;
};

// Reads `text` over `settings`; what could not be used is returned.
std::vector<SettingsProblem> parse_settings(std::string_view text, Settings& settings);

// The file's new text: `previous` (the text read, or empty) with the values
// of `settings` in it.
std::string format_settings(std::string_view previous, const Settings& settings);

// The display file of earlier versions ("window W H", "scaling NAME"), read
// once into the settings when there is no settings file yet.
void read_old_display_file(std::string_view text, Settings& settings);

// Names used in the file and elsewhere (the trace).
const char* language_code(Language language);  // "ja", "en"
const char* scaling_code(Scaling scaling);  // "auto", "sharp", "fill"

}  // namespace petrica
