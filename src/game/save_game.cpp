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
  if (store.path.empty() || store.unreadable) return;
  if (format_settings(store.text, game.settings) == store.text) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(store.path).parent_path(), ec);
  // Another game on the same folder may have written the file since: what
  // this one changed goes into the file as it is now.
  std::string text;
  std::string why;
  const FileUpdate done = update_small_file(
      store.path, kMaxSettingsBytes,
      [&](const std::optional<std::string>& now) -> std::optional<std::string> {
        if (!now) return text = format_settings("", game.settings);
        Settings theirs;
        parse_settings(*now, theirs);
        return text = format_settings(*now, merge_settings(store.kept, game.settings, theirs));
      },
      &why);
  switch (done) {
    case FileUpdate::written:
    case FileUpdate::unchanged:
      store.text = std::move(text);
      store.kept = game.settings;
      return;
    case FileUpdate::unreadable:
      store.unreadable = true;
      std::fprintf(stderr, "petrica: cannot keep the settings in %s: it cannot be read (%s), so it is kept as it is\n",
                   store.path.c_str(), why.c_str());
      return;
    case FileUpdate::failed:
      std::fprintf(stderr, "petrica: cannot keep the settings in %s: %s\n", store.path.c_str(), why.c_str());
      return;
  }
}

std::vector<uint8_t> save_bytes(const Game& game) { return save_bytes(game.progress, game.options); }

}  // namespace petrica
