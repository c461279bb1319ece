// One table per enemy kind; records are appended at load and never removed.
#pragma once

#include <array>

namespace petrica {

enum class EnemyKind : int {
  patroller = 1,
  hammer_thrower = 2,
  shell_walker = 3,
  burnable_patroller = 4,
  binder = 5,
  curse_floater = 6,
  leaper = 7,
  burst_floater = 8,
};

inline constexpr int kEnemyKinds = 8;
inline constexpr int kEnemyCapacity = 4096;

// The fields every kind is placed with; each kind reads the ones it uses.
struct Enemy {
  int alive = 0;  // also the state of the kinds that have one
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
  int direction = 0;
  int speed = 0;
  int frame = 0;
  int frame_timer = 0;
  float phase = 0;
  float home_y = 0;
  int state = 0;
  int rest_timer = 0;
};

struct EnemyTable {
  std::array<Enemy, kEnemyCapacity> records{};
  int count = 0;
};

struct Enemies {
  std::array<EnemyTable, kEnemyKinds> tables{};  // index kind - 1
  EnemyTable& of(EnemyKind k) { return tables[static_cast<int>(k) - 1]; }
  const EnemyTable& of(EnemyKind k) const { return tables[static_cast<int>(k) - 1]; }
};

}  // namespace petrica
