// settings.ini: one `key = value` a line, `#` or `;` starting a comment.
// The file is read and written here, from the rows of save/settings.h.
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

// Where the player's settings are kept.
struct SettingsStore {
  std::string path;          // settings.ini; empty when no folder could be found for it
  std::string text;          // the file's text as last read or written
  Settings kept;             // the settings as last read or written: what the game changed since is its own
  bool unreadable = false;   // the file is there but could not be read: it is never written over
  bool keep_window = false;  // a run with a window keeps the window's size when it ends
};

// What reading the file found.
enum class SettingsFileRead : int {
  read,        // read over the settings; each line it could not use is said on stderr
  missing,     // there is none yet (or no path): the settings stay as they were
  unreadable,  // said on stderr; the settings stay as they were
};

// Whether a key name is one the keyboard has ("Space", "Left Shift", "Z").
using KeyNameCheck = std::function<bool(const std::string& name)>;

// Reads store.path over `settings` and keeps its text in the store; key
// names are checked with `known_key` (see parse_settings). A file that is
// there but cannot be read is never written over; a temporary file a killed
// write left beside it is removed.
SettingsFileRead read_settings_file(SettingsStore& store, Settings& settings, const KeyNameCheck& known_key = {});

// Writes the file when its text would change, merging what the game changed
// since the file was last read or written into the file as it is now (another
// game on the same folder may have written it); a failure is said in one
// line on stderr and the game goes on with the store as it was.
void write_settings_file(SettingsStore& store, const Settings& settings);

struct SettingsProblem {
  int line = 0;  // 1-based
  std::string what;
  bool operator==(const SettingsProblem&) const = default;
};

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
