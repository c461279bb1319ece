#include "game/save_game.h"

#include "game/game.h"
#include "save/save_file.h"
#include "save/settings_file.h"
#include "platform/small_files.h"

#include <cstdio>
#include <filesystem>
#include <string>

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

void keep_settings(Game& game) {
  SettingsStore& store = game.settings_store;
  if (store.path.empty()) return;
  std::string text = format_settings(store.text, game.settings);
  if (text == store.text) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(store.path).parent_path(), ec);
  std::string why;
  if (!write_small_file(store.path, text, &why)) {
    std::fprintf(stderr, "petrica: cannot keep the settings in %s: %s\n", store.path.c_str(), why.c_str());
    return;
  }
  store.text = std::move(text);
}

std::vector<uint8_t> save_bytes(const Game& game) { return save_bytes(game.progress, game.options); }

}  // namespace petrica
