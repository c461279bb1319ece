// The enemy pass and what every kind shares: when the world runs, the
// contact box and the contact effect.
#pragma once

namespace petrica {

struct Game;

// Moves, tests and draws every enemy, kind after kind in the order of the
// list of kinds (for_each_enemy_kind).
void update_enemies(Game& game);

// The player's top-left corner inside x1..x2, y1..y2 (inclusive).
bool box_hit(const Game& game, float x1, float x2, float y1, float y2);
// The same with strict comparisons.
bool box_hit_strict(const Game& game, float x1, float x2, float y1, float y2);

// What touching an enemy does when no barrier is up.
enum class TouchEffect { standard, trap, curse };
// An enemy's or projectile's touch: the barrier takes it if one is up,
// otherwise the effect happens.
void enemy_touch(Game& game, TouchEffect effect);

}  // namespace petrica
