#pragma once

namespace petrica {

struct Game;

struct Credits {
  float credits_y = 480;  // screen y of the first line
  int credits_done = 0;
};

// Rolls the staff credits after the last stage; returns when the music has
// faded out or the window is closing.
void run_credits(Game& game);

}  // namespace petrica
