// A fatal error as the player meets it: the message is always written on
// stderr; with the game's window open it is shown there, in the game's font
// and the menus' style, until the player confirms it (Enter, Z, Esc, the
// pad's button 1), closes the window, or the game is told to end (SIGTERM);
// without a window, the system's message box stands in.
#pragma once

#include <string_view>

#include "save/settings.h"

namespace petrica {

class Platform;
struct Game;

// `game` may be null: the error came before there was one. The message is
// the game's Japanese; it is shown in the game's language (the game's, or
// `language` before there is a game).
void report_fatal_error(Platform& platform, Game* game, std::string_view message, bool headless,
                        Language language = Language::ja);

// Shows the message in the window; false when there is no window or no font to do it with.
bool show_error_in_window(Game& game, std::string_view message);

}  // namespace petrica
