// SDL scancodes for the game's keyboard numbering (DirectInput's).
#pragma once

#include <array>

namespace petrica {

// Index: the game's scan code 0..255; value: an SDL_Scancode, 0 when none.
std::array<int, 256> dik_to_sdl_table();

}  // namespace petrica
