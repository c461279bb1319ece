#include "stage_score.h"

#include <algorithm>
#include <cmath>

#include "rules/pipes.h"

namespace petrica::autoplay {
namespace {

constexpr float kHpPenalty = 900;       // px of progress one lost hit point is worth
constexpr float kHpGain = 200;          // px of progress one hit point gained is worth
constexpr float kBossBarWorth = 20000;  // px of progress the boss's whole bar is worth
constexpr float kReturnPenalty = 300;   // px: flying back to the safe spot
constexpr float kFireballWorth = 150;   // px: a fireball in flight toward the boss
constexpr float kOnMouth = 40;          // px: standing just right on a pipe's mouth
constexpr float kInPipe = 80;           // px: going into a pipe
constexpr float kWitchRange = 330;      // px from her middle: she casts, a fireball reaches her
constexpr float kPowerFirst = 100000;   // px: below any state that has the power wanted
constexpr float kBumpStep = 400;        // px: the bump that lets the power out is worth this much
constexpr int kWitch = 3;
constexpr int kFire = 1;  // power item kinds
constexpr int kSuit = 3;
constexpr int kPowerBlockBase = 91;  // the block of power kind k is code 91 + k

int active_boss(const Game& g) {
  for (int b = 0; b < kBossCount; ++b) {
    if (g.bosses.state(b) != kBossAbsent) return b;
  }
  return -1;
}

// A pipe leads on only from just the right place on its mouth, and the way
// past it is measured from where it comes out.
float pipe_bonus(const Player& p) {
  if (p.pipe_state != 0) return kInPipe;
  return pipes::at_mouth(p.pipe_mask) ? kOnMouth : 0;
}

// Fireballs in flight toward the boss: hits to come, worth keeping.
int fireballs_toward(const Game& g, const Box& b) {
  int n = 0;
  for (const Fireball& f : g.fireballs.slots) {
    if (f.fireball_active != 1) continue;
    const float to_boss = b.x + b.w / 2 - f.fireball_x;
    if (to_boss * f.fireball_speed_x > 0) n += 1;
  }
  return n;
}

}  // namespace

const BossHealth& boss_health(const Bosses& s, int b) {
  switch (b) {
    case 0: return s.mole;
    case 1: return s.urchin;
    case 2: return s.boar;
    default: return s.witch;
  }
}

Box boss_box(const Bosses& s, int b) {
  switch (b) {
    case 0: return {static_cast<float>(s.mole.x), static_cast<float>(s.mole.y), 128, 256};
    case 1: return {s.urchin.x, s.urchin.y, 128, 128};
    case 2: return {s.boar.x, s.boar.y - 64, 192, 128};
    default: return {s.witch.x, s.witch.y - 384, 192, 416};
  }
}

Scorer::Scorer(const Game& g)
    : boss_(g.bosses.boss_stage == 1 ? active_boss(g) : -1), stage_(&g.stage), hp_start_(g.progress.hp[g.difficulty]) {
  std::vector<std::pair<int, int>> seeds;
  if (boss_ >= 0) {
    const Box b = boss_box(g.bosses, boss_);
    for (int x = static_cast<int>(b.x) / 32; x <= static_cast<int>(b.x + b.w) / 32; ++x) {
      for (int y = 0; y < g.map.height; ++y) seeds.push_back({x, y});
    }
  } else {
    const Stage& s = g.stage;
    // Where the body's lower half stands when the goal box takes the player.
    for (int x = (s.goal_x - 31) / 32; x <= (s.goal_x + 159) / 32; ++x) {
      for (int y = (s.goal_y - 63 + 32) / 32; y <= (s.goal_y + 319 + 32) / 32; ++y) seeds.push_back({x, y});
    }
  }
  field_.build(g.map, g.stage, seeds);
  if (boss_ == kWitch) {
    power_first_ = kFire;
  } else if (g.stage.stage_effect == static_cast<int>(StageEffect::low_gravity)) {
    power_first_ = kSuit;
  }
  if (power_first_ != 0) {
    // Under a block of that power, the head against it.
    std::vector<std::pair<int, int>> under;
    for (int x = 0; x < g.map.width; ++x) {
      for (int y = 0; y < g.map.height; ++y) {
        if (g.map.tile_at(x, y) == kPowerBlockBase + power_first_) under.push_back({x, y + 2});
      }
    }
    if (under.empty()) power_first_ = 0;
    bump_field_.build(g.map, g.stage, under);
  }
}

float Scorer::distance(const Game& g) const {
  if (wants_power(g.player)) return power_distance(g);
  return field_.distance_px(g.player.x, g.player.y);
}

std::string Scorer::boss_text(const Game& g) const {
  if (boss_ < 0) return "no boss";
  const BossHealth& h = boss_health(g.bosses, boss_);
  return "boss " + std::to_string(std::max(h.boss_hp, 0)) + "/" + std::to_string(h.boss_hp_max) + " mode " +
         std::to_string(boss_mode(g));
}

float Scorer::score(const Game& g) const {
  const Player& p = g.player;
  const int lost = hp_start_ - g.progress.hp[g.difficulty];
  // A heart on the way is worth a little: the hit points carry over to the next stage.
  const float cost = static_cast<float>(std::max(lost, 0)) * kHpPenalty -
                     static_cast<float>(std::max(-lost, 0)) * kHpGain + (p.returning ? kReturnPenalty : 0);
  if (wants_power(p)) return -kPowerFirst - power_distance(g) - cost;
  float progress = -field_.distance_px(p.x, p.y);
  if (boss_ >= 0 && g.bosses.state(boss_) != kBossAbsent && boss_mode(g) >= 0) {
    // Awake: hits count; stay near, or for the witch at casting distance.
    const BossHealth& h = boss_health(g.bosses, boss_);
    const Box b = boss_box(g.bosses, boss_);
    const float away = std::fabs(p.x + 16 - (b.x + b.w / 2));
    const float keep = boss_ == kWitch ? std::fabs(away - kWitchRange) : away;
    const float beaten =
        static_cast<float>(h.boss_hp_max - std::max(h.boss_hp, 0)) / static_cast<float>(std::max(h.boss_hp_max, 1));
    progress = beaten * kBossBarWorth - keep * 0.5f + static_cast<float>(fireballs_toward(g, b)) * kFireballWorth;
  }
  return progress - cost + pipe_bonus(p);
}

bool Scorer::wants_power(const Player& p) const {
  switch (power_first_) {
    case kFire: return p.fire_power == 0;
    case kSuit: return p.suit_power == 0;
    default: return false;
  }
}

int Scorer::boss_mode(const Game& g) const {
  switch (boss_) {
    case 0: return g.bosses.mole.mode;
    case 1: return g.bosses.urchin.mode;
    case 2: return g.bosses.boar.mode;
    default: return g.bosses.witch.mode;
  }
}

// To the power item once a bump has let it out, else to the nearest block.
float Scorer::power_distance(const Game& g) const {
  const Pickups& pk = g.pickups;
  for (int i = 0; i < pk.power_item_count; ++i) {
    const PowerItem& it = pk.power_items[i];
    if (it.active == 0 || it.kind != power_first_) continue;
    return item_field(g, it.x / 32, it.y / 32).distance_px(g.player.x, g.player.y);
  }
  return bump_field_.distance_px(g.player.x, g.player.y) + kBumpStep;
}

const DistanceField& Scorer::item_field(const Game& g, int x, int y) const {
  for (auto& [at, field] : item_fields_) {
    if (at == std::pair(x, y)) return *field;
  }
  auto field = std::make_unique<DistanceField>();
  field->build(g.map, *stage_, {{x, y}, {x, y + 1}});
  item_fields_.emplace_back(std::pair(x, y), std::move(field));
  return *item_fields_.back().second;
}

}  // namespace petrica::autoplay
