// The player's settings, kept in settings.ini in the player's config folder.
// Each setting is a field of Settings (its initializer is the default) and
// one row of kSettingRows below: its key in the file, how its value is
// spelt there, and its row on the settings screen. The file's reader and
// writer (save/settings_file.h) and the settings screen go over the rows;
// a new setting is its field, its row, the code that follows it and a line
// of the round-trip test. Every default leaves the game as it always played.
#pragma once

#include <array>
#include <span>

#include "platform/bindings.h"
#include "platform/display_choice.h"
#include "platform/platform.h"

namespace petrica {

enum class Language : int { ja = 0, en = 1 };

struct Settings {
  Language language = Language::ja;
  int music_volume = kFullSoundLevel;
  int effects_volume = kFullSoundLevel;
  bool pause_on_focus_loss = true;
  Scaling scaling = Scaling::automatic;
  int window_w = 640;  // px, the windowed size
  int window_h = 480;
  // The start-up questions: asked every time, or answered from the last answers.
  bool remember_startup_answers = false;
  int input_device = -1;  // last answer: 0 keyboard, 1 controller; -1 none yet
  int fullscreen = -1;    // last answer: 0 windowed, 1 full screen; -1 none yet
  KeyBindings keys = default_key_bindings();
  PadBindings pad;  // the controller's buttons; 0 is none
  bool operator==(const Settings&) const = default;
};

// How a value is spelt in settings.ini.
enum class SettingForm : int {
  none,         // not in the file (a page of the settings screen)
  words,        // one word a value (SettingRow::words); a value without a word is left out
  level,        // a whole number 0..kFullSoundLevel
  window_size,  // WIDTHxHEIGHT
};

// What a row of the settings screen's first page is.
enum class SettingRowKind : int {
  hidden,      // not on the screen (the game keeps it itself)
  choice,      // left, right and confirm go round its values
  level,       // left and right step 0..kFullSoundLevel; confirm goes round
  keys_page,   // confirm opens the keyboard's keys (the key_* lines)
  pad_page,    // confirm opens the controller's buttons (the pad_* lines)
};

// What the game must be told when the screen changes a value.
enum class SettingEffect : int { none, sound_levels, display };

inline constexpr int kMostSettingWords = 3;
using SettingWords = std::array<const char*, kMostSettingWords>;

struct SettingRow {
  const char* key;  // in settings.ini; nullptr when not in the file
  SettingForm form;
  // The value as a number: a word's index, a level; -1 for an unanswered question.
  int (*get)(const Settings&);
  void (*set)(Settings&, int);
  SettingWords words;   // the file's word for each value, by number
  const char* problem;  // what the reader says of a value it cannot use
  // On the settings screen's first page:
  SettingRowKind kind;
  int place;                 // its row, from the top; -1 when hidden
  const char* label;         // text id of its label
  SettingWords shown;        // text ids of its values, by number
  SettingEffect effect;
};

// In the file's order: a new file lists them so, then the key_* and pad_* lines.
inline constexpr SettingRow kSettingRows[] = {
    {"language", SettingForm::words,
     [](const Settings& s) { return static_cast<int>(s.language); },
     [](Settings& s, int v) { s.language = static_cast<Language>(v); },
     {"ja", "en"}, "the language is ja or en",
     SettingRowKind::choice, 0, "settings.language", {"settings.japanese", "settings.english"}, SettingEffect::none},
    {"music_volume", SettingForm::level,
     [](const Settings& s) { return s.music_volume; }, [](Settings& s, int v) { s.music_volume = v; },
     {}, "a volume is a whole number from 0 to 10",
     SettingRowKind::level, 1, "settings.music_volume", {}, SettingEffect::sound_levels},
    {"effects_volume", SettingForm::level,
     [](const Settings& s) { return s.effects_volume; }, [](Settings& s, int v) { s.effects_volume = v; },
     {}, "a volume is a whole number from 0 to 10",
     SettingRowKind::level, 2, "settings.effects_volume", {}, SettingEffect::sound_levels},
    {"pause_on_focus_loss", SettingForm::words,
     [](const Settings& s) { return s.pause_on_focus_loss ? 1 : 0; },
     [](Settings& s, int v) { s.pause_on_focus_loss = v == 1; },
     {"off", "on"}, "the value is on or off",
     SettingRowKind::choice, 6, "settings.focus_pause", {"options.off", "options.on"}, SettingEffect::none},
    {"scaling", SettingForm::words,
     [](const Settings& s) { return static_cast<int>(s.scaling); },
     [](Settings& s, int v) { s.scaling = static_cast<Scaling>(v); },
     {"auto", "sharp", "fill"}, "the scaling is auto, sharp or fill",
     SettingRowKind::choice, 5, "settings.scaling", {"settings.auto", "settings.sharp", "settings.fill"},
     SettingEffect::display},
    {"window_size", SettingForm::window_size, nullptr, nullptr,
     {}, "the window size is WIDTHxHEIGHT, from 160x120 to 7680x4320",
     SettingRowKind::hidden, -1, nullptr, {}, SettingEffect::none},
    {"startup_questions", SettingForm::words,
     [](const Settings& s) { return s.remember_startup_answers ? 1 : 0; },
     [](Settings& s, int v) { s.remember_startup_answers = v == 1; },
     {"ask", "remember"}, "the value is remember or ask",
     SettingRowKind::choice, 7, "settings.startup", {"settings.ask", "settings.remember"}, SettingEffect::none},
    {"input_device", SettingForm::words,
     [](const Settings& s) { return s.input_device; }, [](Settings& s, int v) { s.input_device = v; },
     {"keyboard", "controller"}, "the value is controller or keyboard",
     SettingRowKind::hidden, -1, nullptr, {}, SettingEffect::none},
    {"fullscreen", SettingForm::words,
     [](const Settings& s) { return s.fullscreen; }, [](Settings& s, int v) { s.fullscreen = v; },
     {"no", "yes"}, "the value is yes or no",
     SettingRowKind::hidden, -1, nullptr, {}, SettingEffect::none},
    {nullptr, SettingForm::none, nullptr, nullptr, {}, nullptr,
     SettingRowKind::keys_page, 3, "settings.keyboard", {"settings.open"}, SettingEffect::none},
    {nullptr, SettingForm::none, nullptr, nullptr, {}, nullptr,
     SettingRowKind::pad_page, 4, "settings.controller", {"settings.open"}, SettingEffect::none},
};

inline constexpr std::span<const SettingRow> setting_rows() { return kSettingRows; }

}  // namespace petrica
