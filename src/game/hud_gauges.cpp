#include "game/hud_gauges.h"

#include <algorithm>

#include "game/game.h"

namespace petrica {
namespace {

constexpr int kMaxHearts = 20;
// Per boss: how far the shown hit points move per frame.
constexpr int kBarStep[kBossCount] = {1, 4, 5, 25};

void clamp_hit_points(Game& game) {
  int& h = game.progress.hp[game.difficulty];
  h = std::clamp(h, 0, kMaxHearts);
}

// The shown hit points move towards the real ones a step each frame.
void step_boss_bars(Game& game) {
  if (game.bosses.boss_stage != 1) return;
  for (int b = 0; b < kBossCount; ++b) {
    if (game.bosses.state(b) != kBossPresent) continue;
    BossHealth& boss = game.bosses.health(b);
    if (boss.boss_hp < 1) boss.boss_hp = 0;
    if (boss.boss_hp < boss.boss_hp_shown) boss.boss_hp_shown -= kBarStep[b];
    if (boss.boss_hp > boss.boss_hp_shown) boss.boss_hp_shown += kBarStep[b];
    boss.boss_bar_fraction = static_cast<float>(boss.boss_hp_shown) / static_cast<float>(boss.boss_hp_max);
  }
}

}  // namespace

void step_hud_gauges(Game& game) {
  clamp_hit_points(game);
  step_boss_bars(game);
}

}  // namespace petrica
