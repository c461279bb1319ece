#include "game/enemies/enemy_tables.h"

namespace petrica {
namespace {

template <typename Record>
Record* append(EnemyTable<Record>& t) {
  if (t.count >= kEnemyCapacity) return nullptr;
  t.records[t.count] = Record{};
  return &t.records[t.count++];
}

template <typename Record, typename Position>
void place(EnemyTable<Record>& t, Position x, Position y) {
  if (Record* r = append(t)) {
    r->x = x;
    r->y = y;
  }
}

}  // namespace

void clear_enemies(Enemies& e) {
  e.patrollers.count = 0;
  e.hammer_throwers.count = 0;
  e.shell_walkers.count = 0;
  e.burnable_patrollers.count = 0;
  e.binders.count = 0;
  e.curse_floaters.count = 0;
  e.leapers.count = 0;
  e.burst_floaters.count = 0;
}

void place_enemy(Enemies& e, EnemyKind kind, int x, int y) {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  switch (kind) {
    case EnemyKind::patroller:
      place(e.patrollers, x, y);
      break;
    case EnemyKind::hammer_thrower: {
      const int i = e.hammer_throwers.count;
      place(e.hammer_throwers, x, y);
      if (i < kEnemyCapacity) e.hammer_throwers.hammers[i].fill({0, fx, fy, 0, 0});
      break;
    }
    case EnemyKind::shell_walker:
      if (ShellWalker* r = append(e.shell_walkers)) {
        r->x = x;
        r->y = y;
        for (int k = 0; k < kShellPieces; ++k) {
          r->pieces[k].x = fx + static_cast<float>(16 * (k % 2));
          r->pieces[k].y = fy + static_cast<float>(16 * (k / 2));
        }
      }
      break;
    case EnemyKind::burnable_patroller:
      place(e.burnable_patrollers, x, y);
      break;
    case EnemyKind::binder:
      place(e.binders, x, y);
      break;
    case EnemyKind::curse_floater:
      place(e.curse_floaters, fx, fy);
      break;
    case EnemyKind::leaper:
      if (Leaper* r = append(e.leapers)) {
        r->x = fx;
        r->y = fy;
        r->home_y = fy;
      }
      break;
    case EnemyKind::burst_floater: {
      const int i = e.burst_floaters.count;
      place(e.burst_floaters, fx, fy);
      if (i < kEnemyCapacity) e.burst_floaters.bolts[i].fill({});
      break;
    }
  }
}

}  // namespace petrica
