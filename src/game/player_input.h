// The player's controls, read from the keyboard or from joypad 1 as polled
// last (pad_bits), by the input mode chosen at start-up.
#pragma once

#include "game/game.h"
#include "platform/scan_codes.h"

namespace petrica {

inline bool keyboard_mode(const Game& g) { return g.input_mode == InputMode::keyboard; }

inline bool control_held(Game& g, int scan_code, int pad_bit) {
  return keyboard_mode(g) ? g.platform.key_down(scan_code) : (g.pad_bits & pad_bit) != 0;
}

inline bool left_held(Game& g) { return control_held(g, key::kLeft, pad::kLeft); }
inline bool right_held(Game& g) { return control_held(g, key::kRight, pad::kRight); }
inline bool up_held(Game& g) { return control_held(g, key::kUp, pad::kUp); }
inline bool down_held(Game& g) { return control_held(g, key::kDown, pad::kDown); }
inline bool jump_button_held(Game& g) { return control_held(g, key::kZ, pad::button(1)); }

// The jump input as the previous-frame fields keep it: 1/0 on the keyboard,
// the button's bit (16/0) on the joypad.
inline int jump_input_value(Game& g) {
  return keyboard_mode(g) ? (g.platform.key_down(key::kZ) ? 1 : 0) : (g.pad_bits & pad::button(1));
}

}  // namespace petrica
