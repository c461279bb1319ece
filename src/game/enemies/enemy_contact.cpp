/*
 * Tests the player's corner against contact boxes and applies the result of a touch. Enemy steps
 * call a box test first and enemy_touch on a hit; invincibility is not checked here, so callers
 * that respect it test it themselves.
 */
#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"
#include "game/player.h"

namespace petrica {

bool box_hit(const Game& game, float x1, float x2, float y1, float y2) {
  const Player& p = game.player;
  return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2;
}

bool box_hit_strict(const Game& game, float x1, float x2, float y1, float y2) {
  const Player& p = game.player;
  return x1 < p.x && p.x < x2 && y1 < p.y && p.y < y2;
}

void enemy_touch(Game& game, TouchEffect effect) {
  Player& p = game.player;
  if (!hearts_can_be_lost(game)) return;  // an enemy met after the clear does nothing
  // Comes before the switch, so a barrier also blocks the trap and the curse.
  if (p.barrier_on == 1) {
    damage_player(game);  // with a barrier up this only wears the barrier
    return;
  }
  switch (effect) {
    case TouchEffect::standard:
      damage_player(game);
      break;
    case TouchEffect::trap:
      hurt_player(game, 240);
      p.trapped = 1;
      p.trap_presses = 1;
      break;
    case TouchEffect::curse:
      // Contact can repeat every frame; an already slowed player is not cursed again and the sound
      // does not replay.
      if (p.slowed != 0) break;
      p.slowed = 1;
      p.fire_power = 0;
      p.jump_power = 0;
      p.trapped = 0;
      play_se(game, Sound::statusdown);
      break;
  }
}

}  // namespace petrica
