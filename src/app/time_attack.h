// A time attack: a cleared stage played again from the stage select, with a
// fresh game's hearts and powers, against the clock and the ghost of the
// fastest run kept for it. It writes nothing to save.dat; its time and the
// ghost are kept when it clears, and the player comes back to the stage
// select on its stage.
#pragma once

#include <memory>

#include "app/ghost_run.h"

namespace petrica {

struct Game;

// At a stage start the stage select asked to be a time attack, before the
// stage's own start: fresh hearts, no stars, a fresh player, the stage's
// ghost started when one can race (a damaged or stale one, or one whose
// header's time is not the time its inputs make, is said in one line on
// stderr and noted on screen), and this run's inputs kept from the
// next presented frame, the first of the fade-in. The ghost's game is the
// caller's to keep for the stage; nothing when none races.
std::unique_ptr<GhostRun> begin_time_attack(Game& game);

// The ghost's step of a play frame, before it is drawn: see ghost_run.h.
void step_ghost(Game& game);

// After every presented frame of the player's game: the frame's inputs
// while they are kept; at the clear the records, and the ghost replaced when
// this run is faster than the one it raced (or none could race).
void record_attack_frame(Game& game);

// The stage is left (every exit has read the save's progress back): the
// ghost goes and the title will open on the stage select at this stage.
void end_time_attack(Game& game);

}  // namespace petrica
