/*
 * Steps the bosses that are present, in a fixed order from boss 1 to boss 4. Blending is reset
 * after each one so that its draw mode does not carry into later drawing.
 */
#include "game/game.h"
#include "game/bosses/bosses.h"

namespace petrica {

void update_bosses(Game& game) {
  Bosses& b = game.bosses;
  if (b.boss1_state == kBossPresent) {
    update_giant_mole(game);
    game.platform.set_blend(BlendMode::none, 0);
  }
  if (b.boss2_state == kBossPresent) {
    update_giant_urchin(game);
    game.platform.set_blend(BlendMode::none, 0);
  }
  if (b.boss3_state == kBossPresent) {
    update_giant_boar(game);
    game.platform.set_blend(BlendMode::none, 0);
  }
  if (b.boss4_state == kBossPresent) {
    update_super_giant_witch(game);
    game.platform.set_blend(BlendMode::none, 0);
  }
}

}  // namespace petrica
