// The game's gates: the few questions every pass asks before it moves
// anything. Use these rather than testing the flow's flags by hand, so that
// one rule reads the same everywhere.
#pragma once

#include "game/game.h"

namespace petrica {

// --- the flow's own states ---

// Play is live: the intro banner is over.
inline bool play_live(const GameFlow& f) { return f.play_state == PlayState::live; }
inline bool is_paused(const GameFlow& f) { return f.paused != 0; }
// The stage is cleared: the result picture slides in or stands.
inline bool is_cleared(const GameFlow& f) { return f.stage_cleared != StageClear::not_cleared; }
// The game is lost: the game-over picture or the continue prompt is up.
inline bool game_lost(const GameFlow& f) { return f.game_over_state != GameOverState::none; }

// --- what runs ---

// Time runs: the game is neither paused nor over. Timers, immunity, bosses,
// lifts and pickups go on during the intro banner and the result picture.
inline bool time_runs(const GameFlow& f) { return !is_paused(f) && !game_lost(f); }
inline bool time_runs(const Game& game) { return time_runs(game.flow); }

// The stage is undecided: neither cleared nor lost (a pause does not decide
// it: the star switch's clock runs on under the pause screen).
inline bool stage_undecided(const GameFlow& f) { return !is_cleared(f) && !game_lost(f); }

// The stage is live: time runs and the stage is not cleared, banner or not.
inline bool stage_live(const GameFlow& f) { return time_runs(f) && !is_cleared(f); }
inline bool stage_live(const Game& game) { return stage_live(game.flow); }

// Play runs: play is live and time runs; the player still moves under the
// result picture.
inline bool play_runs(const GameFlow& f) { return play_live(f) && time_runs(f); }

// The world runs: play runs and the stage is not cleared. Enemies walk,
// fireballs fly, air is used up.
inline bool world_runs(const GameFlow& f) { return play_runs(f) && !is_cleared(f); }
inline bool world_runs(const Game& game) { return world_runs(game.flow); }

// The scene runs: play is live, not paused and not cleared; the game-over
// picture does not stop it (a shell's pieces fly on under it).
inline bool scene_runs(const GameFlow& f) { return play_live(f) && !is_paused(f) && !is_cleared(f); }

// --- the player ---

// The player meets the terrain: neither in a pipe nor on the return flight.
inline bool player_meets_terrain(const Game& game) {
  return game.player.pipe_state == 0 && game.player.returning == 0;
}

// The player can act: the world runs and nothing holds the player (a trap,
// the return flight, a pipe).
inline bool player_can_act(const Game& game) {
  return world_runs(game) && game.player.trapped == 0 && player_meets_terrain(game);
}

// An enemy's touch counts: time runs and the player is not immune.
inline bool player_touchable(const Game& game) { return game.player.invincible == 0 && time_runs(game); }

// Hearts can be lost: not once the stage is cleared, while the player still
// moves under the result picture (it and the records count the clear's).
inline bool hearts_can_be_lost(const Game& game) { return !is_cleared(game.flow); }

}  // namespace petrica
