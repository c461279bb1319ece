// Clearing and placing, made from the list of kinds.
#include "game/enemies/enemy_tables.h"

#include <type_traits>

namespace petrica {

// Only the counts drop to zero; old records stay until place_enemy resets their slot.
void clear_enemies(Enemies& e) {
  for_each_enemy_kind([&](const auto& k) { (e.*k.table).count = 0; });
}

void place_enemy(Enemies& e, EnemyKind kind, int x, int y) {
  for_each_enemy_kind([&](const auto& k) {
    if (k.kind != kind) return;
    auto& t = e.*k.table;
    // A full table drops the enemy silently.
    if (t.count >= kEnemyCapacity) return;
    const int i = t.count++;
    auto& r = t.records[i];
    r = typename std::remove_cvref_t<decltype(k)>::Record{};
    r.x = static_cast<decltype(r.x)>(x);
    r.y = static_cast<decltype(r.y)>(y);
    // Runs last, so the kind's hook finds the record reset and positioned.
    if (k.placed) k.placed(t, i);
  });
}

}  // namespace petrica
