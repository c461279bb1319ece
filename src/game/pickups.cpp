#include "game/pickups.h"

#include "app/game.h"

namespace petrica {

void gain_stars(Game& game, int n) {
  int& stars = game.progress.stars[game.difficulty];
  stars += n;
  if (stars > 99) {
    game.progress.hp[game.difficulty] += 1;
    play_se(game, Sound::heart);
    stars = n == 1 ? 0 : stars - 100;
  }
}

void spawn_blue_star(Game& game, float x, float y) {
  Pickups& pk = game.pickups;
  if (pk.blue_star_count >= kBlueStarCapacity) return;
  pk.blue_stars[pk.blue_star_count++] = {1, x, y, -0.95f, 360};
}

void update_pickups(Game& game) { update_fireballs(game); }

void update_fireballs(Game& /*game*/) {}

}  // namespace petrica
