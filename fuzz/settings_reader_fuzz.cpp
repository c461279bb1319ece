// Any text as settings.ini: every line is taken or named, never a crash; the
// settings read write back, into the same text or a fresh file, as a file
// that reads the same; a merge with them holds only keys bound once.
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/settings_file.h"

using namespace petrica;

namespace {

// A few of SDL's names, in any case, as the game's check takes them.
bool known_key(const std::string& name) {
  for (const char* k : {"Space", "Z", "X", "A", "Up", "Down", "Left", "Right", "Tab", "T", "Return", "Left Shift"}) {
    if (same_key_name(name, k)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxSettingsBytes) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Settings read;
  for (const SettingsProblem& p : parse_settings(text, read, known_key)) {
    if (p.line < 1 || p.what.empty()) std::abort();
  }
  if (menu_action_without_key(read.keys)) std::abort();  // the menus can always be worked
  for (const std::string& previous : {std::string(text), std::string()}) {
    Settings back;
    parse_settings(format_settings(previous, read), back, known_key);
    if (!(back == read)) std::abort();
  }
  Settings fresh;
  if (!parse_settings(format_settings("", read), fresh, known_key).empty()) std::abort();
  const Settings merged = merge_settings(Settings{}, read, Settings{});
  if (menu_action_without_key(merged.keys)) std::abort();
  return 0;
}
