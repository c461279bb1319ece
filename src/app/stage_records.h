// The records of the player's clears (records.txt beside the save): the
// numbers of the stage being played are counted every play frame, taken into
// the records when the stage is cleared, and shown in a line under the
// result picture.
#pragma once

#include <functional>

namespace petrica {

struct Game;
struct Records;

// Takes `change` into the game's records and into records.txt as the file
// is now (another game on the same save folder may have written it since it
// was read: both games' clears are kept). A file that could not be read is
// never written over; that and any other failure are said in one line and
// the game goes on.
void change_records(Game& game, const std::function<void(Records&)>& change);
// Reads records.txt; each line it does not take is said in one line and
// kept as it is; a file that cannot be read is said and never written.
void load_records(Game& game);
// A stage starts: its numbers from zero.
void start_stage_run(Game& game);
// Counts one play frame; at the clear, takes the numbers into the records
// and writes them.
void count_stage_run(Game& game);
// The time, stars found and hearts lost, under the result picture at `picture_y`.
void draw_clear_line(Game& game, int picture_y);

}  // namespace petrica
