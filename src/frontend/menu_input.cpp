/*
 * Turns held keys and buttons into single presses by comparing them with the flags of the previous
 * call. The flags live in the one Menu, so a key held across a change of page does not count again
 * there.
 */
#include "game/game.h"
#include "game/sounds.h"
#include "frontend/menu.h"
#include "game/player_input.h"

namespace petrica {

bool menu_input_step(Game& game) {
  Menu& m = game.menu;
  const bool up = up_held(game);
  const bool down = down_held(game);
  const bool confirm = control_held(game, key::kEnter, pad::button(1));
  if (up && m.up_held == 0) {
    m.menu_cursor -= 1;
    // The cursor may now be -1 or past the last row; clamp it before using it as an index.
    play_se(game, Sound::select1);
  }
  if (down && m.down_held == 0) {
    m.menu_cursor += 1;
    play_se(game, Sound::select1);
  }
  // Must be worked out before confirm_held is overwritten below.
  const bool fresh_confirm = confirm && m.confirm_held == 0;
  m.up_held = up ? 1 : 0;
  m.down_held = down ? 1 : 0;
  m.confirm_held = confirm ? 1 : 0;
  return fresh_confirm;
}

bool menu_back_pressed(Game& game) {
  Menu& m = game.menu;
  const bool back = control_held(game, key::kTab, pad::button(2));
  const bool fresh = back && m.back_held == 0;
  m.back_held = back ? 1 : 0;
  return fresh;
}

void clamp_menu_cursor(Game& game, int last_item) {
  int& c = game.menu.menu_cursor;
  if (c < 0) c = 0;
  if (c > last_item) c = last_item;
}

}  // namespace petrica
