// One table per enemy kind; records are appended at load and never removed.
// Each record's default values are the ones placement gives it.
#pragma once

#include <array>

#include "game/enemies/marker_index.h"
#include "rules/capacities.h"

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
inline constexpr int kEnemyStartSpeed = 2;   // px per frame

// Where a marker-guided enemy is heading.
enum Direction : int { dir_right = 0, dir_left = 1, dir_down = 2, dir_up = 3 };

// Kinds 1 (patroller) and 5 (binder): they follow the markers.
struct Patroller {
  int alive = 1;
  int x = 0;  // world px
  int y = 0;
  int vx = 0;  // px per frame
  int vy = 0;
  int direction = dir_right;
  int speed = kEnemyStartSpeed;  // px per frame: 0, 1, 2, 4, 8, 16 or 32
  int frame = 0;                 // animation frame 0..3
  int frame_timer = 0;           // calls since the last frame change
};

enum BurnableState : int { burnable_gone = 0, burnable_active = 1, knocked_right = 2, knocked_left = 3 };

// Kind 4: follows the markers until a fireball knocks it away.
struct BurnablePatroller {
  int state = burnable_active;
  int x = 0;
  int y = 0;
  int vx = 0;
  int vy = 0;
  int direction = dir_right;
  int speed = kEnemyStartSpeed;
  int frame = 0;
  int frame_timer = 0;
};

// Kind 6: sweeps along a sine path and curses whoever touches it.
struct CurseFloater {
  int alive = 1;
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
  float phase = 0;  // radians
};

enum LeaperState : int { leaper_rising = 0, leaper_falling = 1, leaper_resting = 2 };

// Kind 7: jumps up from its resting height and drops back.
struct Leaper {
  int alive = 1;
  float x = 0;
  float y = 0;
  float home_y = 0;  // the height it rests at
  float vx = 0;      // nothing changes it
  float vy = 0;
  int state = leaper_rising;
  int rest_timer = 0;  // frames
};

enum ThrowerState : int { thrower_gone = 0, thrower_active = 1, thrower_stomped = 2, thrower_burnt = 3 };

// Kind 2: stands still and lobs hammers at the player.
struct HammerThrower {
  int state = thrower_active;
  int x = 0;  // top-left of the 32x32 body
  int y = 0;
  int throw_timer = 0;  // running frames counted toward the next throw
  int state_timer = 0;  // countdown of the stomped and burnt states
};

// One hammer in flight; (x, y) is the centre of the drawn hammer.
struct Hammer {
  int active = 0;
  float x = 0;
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
};

inline constexpr int kHammerSlots = 30;  // per thrower
using HammerSlots = std::array<Hammer, kHammerSlots>;

enum WalkerState : int { walker_walking = 0, shell_resting = 4, shell_sliding = 5, shell_breaking = 6 };

inline constexpr int kShellPieces = 4;

struct ShellPiece {
  float x = 0;
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
};

// Kind 3: walks on the terrain, turns into a shell when stomped.
struct ShellWalker {
  int alive = 1;  // -1 once the pieces of its shell have fallen out of the map
  int x = 0;      // top-left of the 32x32 body
  int y = 0;
  int vx = 2;  // px per frame: it starts walking right
  int vy = 0;
  int state = walker_walking;
  int bounces = 0;  // wall rebounds of the sliding shell; 255 when struck
  int frame = 0;    // walking frame 0..2
  int frame_timer = 0;
  std::array<ShellPiece, kShellPieces> pieces{{{0, 0, -5, -4}, {0, 0, 5, -4}, {0, 0, -3.5f, -2.5f}, {0, 0, 3.5f, -2.5f}}};
};

// Kind 8: drifts on a sine path and fires bursts of bolts.
struct BurstFloater {
  int alive = 1;
  float x = 0;  // top-left of the 96x64 body
  float y = 0;
  float vx = 0;
  float vy = 0;
  float phase = 0;     // radians
  int shot_timer = 0;  // running frames counted toward the next burst
  int frame = 0;       // body frame 0..8
  int frame_timer = 0;
};

// One bolt of a burst; (x, y) is the top-left of the 32x32 bolt.
struct Bolt {
  int active = 0;
  float x = 0;
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
  int frame = 0;  // 0..4
  int frame_timer = 0;
};

inline constexpr int kBoltSlots = 5;  // per floater
using BoltSlots = std::array<Bolt, kBoltSlots>;

template <typename Record>
struct EnemyTable {
  std::array<Record, kEnemyCapacity> records{};
  int count = 0;
};

// The hammers of thrower i are hammers[i].
struct HammerThrowers : EnemyTable<HammerThrower> {
  std::array<HammerSlots, kEnemyCapacity> hammers{};
};

// The walkers by position, so that each walker meets only the walkers near
// it: buckets of 64x64-pixel squares, rebuilt every frame and kept up to date
// as walkers move.
struct WalkerGrid {
  static constexpr int kBuckets = 4096;  // a power of two
  std::array<int, kBuckets> head{};             // first record of each bucket, -1 for none
  std::array<int, kEnemyCapacity> next{};       // the next record in the same bucket
  std::array<int, kEnemyCapacity> prev{};
  std::array<int, kEnemyCapacity> bucket{};     // the bucket each record is in
  std::array<int, kEnemyCapacity> candidates{};  // scratch for one walker's neighbours
};

struct ShellWalkers : EnemyTable<ShellWalker> {
  WalkerGrid grid;
};

// The bolts of floater i are bolts[i].
struct BurstFloaters : EnemyTable<BurstFloater> {
  std::array<BoltSlots, kEnemyCapacity> bolts{};
};

struct Enemies {
  EnemyTable<Patroller> patrollers;                    // kind 1
  HammerThrowers hammer_throwers;                      // kind 2
  ShellWalkers shell_walkers;                          // kind 3
  EnemyTable<BurnablePatroller> burnable_patrollers;   // kind 4
  EnemyTable<Patroller> binders;                       // kind 5
  EnemyTable<CurseFloater> curse_floaters;             // kind 6
  EnemyTable<Leaper> leapers;                          // kind 7
  BurstFloaters burst_floaters;                        // kind 8
  MarkerIndex marker_index;                            // the stage's markers by position
};

// Empties every table.
void clear_enemies(Enemies& enemies);
// Appends an enemy of the kind at the cell's top-left corner (x, y) with its
// placement values; ignored once the kind's table is full.
void place_enemy(Enemies& enemies, EnemyKind kind, int x, int y);

}  // namespace petrica
