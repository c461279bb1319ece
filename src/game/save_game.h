// The game's save: save.dat at the game's save_path, holding each
// difficulty's progress and the four options (save/save_file.h).
#pragma once

#include <cstdint>
#include <vector>

namespace petrica {

struct Game;

// A game whose save is held in memory (a watched replay) reads and writes
// that instead and never touches save.dat.
void read_save(Game& game);
void write_save(Game& game);
// mode 0 reads, 1 writes, anything else does nothing.
void save_io(Game& game, int mode);
// Writes the player's settings file (settings.ini) when its text would
// change; a failure is said in one line on stderr and the game goes on.
void keep_settings(Game& game);
// The file's bytes for the game's current state.
std::vector<uint8_t> save_bytes(const Game& game);

}  // namespace petrica
