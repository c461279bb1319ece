// Copies of the part of a Game that a play frame changes, so a search can
// try many inputs from one moment. The stage's fixed data (its markers, the
// tables' unused capacity) is copied once with copy_stage_into.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game.h"

namespace petrica::autoplay {

// Everything of `from` that a stage needs, big tables included: makes `to`
// a twin of `from` in the middle of its stage. Done once per search.
void copy_stage_into(const Game& from, Game& to);

class GameSnapshot {
 public:
  // Takes the moving state of a game whose stage matches the one this
  // snapshot is restored into. Reuses its buffers: no allocation once warm.
  void capture(const Game& game);
  void restore(Game& game) const;

 private:
  // The moving records (for_each_game_record), copied whole one after another.
  std::vector<uint8_t> moving_;
  int background_ = 0;
  int zone_background_ = 0;
  int stage_effect_ = 0;

  // The used part of the big tables.
  std::vector<uint8_t> cells_;  // the map's own rectangle, column by column
  std::vector<uint8_t> tables_;  // every table's used records, packed in a fixed order
};

}  // namespace petrica::autoplay
