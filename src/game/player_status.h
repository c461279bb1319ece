// Pipe travel, the trap, the return flight and immunity: the steps of the
// player's frame that take control away from walking and jumping.
#pragma once

namespace petrica {

struct Game;

// The warp comes on the 40th frame of entering. Between its fades (which the
// frame order runs) the player is put at the warp exit, the stage takes the
// zone's background, the wind follows the zone and the countdowns stop.
bool pipe_warp_due(const Game& game);
void warp_through_pipe(Game& game);
// Counts the clock down and chooses the blink of the body.
void step_immunity(Game& game);
// Ten fresh jump presses free a trapped player.
void count_trap_escape(Game& game);
// Flies the player back to the last safe spot.
void steer_return_flight(Game& game);

}  // namespace petrica
