// The records of the player's clears (records.txt beside the save): the
// numbers of the stage being played are counted every play frame, taken into
// the records when the stage is cleared, and shown in a line under the
// result picture.
#pragma once

namespace petrica {

struct Game;

// Writes records.txt; a failure is said in one line and the game goes on.
void keep_records(Game& game);
// Reads records.txt; a damaged file is said in one line and left out.
void load_records(Game& game);
// A stage starts: its numbers from zero.
void start_stage_run(Game& game);
// Counts one play frame; at the clear, takes the numbers into the records
// and writes them.
void count_stage_run(Game& game);
// The time, stars found and hearts lost, under the result picture at `picture_y`.
void draw_clear_line(Game& game, int picture_y);

}  // namespace petrica
