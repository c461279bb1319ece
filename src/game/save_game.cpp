/*
 * Moves progress and options between the game and its save, choosing memory over the file at
 * save_path when memory_save is set.
 */
#include "game/save_game.h"

#include "game/game.h"
#include "save/save_file.h"
#include "save/settings_file.h"

namespace petrica {

void read_save(Game& game) {
  if (game.memory_save) {
    read_save_bytes(*game.memory_save, "", game.progress, game.options);
    return;
  }
  read_save(game.save_path, game.progress, game.options);
}

void write_save(Game& game) {
  if (game.memory_save) {
    *game.memory_save = save_bytes(game.progress, game.options);
    return;
  }
  write_save(game.save_path, game.progress, game.options);
}

void save_io(Game& game, int mode) {
  if (mode == 0) read_save(game);
  if (mode == 1) write_save(game);
}

// Goes to settings_store even when the save is held in memory.
void keep_settings(Game& game) {
  write_settings_file(game.settings_store, game.settings);
}

std::vector<uint8_t> save_bytes(const Game& game) { return save_bytes(game.progress, game.options); }

}  // namespace petrica
