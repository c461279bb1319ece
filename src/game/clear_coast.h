// After a clear the player coasts to a stop while the result picture slides
// in and holds (the title demo's result slide too).
#pragma once

namespace petrica {

struct Game;

// One frame of the coast: the run speed dies away by 0.975.
void coast_after_clear(Game& game);

}  // namespace petrica
