// The boss pass: bosses 1 to 4, each while it is present.
#pragma once

namespace petrica {

struct Game;

// Updates and draws every present boss in order, the mole first.
void update_bosses(Game& game);

// Places boss b (0 the mole .. 3 the witch) at cell (c, r): dormant, full
// hit points for the difficulty, projectiles gone. The mole's attack_timer
// and the urchin's fireball_hits keep their values from an earlier attempt.
void place_boss(Game& game, int b, int c, int r);

// One boss's frame each; update_bosses calls them while the boss is present.
void update_giant_mole(Game& game);
void update_giant_urchin(Game& game);
void update_giant_boar(Game& game);
void update_super_giant_witch(Game& game);

}  // namespace petrica
