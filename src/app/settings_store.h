// The player's settings file: read once at start (taking over the display
// file of earlier versions when there is no settings file yet), written
// whenever a setting changes and, in a window, with the window's size at the
// end. Nothing here ever stops the game: a file that cannot be read or
// written is said in one line on stderr and the game goes on.
#pragma once

#include <filesystem>

#include "save/settings.h"

namespace petrica {

struct Game;

// Reads `settings_file` into game.settings and hands the window's size and
// the scaling to the platform. `old_display_file` is read only when there is
// no settings file; what it held is written into a new one at once.
void load_settings(Game& game, const std::filesystem::path& settings_file,
                   const std::filesystem::path& old_display_file);

// The language `settings_file` names (Japanese when it names none or
// cannot be read), read quietly: load_settings reads it again and says
// what is wrong with it. Messages before there is a game need it.
Language settings_language(const std::filesystem::path& settings_file);

// Takes the scaling the player chose on the platform (F10) into the
// settings, and the window's size too when `window_size`; keeps what changed.
void follow_display_choice(Game& game, bool window_size);

}  // namespace petrica
