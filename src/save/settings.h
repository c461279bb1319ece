// The player's settings, kept in settings.ini in the player's config folder
// (app/ reads and writes the file; save/settings_file.h turns its text into
// this record and back). Every default leaves the game as it always played.
#pragma once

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

}  // namespace petrica
