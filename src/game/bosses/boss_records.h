// The four bosses: one record each, placed from the object layer, and the
// four state flags the game flow reads to clear the stage.
#pragma once

#include <array>

namespace petrica {

inline constexpr int kBossCount = 4;

// What every boss shares with the HUD's bar.
struct BossHealth {
  int boss_hp = 0;              // lowered by hits, may go below 0
  int boss_hp_max = 0;          // hit points at placement
  int boss_hp_shown = 0;        // what the HUD bar shows; it drains toward boss_hp
  float boss_bar_fraction = 0;  // boss_hp_shown / boss_hp_max, left by step_hud_gauges
};

// Boss modes shared by all four.
inline constexpr int kBossDormant = -1;

// A hammer of the giant mole: the centre of the drawn hammer, world px.
struct MoleHammer {
  int active = 0;
  float x = 0;
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
};

inline constexpr int kMoleHammerSlots = 30;

// Boss 1: lives in the ground, rises, throws hammers, sinks.
struct MoleBoss : BossHealth {
  int x = 0;  // top-left of the 128x256 body, world px
  int y = 0;
  int home_y = 0;  // ground level of the placement
  int mode = kBossDormant;  // 0 rising, 1 sinking, 2 up, 3 knocked down
  int flash = 0;
  int flash_timer = 0;
  int attack_timer = 0;  // frames up; kept across a new start of the stage
  std::array<MoleHammer, kMoleHammerSlots> hammers{};
};

struct UrchinSpine {
  float x = 0;  // top-left of the 32x32 picture, world px
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
};

inline constexpr int kUrchinSpines = 8;

// Boss 2: tours the arena, rages and shoots its spines.
struct UrchinBoss : BossHealth {
  float x = 0;  // top-left of the 128x128 body, world px
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
  // 0 up, 1 left, 2 down, 3 right, 4 raging, 5 spines out, 6 volley,
  // 7 spines gathered, 8 second volley, 9 dying
  int mode = kBossDormant;
  int phase = 0;  // 0 first pattern, 1 second
  int mode_timer = 0;
  int fireball_hits = 0;  // kept across a new start of the stage
  int flash = 0;
  int flash_timer = 0;
  std::array<UrchinSpine, kUrchinSpines> spines{};  // clockwise from the top
};

// Boss 3: hops, then charges across the arena.
struct BoarBoss : BossHealth {
  float x = 0;  // the 192x128 body's top-left is (x, y - 64), world px
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
  int mode = kBossDormant;  // 0..7 first pattern, 8..19 second, 20 dying
  int flash = 0;
  int flash_timer = 0;
};

struct WitchOrb {
  int active = 0;
  float x = 0;  // centre, world px
  float y = 0;
  float vx = 0;  // px per frame
  float vy = 0;
};

inline constexpr int kWitchOrbSlots = 20;

// Boss 4: stands still and casts orbs at the player.
struct WitchBoss : BossHealth {
  float x = 0;  // the 192x416 body's top-left is (x, y - 384), world px
  float y = 0;
  int mode = kBossDormant;  // 0 waiting, 1 first attack, 2 second attack, 3 dying
  int attack_timer = 0;
  std::array<WitchOrb, kWitchOrbSlots> orbs{};
};

// Boss state flags: 0 absent, 1 present, -1 beaten.
inline constexpr int kBossAbsent = 0;
inline constexpr int kBossPresent = 1;
inline constexpr int kBossBeaten = -1;

struct Bosses {
  int boss1_state = kBossAbsent;
  int boss2_state = kBossAbsent;
  int boss3_state = kBossAbsent;
  int boss4_state = kBossAbsent;
  MoleBoss mole;
  UrchinBoss urchin;
  BoarBoss boar;
  WitchBoss witch;
  int boss_stage = 0;  // 1 when the stage has a boss

  // Boss b = 0..3 (the mole .. the witch).
  int& state(int b) {
    switch (b) {
      case 0: return boss1_state;
      case 1: return boss2_state;
      case 2: return boss3_state;
      default: return boss4_state;
    }
  }
  int state(int b) const { return const_cast<Bosses*>(this)->state(b); }
  BossHealth& health(int b) {
    switch (b) {
      case 0: return mole;
      case 1: return urchin;
      case 2: return boar;
      default: return witch;
    }
  }
  const BossHealth& health(int b) const { return const_cast<Bosses*>(this)->health(b); }
};

// Hit points by boss (0..3) and difficulty.
inline constexpr int kBossHp[kBossCount][3] = {
    {150, 300, 450}, {300, 600, 900}, {900, 1800, 2700}, {2000, 5000, 8750}};

inline constexpr const char* kBossNames[kBossCount] = {"巨大モグラ", "巨大ウニ", "巨大イノシシ", "超巨人魔女"};

}  // namespace petrica
