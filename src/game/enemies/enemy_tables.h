// One table per enemy kind; records are appended at load and never removed.
// Each record's default values are the ones placement gives it, and each
// record lists its fields (the trace writes them, a test checks the list).
// The list of kinds at the end, for_each_enemy_kind, is where a new kind is
// added; docs/adding_an_enemy.md says how.
#pragma once

#include <array>

#include "game/enemies/marker_index.h"
#include "rules/capacities.h"
#include "rules/map_codes.h"

namespace petrica {

struct Game;

// An enemy kind is known by its object code.
enum class EnemyKind : int {
  patroller = object::kPatroller,
  hammer_thrower = object::kHammerThrower,
  shell_walker = object::kShellWalker,
  burnable_patroller = object::kBurnablePatroller,
  binder = object::kBinder,
  curse_floater = object::kCurseFloater,
  leaper = object::kLeaper,
  burst_floater = object::kBurstFloater,
};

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

  template <typename F>
  static void for_each_field(F&& f) {
    f("alive", &Patroller::alive);
    f("x", &Patroller::x);
    f("y", &Patroller::y);
    f("vx", &Patroller::vx);
    f("vy", &Patroller::vy);
    f("direction", &Patroller::direction);
    f("speed", &Patroller::speed);
    f("frame", &Patroller::frame);
    f("frame_timer", &Patroller::frame_timer);
  }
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

  template <typename F>
  static void for_each_field(F&& f) {
    f("state", &BurnablePatroller::state);
    f("x", &BurnablePatroller::x);
    f("y", &BurnablePatroller::y);
    f("vx", &BurnablePatroller::vx);
    f("vy", &BurnablePatroller::vy);
    f("direction", &BurnablePatroller::direction);
    f("speed", &BurnablePatroller::speed);
    f("frame", &BurnablePatroller::frame);
    f("frame_timer", &BurnablePatroller::frame_timer);
  }
};

// Kind 6: sweeps along a sine path and curses whoever touches it.
struct CurseFloater {
  int alive = 1;
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
  float phase = 0;  // radians

  template <typename F>
  static void for_each_field(F&& f) {
    f("alive", &CurseFloater::alive);
    f("x", &CurseFloater::x);
    f("y", &CurseFloater::y);
    f("vx", &CurseFloater::vx);
    f("vy", &CurseFloater::vy);
    f("phase", &CurseFloater::phase);
  }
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

  template <typename F>
  static void for_each_field(F&& f) {
    f("alive", &Leaper::alive);
    f("x", &Leaper::x);
    f("y", &Leaper::y);
    f("home_y", &Leaper::home_y);
    f("vx", &Leaper::vx);
    f("vy", &Leaper::vy);
    f("state", &Leaper::state);
    f("rest_timer", &Leaper::rest_timer);
  }
};

enum ThrowerState : int { thrower_gone = 0, thrower_active = 1, thrower_stomped = 2, thrower_burnt = 3 };

// Kind 2: stands still and lobs hammers at the player.
struct HammerThrower {
  int state = thrower_active;
  int x = 0;  // top-left of the 32x32 body
  int y = 0;
  int throw_timer = 0;  // running frames counted toward the next throw
  int state_timer = 0;  // countdown of the stomped and burnt states

  template <typename F>
  static void for_each_field(F&& f) {
    f("state", &HammerThrower::state);
    f("x", &HammerThrower::x);
    f("y", &HammerThrower::y);
    f("throw_timer", &HammerThrower::throw_timer);
    f("state_timer", &HammerThrower::state_timer);
  }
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

  template <typename F>
  static void for_each_field(F&& f) {
    f("alive", &ShellWalker::alive);
    f("x", &ShellWalker::x);
    f("y", &ShellWalker::y);
    f("vx", &ShellWalker::vx);
    f("vy", &ShellWalker::vy);
    f("state", &ShellWalker::state);
    f("bounces", &ShellWalker::bounces);
    f("frame", &ShellWalker::frame);
    f("frame_timer", &ShellWalker::frame_timer);
    f("pieces", &ShellWalker::pieces);  // traced only while the shell breaks
  }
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

  template <typename F>
  static void for_each_field(F&& f) {
    f("alive", &BurstFloater::alive);
    f("x", &BurstFloater::x);
    f("y", &BurstFloater::y);
    f("vx", &BurstFloater::vx);
    f("vy", &BurstFloater::vy);
    f("phase", &BurstFloater::phase);
    f("shot_timer", &BurstFloater::shot_timer);
    f("frame", &BurstFloater::frame);
    f("frame_timer", &BurstFloater::frame_timer);
  }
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

template <typename R>
struct EnemyTable {
  using Record = R;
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

// The kinds' steps in the enemy pass (each in its own file of enemies/).
void update_patrollers(Game& game);
void update_hammer_throwers(Game& game);
void update_shell_walkers(Game& game);
void update_burnable_patrollers(Game& game);
void update_binders(Game& game);
void update_curse_floaters(Game& game);
void update_leapers(Game& game);
void update_burst_floaters(Game& game);

// One enemy kind as the list below gives it.
template <typename Table>
struct EnemyKindRow {
  using Record = typename Table::Record;
  EnemyKind kind;                  // its object code; its name is the code's name
  Table Enemies::*table;
  void (*update)(Game&);           // its step in the enemy pass
  bool (*in_play)(const Record&);  // the records the trace lists
  int (*key)(const Record&);       // a record's part of the automatic player's state key
  // What placement gives record i besides its position (nothing if null).
  void (*placed)(Table&, int i) = nullptr;

  const char* name() const { return object::enemy_name(static_cast<std::uint8_t>(kind)).data(); }
};

template <typename Record>
bool alive_one(const Record& r) {
  return r.alive == 1;
}
template <typename Record>
int alive_flag(const Record& r) {
  return r.alive;
}

// Every enemy kind, in the order the enemy pass updates them (the order is
// the game's: a kind updated earlier acts first within a frame). Clearing,
// placing, the update pass, the trace, the automatic player's snapshot and
// its state key are all made from this list, and a test checks that it
// names every table of Enemies but the marker index.
template <typename F>
void for_each_enemy_kind(F&& f) {
  f(EnemyKindRow<EnemyTable<Patroller>>{EnemyKind::patroller, &Enemies::patrollers, update_patrollers,
                                        alive_one, alive_flag});
  f(EnemyKindRow<HammerThrowers>{
      EnemyKind::hammer_thrower, &Enemies::hammer_throwers, update_hammer_throwers,
      [](const HammerThrower& r) { return r.state != thrower_gone; }, [](const HammerThrower& r) { return r.state; },
      [](HammerThrowers& t, int i) {
        const HammerThrower& r = t.records[i];
        t.hammers[i].fill({0, static_cast<float>(r.x), static_cast<float>(r.y), 0, 0});
      }});
  f(EnemyKindRow<ShellWalkers>{EnemyKind::shell_walker, &Enemies::shell_walkers, update_shell_walkers, alive_one,
                               [](const ShellWalker& r) { return r.alive * 8 + r.state; },
                               [](ShellWalkers& t, int i) {
                                 ShellWalker& r = t.records[i];
                                 for (int k = 0; k < kShellPieces; ++k) {
                                   r.pieces[k].x = static_cast<float>(r.x) + static_cast<float>(16 * (k % 2));
                                   r.pieces[k].y = static_cast<float>(r.y) + static_cast<float>(16 * (k / 2));
                                 }
                               }});
  f(EnemyKindRow<EnemyTable<BurnablePatroller>>{
      EnemyKind::burnable_patroller, &Enemies::burnable_patrollers, update_burnable_patrollers,
      [](const BurnablePatroller& r) { return r.state != burnable_gone; },
      [](const BurnablePatroller& r) { return r.state; }});
  f(EnemyKindRow<EnemyTable<Patroller>>{EnemyKind::binder, &Enemies::binders, update_binders, alive_one, alive_flag});
  f(EnemyKindRow<EnemyTable<CurseFloater>>{EnemyKind::curse_floater, &Enemies::curse_floaters,
                                           update_curse_floaters, alive_one, alive_flag});
  f(EnemyKindRow<EnemyTable<Leaper>>{EnemyKind::leaper, &Enemies::leapers, update_leapers, alive_one, alive_flag,
                                     [](EnemyTable<Leaper>& t, int i) { t.records[i].home_y = t.records[i].y; }});
  f(EnemyKindRow<BurstFloaters>{EnemyKind::burst_floater, &Enemies::burst_floaters, update_burst_floaters,
                                alive_one, alive_flag, [](BurstFloaters& t, int i) { t.bolts[i].fill({}); }});
}

}  // namespace petrica
