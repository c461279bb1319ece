// The settings screen, over a dimmed frame in the menus' style: language,
// music and effects volume, keyboard and controller controls, scaling,
// pausing when the window loses the focus, and the start-up questions.
// F1 or the controller's Back button opens it from the title menus, the
// stage select and the pause screen, and closes it again; Esc closes it too.
// It answers the keyboard (the player's own keys), the controller and the mouse.
#pragma once

#include "frontend/frontend_records.h"
#include "platform/bindings.h"

namespace petrica {

struct Game;

inline constexpr int kSettingsKey = 59;  // F1, in the game's scan codes
inline constexpr int kSettingsButton = kSettingsPadButton;  // the controller's Back button

// One frame where the screen may open: opens or closes it on a fresh F1 or
// Back, and while it is open draws it and takes the frame's input. True
// while it is open: the page under it must leave the input alone.
bool step_settings_screen(Game& game);

// Whether Esc ends the game this frame: while the screen is open Esc closes
// it instead (or stops a key being bound), and that press never ends the game.
bool escape_quits(Game& game);

}  // namespace petrica
