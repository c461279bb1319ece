// The ghosts kept in the ghosts/ folder beside the save, one a stage and
// difficulty (save/ghost_file.h): finding a stage's ghost and whether it
// still fits its stage, and keeping a new one.
#pragma once

#include <optional>
#include <string>

#include "game/app_records.h"
#include "save/ghost_file.h"

namespace petrica {

struct Game;

struct ShelvedGhost {
  GhostState state = GhostState::none;
  std::string path;     // the ghost's file
  std::string problem;  // why a damaged or stale ghost is not used
  std::optional<GhostScript> ghost;  // a ready one
};

// The ghost of a stage: none when no file is kept (or no folder is known),
// damaged when it does not read as that stage's ghost, stale when its map
// has changed since.
ShelvedGhost look_for_ghost(Game& game, int difficulty, int stage);

// The stamp of a stage's map as it is now: its file and the hash of its bytes.
std::optional<MapStamp> stamp_of_map(Game& game, int difficulty, int stage);

// Keeps `text` as the stage's ghost, the folder made when missing; false
// with `why` saying what went wrong (the old ghost is then left as it was).
bool shelve_ghost(Game& game, int difficulty, int stage, const std::string& text, std::string* why);

}  // namespace petrica
