/*
 * Resets one boss's record to its defaults, places it at a map cell and fills its health for the
 * current difficulty. It then marks the boss present, the state update_bosses looks for before
 * stepping it.
 */
#include "game/game.h"
#include "game/bosses/bosses.h"

namespace petrica {
namespace {

// The fraction is set along with the points because the witch changes mode on boss_bar_fraction,
// not on boss_hp.
void fill_health(BossHealth& h, int hp) {
  h.boss_hp = hp;
  h.boss_hp_max = hp;
  h.boss_hp_shown = hp;
  h.boss_bar_fraction = 1.0f;
}

}  // namespace

void place_boss(Game& game, int b, int c, int r) {
  Bosses& bosses = game.bosses;
  // Read before the switch, so b must be a valid row even though default accepts any other value.
  const int hp = kBossHp[b][game.difficulty];
  // Cells are 32 px, so column 10, row 5 gives (320, 160).
  const int x = 32 * c;
  const int y = 32 * r;
  switch (b) {
    case 0: {
      const int attack_timer = bosses.mole.attack_timer;  // placement leaves it alone
      bosses.mole = MoleBoss{};
      bosses.mole.attack_timer = attack_timer;
      bosses.mole.x = x;
      bosses.mole.y = y;
      bosses.mole.home_y = y;
      fill_health(bosses.mole, hp);
      break;
    }
    case 1: {
      const int fireball_hits = bosses.urchin.fireball_hits;  // placement leaves it alone
      bosses.urchin = UrchinBoss{};
      bosses.urchin.fireball_hits = fireball_hits;
      bosses.urchin.x = static_cast<float>(x);
      bosses.urchin.y = static_cast<float>(y);
      fill_health(bosses.urchin, hp);
      break;
    }
    case 2:
      bosses.boar = BoarBoss{};
      bosses.boar.x = static_cast<float>(x);
      bosses.boar.y = static_cast<float>(y);
      fill_health(bosses.boar, hp);
      break;
    default:
      bosses.witch = WitchBoss{};
      bosses.witch.x = static_cast<float>(x);
      bosses.witch.y = static_cast<float>(y);
      fill_health(bosses.witch, hp);
      break;
  }
  bosses.state(b) = kBossPresent;
  bosses.boss_stage = 1;
}

}  // namespace petrica
