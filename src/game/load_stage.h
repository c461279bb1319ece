// Starting a stage's map: its row of the stage table, its map file and the
// records its objects make.
#pragma once

namespace petrica {

struct Game;

// Loads stage -1..20 of the current difficulty: its row, its map and its
// objects. A map that cannot be read ends the game.
void load_stage(Game& game, int stage_index);

// Turns the codes of the map just read into the stage's records.
void place_objects(Game& game);

}  // namespace petrica
