// The title menus' page and cursor. A negative page asks the game flow to
// leave the title and start the chosen stage.
#pragma once

namespace petrica {

struct Menu {
  int menu_page = 0;
  int menu_cursor = 0;
};

}  // namespace petrica
