// How good a state of the search is: progress toward the goal along open
// cells, or on a boss stage the boss's bar, less the hit points it cost.
// Some stages want a power first, from the nearest block that gives it: the
// witch is hurt by fireballs alone, and in space the air runs out without
// the suit.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "distance_field.h"

namespace petrica::autoplay {

// A boss's body, world px.
struct Box {
  float x, y, w, h;
};

// The health record and body of boss b (0 mole, 1 urchin, 2 boar, 3 witch).
const BossHealth& boss_health(const Bosses& bosses, int b);
Box boss_box(const Bosses& bosses, int b);

class Scorer {
 public:
  explicit Scorer(const Game& g);

  float score(const Game& g) const;
  // Pixels still to go to the goal, or to the power wanted first.
  float distance(const Game& g) const;
  // The boss's bar and mode for the progress line, or "no boss".
  std::string boss_text(const Game& g) const;

 private:
  bool wants_power(const Player& p) const;
  float power_distance(const Game& g) const;
  const DistanceField& item_field(const Game& g, int x, int y) const;
  int boss_mode(const Game& g) const;

  int boss_ = -1;
  const Stage* stage_;
  int hp_start_ = 0;
  int power_first_ = 0;  // the power item kind wanted first, 0 none
  DistanceField field_;
  DistanceField bump_field_;
  // Fields to power items let out of their blocks, made when first needed.
  mutable std::vector<std::pair<std::pair<int, int>, std::unique_ptr<DistanceField>>> item_fields_;
};

}  // namespace petrica::autoplay
