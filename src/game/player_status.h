// Pipe travel, the trap, the return flight and immunity: the steps of the
// player's frame that take control away from walking and jumping.
#pragma once

namespace petrica {

struct Game;

// Tries the four pipe entries; true when one was entered.
bool enter_pipe(Game& game);
// The warp on the 40th frame of entering, the end after 32 frames of leaving.
void step_pipe_warp_and_exit(Game& game);
// Moves the player 2 px per frame along the pipe.
void move_in_pipe(Game& game);
// Counts the clock down and chooses the blink of the body.
void step_immunity(Game& game);
// Ten fresh jump presses free a trapped player.
void count_trap_escape(Game& game);
// Flies the player back to the last safe spot.
void steer_return_flight(Game& game);

}  // namespace petrica
