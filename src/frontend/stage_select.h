#pragma once

namespace petrica {

struct Game;

// The stage select pages: the list, the locked message, the replay question
// and the chosen stage.
void run_stage_select_pages(Game& game);

}  // namespace petrica
