// The game's gates: the few questions every pass asks before it moves
// anything. Use these rather than testing the flow's flags by hand, so that
// one rule reads the same everywhere.
#pragma once

#include "game/game.h"

namespace petrica {

// Time runs: the game is neither paused nor over. Timers, immunity, bosses,
// lifts and pickups go on during the intro banner and the result picture.
inline bool time_runs(const GameFlow& f) { return f.paused == 0 && f.game_over_state == 0; }
inline bool time_runs(const Game& game) { return time_runs(game.flow); }

// The world runs: play is live (the intro banner is over) and time runs,
// and the stage is not cleared. Enemies walk, fireballs fly, air is used up.
inline bool world_runs(const GameFlow& f) { return f.play_state == 1 && f.stage_cleared == 0 && time_runs(f); }
inline bool world_runs(const Game& game) { return world_runs(game.flow); }

// The player can act: the world runs and nothing holds the player (a trap,
// the return flight, a pipe).
inline bool player_can_act(const Game& game) {
  const Player& p = game.player;
  return world_runs(game) && p.trapped == 0 && p.returning == 0 && p.pipe_state == 0;
}

// An enemy's touch counts: time runs and the player is not immune.
inline bool player_touchable(const Game& game) { return game.player.invincible == 0 && time_runs(game); }

// Hearts can be lost: not once the stage is cleared, while the player still
// moves under the result picture (it and the records count the clear's).
inline bool hearts_can_be_lost(const Game& game) { return game.flow.stage_cleared == 0; }

}  // namespace petrica
