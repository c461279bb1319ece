#include "game/save_game.h"

#include "game/game.h"
#include "save/save_file.h"

namespace petrica {

void read_save(Game& game) { read_save(game.save_path, game.progress, game.options); }

void write_save(Game& game) { write_save(game.save_path, game.progress, game.options); }

void save_io(Game& game, int mode) {
  if (mode == 0) read_save(game);
  if (mode == 1) write_save(game);
}

std::vector<uint8_t> save_bytes(const Game& game) { return save_bytes(game.progress, game.options); }

}  // namespace petrica
