/*
 * Loads the player's settings at start and keeps the window size and scaling in step between
 * game.settings and the platform. load_settings comes first: it sets the store's path, resets the
 * settings, reads the file or the old display file, and passes the result to the platform.
 * follow_display_choice later copies the other way, from the platform into the settings.
 * settings_language stands apart and needs no game.
 */
#include "app/settings_store.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "game/game.h"
#include "game/save_game.h"
#include "platform/small_files.h"
#include "save/settings_file.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxOldDisplayBytes = 4096;  // the old file held three short lines

std::optional<std::string> read_text(const fs::path& file, std::size_t max_bytes, const char* what) {
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(file.string(), max_bytes, &why, &system_error);
  if (!bytes) {
    // None yet is a first run; anything else is said and the defaults kept.
    if (system_error != ENOENT) std::fprintf(stderr, "petrica: ignoring %s %s: %s\n", what, file.c_str(), why.c_str());
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

void hand_display_choice_to_platform(Game& game) {
  DisplayChoice c;
  c.window_w = game.settings.window_w;
  c.window_h = game.settings.window_h;
  c.scaling = game.settings.scaling;
  game.platform.set_display_choice(c);
}

}  // namespace

void load_settings(Game& game, const fs::path& settings_file, const fs::path& old_display_file) {
  SettingsStore& store = game.settings_store;
  store.path = settings_file.string();
  // Starts from the defaults, so whatever the file does not set keeps its default value.
  game.settings = Settings{};
  const auto known_key = [&game](const std::string& name) { return game.platform.knows_key_name(name); };
  const SettingsFileRead read = read_settings_file(store, game.settings, known_key);
  // The old file is taken over when the new one is missing, not when it is there but cannot be
  // used; otherwise the old values would be written in its place.
  if (!store.path.empty() && read == SettingsFileRead::missing && !old_display_file.empty()) {
    if (const auto old = read_text(old_display_file, kMaxOldDisplayBytes, "the old display settings")) {
      read_old_display_file(*old, game.settings);
      keep_settings(game);
    }
  }
  // Reached on every path, so the platform gets the defaults when neither file gave anything.
  hand_display_choice_to_platform(game);
}

Language settings_language(const fs::path& settings_file) {
  Settings settings;
  if (settings_file.empty()) return settings.language;
  if (const auto bytes = read_small_file(settings_file.string(), kMaxSettingsBytes)) {
    parse_settings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), settings);
  }
  return settings.language;
}

void follow_display_choice(Game& game, bool window_size) {
  const DisplayChoice c = game.platform.display_choice();
  Settings& s = game.settings;
  // Compared before the assignment below, which would make the two equal.
  const bool scaling_changed = c.scaling != s.scaling;
  s.scaling = c.scaling;
  if (window_size) {
    s.window_w = c.window_w;
    s.window_h = c.window_h;
  }
  // The window's size is copied only on request, so a change of scaling alone keeps the size
  // already in the settings.
  if (scaling_changed || window_size) keep_settings(game);
}

}  // namespace petrica
