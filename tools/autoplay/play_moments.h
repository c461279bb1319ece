// The moments of a run the automatic player's tools ask about.
#pragma once

#include <cstring>

#include "app/app_records.h"
#include "game/game.h"
#include "game/gates.h"

namespace petrica::autoplay {

// A stage is being played: not the banner, the pause, the result or a game over.
inline bool live_play(const Game& g) {
  return std::strcmp(g.harness.loop, "play") == 0 && world_runs(g);
}

// The run is lost: a game over, or no hit point left.
inline bool lost_the_game(const Game& g) { return game_lost(g.flow) || g.progress.hp[g.difficulty] <= 0; }

}  // namespace petrica::autoplay
