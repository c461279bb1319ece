/*
 * Gives each stage and difficulty one file in the ghosts folder. A lookup reads and parses that
 * file, then compares the map stamp stored in it with one taken from the current map; shelving
 * writes to the same path. An empty folder name turns both off.
 */
#include "game/ghost_shelf.h"

#include <cerrno>
#include <filesystem>

#include "game/game.h"
#include "platform/small_files.h"

namespace petrica {
namespace {

std::string path_of(const Game& game, int difficulty, int stage) {
  return (std::filesystem::path(game.ghosts_folder) / ghost_file_name(difficulty, stage)).string();
}

}  // namespace

std::optional<MapStamp> stamp_of_map(Game& game, int difficulty, int stage) {
  const std::string file = map_file_of(difficulty, stage);
  const auto bytes = game.platform.read_file(file);
  if (!bytes) return std::nullopt;
  return MapStamp{file, map_hash(*bytes)};
}

ShelvedGhost look_for_ghost(Game& game, int difficulty, int stage) {
  ShelvedGhost out;
  if (game.ghosts_folder.empty()) return out;
  out.path = path_of(game, difficulty, stage);
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(out.path, kMaxGhostBytes, &why, &system_error);
  // A missing file is the ordinary case of no ghost; other read failures count as damaged.
  if (!bytes && system_error == ENOENT) return out;
  auto damaged = [&](const std::string& reason) {
    out.state = GhostState::damaged;
    out.problem = reason;
    return out;
  };
  if (!bytes) return damaged(why);
  auto ghost = parse_ghost(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), difficulty,
                           stage, &why);
  if (!ghost) return damaged(why);
  const auto now = stamp_of_map(game, difficulty, stage);
  // A map that can't be read now also makes the ghost stale, since nothing confirms the match.
  if (!now || !(ghost->facts.map == *now)) {
    out.state = GhostState::stale;
    out.problem = "it was made on another version of " + ghost->facts.map.map_file;
    return out;
  }
  out.state = GhostState::ready;
  out.ghost = std::move(ghost);
  return out;
}

bool shelve_ghost(Game& game, int difficulty, int stage, const std::string& text, std::string* why) {
  if (game.ghosts_folder.empty()) {
    if (why) *why = "no folder to keep it in";
    return false;
  }
  // A folder that already exists sets no error, so only a real failure stops the write.
  std::error_code ec;
  std::filesystem::create_directories(game.ghosts_folder, ec);
  if (ec) {
    if (why) *why = ec.message();
    return false;
  }
  return write_small_file(path_of(game, difficulty, stage), text, why);
}

}  // namespace petrica
