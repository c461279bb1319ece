/*
 * Turns the text of the settings file into Settings and back, and keeps both in step with the file
 * on disk. Reading cuts the text into lines, tries each known key on a copy of the settings, and
 * lets the game's own keys and buttons give way only once every line is in. Formatting walks the
 * previous text so that the player's lines keep their places, then appends what is missing. The
 * store ties the two directions together: reading fills its text and kept settings, and a later
 * write measures the game's changes against them, so the read has to come first.
 */
#include "save/settings_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/small_files.h"

namespace petrica {
namespace {

constexpr const char* kHeader =
    "# ペトリカ settings: one `key = value` a line; lines starting with # are comments.\n";

// Carriage returns count as blanks, so a file with CRLF line ends reads the same. The result is a
// view into the caller's text and owns nothing.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The whole string must be the number: "12x", "" and a value too large for an int all give
// nullopt. from_chars takes no leading blank or plus sign, but it does take a minus, so callers
// check the range themselves.
std::optional<int> whole_number(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// A row's value read from the file: "" when taken, else why not.
std::string read_value(const SettingRow& row, std::string_view v, Settings& s) {
  switch (row.form) {
    case SettingForm::words:
      for (int i = 0; i < kMostSettingWords; ++i) {
        // Rows with fewer than three words leave the rest null, so the pointer is tested before
        // the comparison. The word's index is the value: "fill" is word 2 of the scaling row and
        // sets Scaling::fill.
        if (row.words[i] && v == row.words[i]) {
          row.set(s, i);
          return {};
        }
      }
      break;
    case SettingForm::level:
      if (const auto n = whole_number(v); n && *n >= 0 && *n <= kFullSoundLevel) {
        row.set(s, *n);
        return {};
      }
      break;
    case SettingForm::window_size: {
      // "800x600" splits at index 3 into 800 and 600; "800x600x2" is refused because "600x2" is
      // not a whole number.
      const auto x = v.find('x');
      const auto w = x == std::string_view::npos ? std::nullopt : whole_number(v.substr(0, x));
      const auto h = x == std::string_view::npos ? std::nullopt : whole_number(v.substr(x + 1));
      // Both sides are checked before either is stored, so a bad height never leaves a new width
      // behind. The fields are set directly because this row has no get or set function.
      if (w && h && *w >= kMinWindowW && *h >= kMinWindowH && *w <= kMaxWindowW && *h <= kMaxWindowH) {
        s.window_w = *w;
        s.window_h = *h;
        return {};
      }
      break;
    }
    case SettingForm::none: break;
  }
  // A row of form none has a null problem and must not get here; callers go by key, and those rows
  // have none.
  return row.problem;
}

// A row's value as the file spells it; "" leaves the key out.
std::string write_value(const SettingRow& row, const Settings& s) {
  switch (row.form) {
    case SettingForm::words: {
      const int v = row.get(s);
      // An unanswered question is -1, which has no word, so its key stays out of the file. The
      // range test must come before the index.
      return v >= 0 && v < kMostSettingWords && row.words[v] ? row.words[v] : "";
    }
    case SettingForm::level: return std::to_string(row.get(s));
    case SettingForm::window_size: return std::to_string(s.window_w) + "x" + std::to_string(s.window_h);
    case SettingForm::none: break;
  }
  return {};
}

// The pointer is into kSettingRows itself; format_settings subtracts the array's start from it to
// get the row's index.
const SettingRow* row_named(std::string_view name) {
  for (const SettingRow& r : kSettingRows) {
    if (r.key && name == r.key) return &r;
  }
  return nullptr;
}

// The keyboard bindings: `key_jump = Z, Space`.
constexpr std::string_view kBindingPrefix = "key_";

std::optional<Action> binding_named(std::string_view name) {
  if (!name.starts_with(kBindingPrefix)) return std::nullopt;
  name.remove_prefix(kBindingPrefix.size());
  for (int i = 0; i < kActionCount; ++i) {
    if (name == action_code(static_cast<Action>(i))) return static_cast<Action>(i);
  }
  return std::nullopt;
}

// Empty slots are skipped, so an action that lost its first key but kept Space gives "Space" with
// no stray comma.
std::string binding_value(const Settings& s, Action a) {
  std::string out;
  for (const std::string& k : s.keys.of(a)) {
    if (k.empty()) continue;
    if (!out.empty()) out += ", ";
    out += k;
  }
  return out;
}

// The game's own keys of actions the file does not name give way to the
// keys it gives other actions.
void settle_bindings(Settings& s, const bool* named) {
  for (int i = 0; i < kActionCount; ++i) {
    if (named[i]) continue;
    for (std::string& k : s.keys.keys[i]) {
      for (int j = 0; j < kActionCount; ++j) {
        // Only keys of unnamed actions are cleared, and only against named ones, so i and j are
        // never the same action here. An action can lose one key and keep the other.
        if (named[j] && (same_key_name(s.keys.keys[j][0], k) || same_key_name(s.keys.keys[j][1], k))) k.clear();
      }
    }
  }
}

// Read against the bindings the file named before; the game's own keys of
// actions it has not named yet give way afterwards (settle_bindings), so a
// binding is tried with that already done: one that would leave the
// keyboard no way through the start-up questions is refused here.
std::string read_binding(std::string_view v, Settings& s, Action a, const bool* named, const KeyNameCheck& known) {
  std::array<std::string, kKeysPerAction> keys;
  int n = 0;
  while (true) {
    const auto comma = v.find(',');
    const std::string_view name = trim(v.substr(0, comma));
    // The count is tested before keys[n] is written, so a third name is refused instead of running
    // past the array. "Z," is refused too, since the part after the comma is empty.
    if (name.empty() || n == kKeysPerAction) return "one or two key names, separated by a comma";
    keys[n] = std::string(name);
    if (known && !known(keys[n])) return keys[n] + " is not the name of a key (such as Space, Left Shift or Z)";
    n += 1;
    if (comma == std::string_view::npos) break;
    v.remove_prefix(comma + 1);
  }
  KeyBindings tried;
  for (int i = 0; i < kActionCount; ++i) {
    // Only actions already named are copied from s, so a key that s still holds for an unnamed
    // action does not count as a clash.
    if (named[i]) tried.keys[i] = s.keys.keys[i];
  }
  for (int i = 0; i < n; ++i) {
    if (const auto other = bind_key(tried, a, i, keys[i])) {
      return keys[i] + " is already the key for " + action_code(*other);
    }
  }
  // This plays out on a copy what parse_settings will do after the last line, with this action
  // counted as named. s stays untouched until the check has passed.
  Settings after = s;
  after.keys.keys[static_cast<int>(a)] = tried.keys[static_cast<int>(a)];
  bool named_after[kActionCount];
  for (int i = 0; i < kActionCount; ++i) named_after[i] = named[i] || i == static_cast<int>(a);
  settle_bindings(after, named_after);
  if (const auto lost = menu_action_without_key(after.keys)) {
    return std::string("it leaves ") + action_code(*lost) +
           " without a key, and the keyboard could not answer the start-up questions or work the settings";
  }
  // Only this action's keys go back. Unnamed actions keep theirs in s for now, because a later
  // line may still name them.
  s.keys.keys[static_cast<int>(a)] = tried.keys[static_cast<int>(a)];
  return {};
}

// The controller's buttons: `pad_jump = 1`, a number 1..12 as the game
// numbers them (Back, 7, opens the settings and takes no action), or none.
constexpr std::string_view kPadPrefix = "pad_";

std::optional<PadAction> pad_binding_named(std::string_view name) {
  if (!name.starts_with(kPadPrefix)) return std::nullopt;
  name.remove_prefix(kPadPrefix.size());
  for (int i = 0; i < kPadActionCount; ++i) {
    if (name == pad_action_code(static_cast<PadAction>(i))) return static_cast<PadAction>(i);
  }
  return std::nullopt;
}

std::string pad_value(int button) { return button < 1 ? "none" : std::to_string(button); }

std::string read_pad_binding(std::string_view v, Settings& s, PadAction a, const bool* named) {
  // Tested before the number and without a clash check, since several actions may have no button
  // at once.
  if (v == "none") {
    s.pad.buttons[static_cast<int>(a)] = 0;
    return {};
  }
  const auto n = whole_number(v);
  if (!n || *n < 1 || *n > kPadButtonCount || *n == kSettingsPadButton) {
    return "a button is a number from 1 to 12 other than 7 (Back opens the settings), or none";
  }
  PadBindings tried;
  // Clears the buttons a fresh PadBindings starts with, so that only those the file has named can
  // clash.
  tried.buttons.fill(0);
  for (int i = 0; i < kPadActionCount; ++i) {
    if (named[i]) tried.buttons[i] = s.pad.buttons[i];
  }
  if (const auto other = bind_button(tried, a, *n)) {
    return "button " + std::to_string(*n) + " is already the button for " + pad_action_code(*other);
  }
  s.pad.buttons[static_cast<int>(a)] = *n;
  return {};
}

// The game's own buttons of actions the file does not name give way to
// the buttons it gives other actions: those actions have none.
void settle_pad_bindings(Settings& s, const bool* named) {
  for (int i = 0; i < kPadActionCount; ++i) {
    if (named[i]) continue;
    for (int j = 0; j < kPadActionCount; ++j) {
      // An action cleared here holds 0; meeting a named action set to none afterwards just sets it
      // to 0 again.
      if (named[j] && s.pad.buttons[j] == s.pad.buttons[i]) s.pad.buttons[i] = 0;
    }
  }
}

// The views point into the text that was split, so a Line must not outlive it.
struct Line {
  std::string_view text;
  bool setting = false;  // a `key = value` line
  std::string_view key;
  std::string_view value;
};

// Comments count only at the start of a line: in `music_volume = 5 # loud` the value is "5 #
// loud", which is refused. The cut is at the first '=', so a value may hold another.
Line split_line(std::string_view text) {
  Line l;
  l.text = text;
  const std::string_view t = trim(text);
  if (t.empty() || t[0] == '#' || t[0] == ';') return l;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return l;
  l.setting = true;
  l.key = trim(t.substr(0, eq));
  l.value = trim(t.substr(eq + 1));
  return l;
}

// A final newline adds no empty line: "a\nb\n" gives two lines, "a\n\nb" three. The line numbers
// in messages rely on this, and so does format_settings, which ends each line itself and would
// otherwise grow the file at every write.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    lines.push_back(text.substr(0, nl));
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return lines;
}

}  // namespace

const char* language_code(Language language) { return language == Language::en ? "en" : "ja"; }

// These must stay the same words as in the scaling row of kSettingRows.
const char* scaling_code(Scaling scaling) {
  switch (scaling) {
    case Scaling::sharp: return "sharp";
    case Scaling::fill: return "fill";
    case Scaling::automatic: break;
  }
  return "auto";
}

std::vector<SettingsProblem> parse_settings(std::string_view text, Settings& settings,
                                            const KeyNameCheck& known_key) {
  std::vector<SettingsProblem> problems;
  bool named[kActionCount] = {};
  bool pad_named[kPadActionCount] = {};
  int number = 0;
  for (const std::string_view raw : lines_of(text)) {
    // Counted before any line is skipped, so blank lines and comments are included in the reported
    // number.
    number += 1;
    const Line l = split_line(raw);
    if (!l.setting) {
      if (!trim(raw).empty() && trim(raw)[0] != '#' && trim(raw)[0] != ';') {
        problems.push_back({number, "not a `key = value` line"});
      }
      continue;
    }
    const SettingRow* k = row_named(l.key);
    const auto action = binding_named(l.key);
    const auto pad_action = pad_binding_named(l.key);
    if (!k && !action && !pad_action) continue;  // kept for whoever wrote it
    // Each line works on a copy that replaces the settings only when it is accepted, so a refused
    // line changes nothing. When a key comes twice, the later usable line wins.
    Settings tried = settings;
    const std::string why = k        ? read_value(*k, l.value, tried)
                            : action ? read_binding(l.value, tried, *action, named, known_key)
                                     : read_pad_binding(l.value, tried, *pad_action, pad_named);
    if (why.empty()) {
      settings = tried;
      // Marked only on success: an action whose line was refused still counts as unnamed and gives
      // way to the named ones.
      if (action) named[static_cast<int>(*action)] = true;
      if (pad_action) pad_named[static_cast<int>(*pad_action)] = true;
    } else {
      problems.push_back({number, std::string(l.key) + " = " + std::string(l.value) + ": " + why +
                                      "; the default is used"});
    }
  }
  // Must follow the loop, since any line may name an action whose own key would otherwise have
  // been cleared too early.
  settle_bindings(settings, named);
  settle_pad_bindings(settings, pad_named);
  return problems;
}

// The first pass rewrites the previous text in place and marks what it met; the loops after it
// append the rest in table order. A line whose value already matches is copied as it stands, so
// `pad_jump=3` keeps its spacing until the button changes, and then becomes `pad_jump = 4`.
std::string format_settings(std::string_view previous, const Settings& settings) {
  std::string out;
  if (trim(previous).empty()) out = kHeader;
  bool written[std::size(kSettingRows)] = {};
  bool bindings_written[kActionCount] = {};
  bool pad_written[kPadActionCount] = {};
  for (const std::string_view raw : lines_of(previous)) {
    const Line l = split_line(raw);
    const SettingRow* k = l.setting ? row_named(l.key) : nullptr;
    const auto action = l.setting ? binding_named(l.key) : std::nullopt;
    const auto pad_action = l.setting ? pad_binding_named(l.key) : std::nullopt;
    if (pad_action) {
      // A pad line always has a value, "none" included, so unlike a key line it is never dropped.
      // Without the "none", the game's own button would come back at the next read.
      const std::string value = pad_value(settings.pad.of(*pad_action));
      pad_written[static_cast<int>(*pad_action)] = true;
      if (l.value == value) {
        out.append(raw).append("\n");
      } else {
        out.append(l.key).append(" = ").append(value).append("\n");
      }
      continue;
    }
    if (action) {
      const std::string value = binding_value(settings, *action);
      bindings_written[static_cast<int>(*action)] = true;
      // An action whose keys all went to others has no line: reading it
      // back, its own key gives way to theirs again.
      if (value.empty()) continue;
      if (l.value == value) {
        out.append(raw).append("\n");
      } else {
        out.append(l.key).append(" = ").append(value).append("\n");
      }
      continue;
    }
    // Comments, blank lines, malformed lines and unknown keys all come through here unchanged.
    if (!k) {
      out.append(raw).append("\n");
      continue;
    }
    const std::string value = write_value(*k, settings);
    written[k - kSettingRows] = true;
    // A value with no word removes its line, so a question that is unanswered again leaves no old
    // answer behind.
    if (value.empty()) continue;
    if (l.value == value) {
      out.append(raw).append("\n");  // the player's own spelling of the same value
    } else {
      out.append(k->key).append(" = ").append(value).append("\n");
    }
  }
  for (std::size_t i = 0; i < std::size(kSettingRows); ++i) {
    const SettingRow& row = kSettingRows[i];
    if (written[i] || !row.key) continue;
    const std::string value = write_value(row, settings);
    if (!value.empty()) out.append(row.key).append(" = ").append(value).append("\n");
  }
  for (int i = 0; i < kActionCount; ++i) {
    if (bindings_written[i] || binding_value(settings, static_cast<Action>(i)).empty()) continue;
    out.append(kBindingPrefix).append(action_code(static_cast<Action>(i))).append(" = ");
    out.append(binding_value(settings, static_cast<Action>(i))).append("\n");
  }
  for (int i = 0; i < kPadActionCount; ++i) {
    if (pad_written[i]) continue;
    out.append(kPadPrefix).append(pad_action_code(static_cast<PadAction>(i))).append(" = ");
    out.append(pad_value(settings.pad.buttons[i])).append("\n");
  }
  return out;
}

namespace {

// Whether every key is bound once at most and the menus can be worked.
bool keys_usable(const KeyBindings& keys) {
  for (int a = 0; a < kActionCount; ++a) {
    for (const std::string& k : keys.keys[a]) {
      if (k.empty()) continue;
      // Starting at a + 1 compares each pair of actions once. The same key twice within one action
      // is not a clash.
      for (int b = a + 1; b < kActionCount; ++b) {
        if (same_key_name(keys.keys[b][0], k) || same_key_name(keys.keys[b][1], k)) return false;
      }
    }
  }
  return !menu_action_without_key(keys);
}

bool buttons_usable(const PadBindings& pad) {
  for (int a = 0; a < kPadActionCount; ++a) {
    for (int b = a + 1; b < kPadActionCount; ++b) {
      // 0 means no button, so any number of actions may share it.
      if (pad.buttons[a] != 0 && pad.buttons[a] == pad.buttons[b]) return false;
    }
  }
  return true;
}

}  // namespace

// A three-way merge: with a volume kept at 5, ours 7 and theirs 3 gives 7, while ours still 5 and
// theirs 3 gives 3.
Settings merge_settings(const Settings& kept, const Settings& ours, const Settings& theirs) {
  Settings merged = theirs;
  for (const SettingRow& row : kSettingRows) {
    if (!row.key) continue;
    const std::string mine = write_value(row, ours);
    // Going through the file's spelling lets window_size, which has no get or set, merge like the
    // other rows, with width and height as one value. An empty spelling is not carried over, so
    // theirs stays.
    if (mine != write_value(row, kept) && !mine.empty()) read_value(row, mine, merged);
  }
  for (int a = 0; a < kActionCount; ++a) {
    if (ours.keys.keys[a] != kept.keys.keys[a]) merged.keys.keys[a] = ours.keys.keys[a];
  }
  // If A was Z and B was X, and we moved A to C while the other game moved B to C, the mix binds C
  // twice. Our whole set is then used, A on C and B on X, and their key changes are dropped.
  if (!keys_usable(merged.keys)) merged.keys = ours.keys;
  for (int a = 0; a < kPadActionCount; ++a) {
    if (ours.pad.buttons[a] != kept.pad.buttons[a]) merged.pad.buttons[a] = ours.pad.buttons[a];
  }
  if (!buttons_usable(merged.pad)) merged.pad = ours.pad;
  return merged;
}

void read_old_display_file(std::string_view text, Settings& settings) {
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    if (name == "window") {
      int w = 0, h = 0;
      // A missing or malformed number, or a size out of range, leaves the window size as it was.
      if (words >> w >> h && w >= kMinWindowW && h >= kMinWindowH && w <= kMaxWindowW && h <= kMaxWindowH) {
        settings.window_w = w;
        settings.window_h = h;
      }
    } else if (name == "scaling") {
      std::string v;
      words >> v;
      // The row is used without a null check, so kSettingRows must keep one whose key is
      // "scaling".
      read_value(*row_named("scaling"), v, settings);  // an unknown name keeps the default
    }
  }
}

SettingsFileRead read_settings_file(SettingsStore& store, Settings& settings, const KeyNameCheck& known_key) {
  if (store.path.empty()) return SettingsFileRead::missing;
  // A write an earlier game was killed in may have left its temporary file.
  remove_stale_temp_files(store.path);
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(store.path, kMaxSettingsBytes, &why, &system_error);
  if (!bytes) {
    // Set even when there is no file, so that a first write still compares against the settings
    // the game started with.
    store.kept = settings;
    if (system_error == ENOENT) return SettingsFileRead::missing;
    // The player's keys and comments may be in it: it is never written over.
    store.unreadable = true;
    std::fprintf(stderr, "petrica: ignoring the settings %s: %s; it is kept as it is\n", store.path.c_str(),
                 why.c_str());
    return SettingsFileRead::unreadable;
  }
  store.text.assign(bytes->begin(), bytes->end());
  for (const SettingsProblem& p : parse_settings(store.text, settings, known_key)) {
    std::fprintf(stderr, "petrica: %s:%d: %s\n", store.path.c_str(), p.line, p.what.c_str());
  }
  // Taken after parsing, so keys that gave way are part of the starting point and do not look like
  // changes made by the game.
  store.kept = settings;
  return SettingsFileRead::read;
}

void write_settings_file(SettingsStore& store, const Settings& settings) {
  if (store.path.empty() || store.unreadable) return;
  // Compares texts, not settings: when nothing of ours would change the text last seen, the disk
  // is not touched.
  if (format_settings(store.text, settings) == store.text) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(store.path).parent_path(), ec);
  // Another game on the same folder may have written the file since: what
  // this one changed goes into the file as it is now.
  std::string text;
  std::string why;
  const FileUpdate done = update_small_file(
      store.path, kMaxSettingsBytes,
      [&](const std::optional<std::string>& now) -> std::optional<std::string> {
        // The text is also kept in the outer variable, so that the store can remember exactly what
        // was handed over for writing.
        if (!now) return text = format_settings("", settings);
        Settings theirs;
        // No key check is passed, so a key name unknown here is not refused on that account, and
        // the problems found are not reported.
        parse_settings(*now, theirs);
        return text = format_settings(*now, merge_settings(store.kept, settings, theirs));
      },
      &why);
  switch (done) {
    case FileUpdate::written:
    case FileUpdate::unchanged:
      store.text = std::move(text);
      // Keeps our settings, not the merged ones. Where the other game's value won, ours still
      // equals kept, so the next merge leaves that value alone again.
      store.kept = settings;
      return;
    case FileUpdate::unreadable:
      // Every later call now returns at the top, so the message appears once.
      store.unreadable = true;
      std::fprintf(stderr, "petrica: cannot keep the settings in %s: it cannot be read (%s), so it is kept as it is\n",
                   store.path.c_str(), why.c_str());
      return;
    case FileUpdate::failed:
      // The store is left as it was, so the next call still sees the same changes and tries again.
      std::fprintf(stderr, "petrica: cannot keep the settings in %s: %s\n", store.path.c_str(), why.c_str());
      return;
  }
}

}  // namespace petrica
