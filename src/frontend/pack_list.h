// The title's user stages: the packs found (their title, author and stages;
// a pack that does not read, with its message), then the stages of the one
// chosen with their clears, best times and proofs. Choosing a stage leaves
// the title with the shelf's chosen stage set; the game flow plays it and
// comes back here.
#pragma once

#include "frontend/frontend_records.h"

namespace petrica {

struct Game;

// From the title menu: the list of packs, on its first pack.
void open_user_stages(Game& game);
// One frame of the page: its drawing, then its input.
void user_stages_page(Game& game);

}  // namespace petrica
