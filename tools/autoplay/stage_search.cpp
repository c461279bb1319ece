#include "stage_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/frame_orders.h"
#include "distance_field.h"
#include "game_snapshot.h"
#include "sim_platform.h"
#include "stage/tile_catalogue.h"

namespace petrica::autoplay {
namespace {

constexpr float kHpPenalty = 900;      // px of progress one lost hit point is worth
constexpr float kHpGain = 200;         // px of progress one hit point gained is worth
constexpr float kBossBarWorth = 20000;  // px of progress the boss's whole bar is worth
constexpr float kReturnPenalty = 300;  // px: flying back to the safe spot
constexpr int kStuckLayers = 40;       // segments without progress before the beam widens
constexpr float kImprovement = 16;     // px: less is no progress

// One choice of input for a segment: `first` for the first `first_frames`
// frames (a tap), then `rest`; `alternate` presses and releases `rest`.
struct Move {
  uint16_t first;
  int first_frames;
  uint16_t rest;
  bool alternate;
};

enum MoveSet : int { kMovesAlways = 8, kMovesFire = 3 };

constexpr Move kMoves[] = {
    {kKeyNone, 0, kKeyNone, false},
    {kKeyRight, 0, kKeyRight, false},
    {kKeyLeft, 0, kKeyLeft, false},
    {kKeyRight | kKeyZ, 0, kKeyRight | kKeyZ, false},
    {kKeyLeft | kKeyZ, 0, kKeyLeft | kKeyZ, false},
    {kKeyZ, 0, kKeyZ, false},
    {kKeyRight | kKeyZ, 3, kKeyRight, false},
    {kKeyLeft | kKeyZ, 3, kKeyLeft, false},
    // With the fire power: throw while walking or standing.
    {kKeyRight | kKeyX, 2, kKeyRight, false},
    {kKeyLeft | kKeyX, 2, kKeyLeft, false},
    {kKeyX, 2, kKeyNone, false},
    // Into a pipe, out of a trap.
    {kKeyDown, 0, kKeyDown, false},
    {kKeyUp, 0, kKeyUp, false},
    {kKeyZ, 0, kKeyZ, true},
};
constexpr int kMoveDown = 11;
constexpr int kMoveUp = 12;
constexpr int kMoveMash = 13;

uint16_t move_keys(int move, int frame) {
  const Move& m = kMoves[move];
  if (m.alternate) return frame % 2 == 0 ? m.rest : static_cast<uint16_t>(kKeyNone);
  return frame < m.first_frames ? m.first : m.rest;
}

// The moves worth trying from the player's state.
int usable_moves(const Player& p, int* out) {
  int n = 0;
  if (p.trapped == 1) {
    out[n++] = kMoveMash;
    return n;
  }
  for (int i = 0; i < kMovesAlways; ++i) out[n++] = i;
  if (p.fire_power == 1) {
    for (int i = 0; i < kMovesFire; ++i) out[n++] = kMovesAlways + i;
  }
  if (p.pipe_mask == 3) out[n++] = kMoveDown;
  if (p.pipe_mask == 12) out[n++] = kMoveUp;
  return n;
}

int active_boss(const Game& g) {
  for (int b = 0; b < kBossCount; ++b) {
    if (g.bosses.state(b) != kBossAbsent) return b;
  }
  return -1;
}

// The boss's body as a box, world px.
struct Box {
  float x, y, w, h;
};

Box boss_box(const Game& g, int b) {
  const Bosses& s = g.bosses;
  switch (b) {
    case 0: return {static_cast<float>(s.mole.x), static_cast<float>(s.mole.y), 128, 256};
    case 1: return {s.urchin.x, s.urchin.y, 128, 128};
    case 2: return {s.boar.x, s.boar.y - 64, 192, 128};
    default: return {s.witch.x, s.witch.y - 384, 192, 416};
  }
}

// How good a state is: progress toward the goal (or hits on the boss), less
// what it cost. Some stages want a power first, from the nearest block that
// gives it: the witch is hurt by fireballs alone, and in space the air runs
// out without the suit.
class Scorer {
 public:
  Scorer(const Game& g) : boss_(g.bosses.boss_stage == 1 ? active_boss(g) : -1), stage_(&g.stage) {
    hp_start_ = g.progress.hp[g.difficulty];
    std::vector<std::pair<int, int>> seeds;
    if (boss_ >= 0) {
      const Box b = boss_box(g, boss_);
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

  float distance(const Game& g) const {
    if (wants_power(g.player)) return power_distance(g);
    return field_.distance_px(g.player.x, g.player.y);
  }

  // The boss's bar and mode for the progress line, or "no boss".
  std::string boss_text(const Game& g) const {
    if (boss_ < 0) return "no boss";
    const BossHealth& h = const_cast<Game&>(g).bosses.health(boss_);
    return "boss " + std::to_string(std::max(h.boss_hp, 0)) + "/" + std::to_string(h.boss_hp_max) + " mode " +
           std::to_string(boss_mode(g));
  }

  float score(const Game& g) const {
    const Player& p = g.player;
    const int lost = hp_start_ - g.progress.hp[g.difficulty];
    // A heart on the way is worth a little: the hit points carry over to the next stage.
    const float cost = static_cast<float>(std::max(lost, 0)) * kHpPenalty - static_cast<float>(std::max(-lost, 0)) * kHpGain +
                       (p.returning ? kReturnPenalty : 0);
    if (wants_power(p)) return -kPowerFirst - power_distance(g) - cost;
    float progress = -field_.distance_px(p.x, p.y);
    if (boss_ >= 0 && g.bosses.state(boss_) != kBossAbsent) {
      const BossHealth& h = const_cast<Game&>(g).bosses.health(boss_);
      const Box b = boss_box(g, boss_);
      const float away = std::fabs(p.x + 16 - (b.x + b.w / 2));
      if (boss_mode(g) >= 0) {
        // Awake: hits count; stay near, or for the witch at casting distance.
        const float keep = boss_ == kWitch ? std::fabs(away - kWitchRange) : away;
        const float beaten = static_cast<float>(h.boss_hp_max - std::max(h.boss_hp, 0)) /
                             static_cast<float>(std::max(h.boss_hp_max, 1));
        progress = beaten * kBossBarWorth - keep * 0.5f +
                   fireballs_toward(g, b) * kFireballWorth;
      }
    }
    return progress - cost + pipe_bonus(p);
  }

 private:
  // Standing just right on a pipe's mouth, or going in: a pipe leads on only
  // from there, and the way past it is measured from where it comes out.
  static float pipe_bonus(const Player& p) {
    if (p.pipe_state != 0) return kInPipe;
    return p.pipe_mask == 3 || p.pipe_mask == 12 || p.pipe_mask == 48 || p.pipe_mask == 192 ? kOnMouth : 0;
  }
  // Fireballs in flight toward the boss: a hit to come, worth keeping.
  static int fireballs_toward(const Game& g, const Box& b) {
    int n = 0;
    for (const Fireball& f : g.fireballs.slots) {
      if (f.fireball_active != 1) continue;
      const float to_boss = b.x + b.w / 2 - f.fireball_x;
      if (to_boss * f.fireball_speed_x > 0) n += 1;
    }
    return n;
  }
  static constexpr float kFireballWorth = 150;  // px
  static constexpr float kOnMouth = 40;  // px
  static constexpr float kInPipe = 80;   // px

  static constexpr int kWitch = 3;
  static constexpr int kFire = 1;  // power item kinds
  static constexpr int kSuit = 3;
  static constexpr int kPowerBlockBase = 91;    // the block of power kind k is code 91 + k
  static constexpr float kPowerFirst = 100000;  // below any state that has the power

  bool wants_power(const Player& p) const {
    switch (power_first_) {
      case kFire: return p.fire_power == 0;
      case kSuit: return p.suit_power == 0;
      default: return false;
    }
  }
  static constexpr float kWitchRange = 330;    // px from her middle: she casts, a fireball reaches her

  int boss_mode(const Game& g) const {
    switch (boss_) {
      case 0: return g.bosses.mole.mode;
      case 1: return g.bosses.urchin.mode;
      case 2: return g.bosses.boar.mode;
      default: return g.bosses.witch.mode;
    }
  }

  // To the power item once a bump has let it out, else to the nearest block.
  float power_distance(const Game& g) const {
    const Pickups& pk = g.pickups;
    for (int i = 0; i < pk.power_item_count; ++i) {
      const PowerItem& it = pk.power_items[i];
      if (it.active == 0 || it.kind != power_first_) continue;
      return item_field(g, it.x / 32, it.y / 32).distance_px(g.player.x, g.player.y);
    }
    return bump_field_.distance_px(g.player.x, g.player.y) + kBumpStep;
  }

  const DistanceField& item_field(const Game& g, int x, int y) const {
    for (auto& [at, field] : item_fields_) {
      if (at == std::pair(x, y)) return *field;
    }
    auto field = std::make_unique<DistanceField>();
    field->build(g.map, *stage_, {{x, y}, {x, y + 1}});
    item_fields_.emplace_back(std::pair(x, y), std::move(field));
    return *item_fields_.back().second;
  }

  static constexpr float kBumpStep = 400;  // px: the bump is worth this much of the way

  int boss_;
  const Stage* stage_;
  int hp_start_ = 0;
  int power_first_ = 0;  // the power item kind wanted first, 0 none
  DistanceField field_;
  DistanceField bump_field_;
  mutable std::vector<std::pair<std::pair<int, int>, std::unique_ptr<DistanceField>>> item_fields_;
};

uint64_t mix(uint64_t h, int64_t v) {
  h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

template <typename Table, typename F>
int64_t signature_of(const Table& t, F alive) {
  int64_t s = 0;
  for (int i = 0; i < t.count; ++i) s += static_cast<int64_t>(i + 1) * alive(t.records[i]);
  return s;
}

// What makes two states the same for the search, rounded.
uint64_t state_key(const Game& g) {
  const Player& p = g.player;
  uint64_t h = 1469598103934665603ull;
  h = mix(h, static_cast<int64_t>(std::floor(p.x / 4)));
  h = mix(h, static_cast<int64_t>(std::floor(p.y / 4)));
  h = mix(h, std::lround(p.speed_x * 2));
  h = mix(h, std::lround(p.speed_y));
  h = mix(h, p.airborne * 2 + (p.jump_held != 0));
  h = mix(h, g.progress.hp[g.difficulty]);
  h = mix(h, p.fire_power + 2 * p.jump_power + 4 * p.suit_power + 8 * p.barrier_level + 64 * p.trapped +
                 128 * p.slowed + 256 * p.returning + 512 * p.pipe_state);
  h = mix(h, g.switches.toggle_state + 2 * g.switches.star_switch_on);
  for (const Fireball& f : g.fireballs.slots) h = mix(h, f.fireball_active == 1 ? static_cast<int64_t>(f.fireball_x / 16) : -1);
  for (const CountdownGroup& c : g.switches.groups) h = mix(h, c.running);
  const Enemies& e = g.enemies;
  h = mix(h, signature_of(e.patrollers, [](const Patroller& r) { return r.alive; }));
  h = mix(h, signature_of(e.hammer_throwers, [](const HammerThrower& r) { return r.state; }));
  h = mix(h, signature_of(e.shell_walkers, [](const ShellWalker& r) { return r.alive * 8 + r.state; }));
  h = mix(h, signature_of(e.burnable_patrollers, [](const BurnablePatroller& r) { return r.state; }));
  h = mix(h, signature_of(e.binders, [](const Patroller& r) { return r.alive; }));
  h = mix(h, signature_of(e.curse_floaters, [](const CurseFloater& r) { return r.alive; }));
  h = mix(h, signature_of(e.leapers, [](const Leaper& r) { return r.alive; }));
  h = mix(h, signature_of(e.burst_floaters, [](const BurstFloater& r) { return r.alive; }));
  for (int i = 0; i < g.lifts.count; ++i) {
    const Lift& l = g.lifts.lifts[i];
    if (l.started == 1) h = mix(h, (l.x / 8) * 4099 + l.y / 8);
  }
  for (int b = 0; b < kBossCount; ++b) h = mix(h, const_cast<Game&>(g).bosses.health(b).boss_hp);
  return h;
}

struct Candidate {
  int slot;    // in the candidate pool
  int parent;  // record of the state it came from
  int move;
  int frames;
  float score;
  uint64_t key;
  int64_t cell;
};

struct Record {
  int parent;
  int move;
  int frames;  // counted frames the segment took: more than planned when a pipe's fades ran inside it
};

// The keys of a segment's counted frames: the move's, the last one holding
// on through the fades of a pipe.
void append_segment(std::vector<uint16_t>& out, int move, int frames, int segment) {
  for (int f = 0; f < frames; ++f) out.push_back(move_keys(move, std::min(f, segment - 1)));
}

std::vector<uint16_t> inputs_of(const std::vector<Record>& records, int record, int segment) {
  std::vector<const Record*> path;
  for (int r = record; r >= 0; r = records[r].parent) path.push_back(&records[r]);
  std::vector<uint16_t> out;
  for (auto it = path.rbegin(); it != path.rend(); ++it) append_segment(out, (*it)->move, (*it)->frames, segment);
  return out;
}

bool lost_the_game(const Game& g) {
  return g.flow.game_over_state != 0 || g.progress.hp[g.difficulty] <= 0;
}

}  // namespace

SearchResult search_stage(const Game& from, const std::filesystem::path& data_root, const SearchConfig& cfg) {
  SimPlatform platform(data_root);
  platform.count_inputs = true;
  std::vector<uint16_t> segment_keys(cfg.segment_frames);
  platform.frames = &segment_keys;
  auto twin = std::make_unique<Game>(platform, from.command_line);
  Game& g = *twin;
  copy_stage_into(from, g);
  const Scorer scorer(g);
  const auto started = std::chrono::steady_clock::now();
  const int hp_start = g.progress.hp[g.difficulty];

  SearchResult result;
  std::vector<Record> records;
  std::vector<GameSnapshot> beam(1);
  std::vector<int> beam_records = {-1};
  beam[0].capture(g);
  std::vector<GameSnapshot> pool;
  std::vector<Candidate> candidates;
  std::vector<Candidate> chosen;
  std::vector<std::pair<int64_t, int>> per_cell;
  int moves[16];
  float best_distance = scorer.distance(g);
  float best_ever = -1e30f;
  int improved_at = 0;

  for (int depth = 0; depth * cfg.segment_frames < cfg.max_frames; ++depth) {
    candidates.clear();
    for (size_t b = 0; b < beam.size(); ++b) {
      beam[b].restore(g);
      const int n = usable_moves(g.player, moves);
      for (int m = 0; m < n; ++m) {
        if (m > 0) beam[b].restore(g);
        for (int f = 0; f < cfg.segment_frames; ++f) segment_keys[f] = move_keys(moves[m], f);
        platform.set_input_frame(0);
        bool lost = false;
        while (platform.input_frame() < cfg.segment_frames) {
          const StageExit exit = run_play_frame(g);
          result.simulated_frames += 1;
          if (exit != StageExit::none) {
            lost = true;  // only a cleared stage leaves, and that ends the search first
            break;
          }
          if (g.flow.stage_cleared != 0) {
            result.found = true;
            result.inputs = inputs_of(records, beam_records[b], cfg.segment_frames);
            append_segment(result.inputs, moves[m], platform.input_frame(), cfg.segment_frames);
            result.hp_lost = hp_start - g.progress.hp[g.difficulty];
            if (cfg.progress) std::fprintf(stderr, "\n");
            return result;
          }
          if (lost_the_game(g)) {
            lost = true;
            break;
          }
        }
        if (lost) continue;
        const int slot = static_cast<int>(candidates.size());
        if (slot >= static_cast<int>(pool.size())) pool.emplace_back();
        pool[slot].capture(g);
        const int64_t cell = static_cast<int64_t>(std::floor(g.player.x / 32)) * 65536 +
                             static_cast<int64_t>(std::floor(g.player.y / 32));
        candidates.push_back(
            {slot, beam_records[b], moves[m], platform.input_frame(), scorer.score(g), state_key(g), cell});
      }
    }
    if (candidates.empty()) {
      result.why = "every way lost the game";
      break;
    }
    // The best of each distinct state, then the best states, a few per cell.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return a.key != b.key ? a.key < b.key : a.score > b.score;
    });
    candidates.erase(std::unique(candidates.begin(), candidates.end(),
                                 [](const Candidate& a, const Candidate& b) { return a.key == b.key; }),
                     candidates.end());
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    chosen.clear();
    per_cell.clear();
    std::vector<const Candidate*> spare;
    // Stuck for a while: a wider beam until the way on is found.
    const int stuck = depth - improved_at;
    const int width = cfg.beam_width * (stuck > kStuckLayers * 2 ? 4 : stuck > kStuckLayers ? 2 : 1);
    for (const Candidate& c : candidates) {
      if (static_cast<int>(chosen.size()) >= width) break;
      auto it = std::find_if(per_cell.begin(), per_cell.end(), [&](const auto& e) { return e.first == c.cell; });
      if (it == per_cell.end()) {
        per_cell.push_back({c.cell, 0});
        it = per_cell.end() - 1;
      }
      if (it->second >= cfg.per_cell) {
        spare.push_back(&c);
        continue;
      }
      it->second += 1;
      chosen.push_back(c);
    }
    for (const Candidate* c : spare) {
      if (static_cast<int>(chosen.size()) >= width) break;
      chosen.push_back(*c);
    }
    beam.resize(chosen.size());
    beam_records.resize(chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
      std::swap(beam[i], pool[chosen[i].slot]);
      records.push_back({chosen[i].parent, chosen[i].move, chosen[i].frames});
      beam_records[i] = static_cast<int>(records.size()) - 1;
    }
    beam[0].restore(g);
    const float best_score = chosen.front().score;
    if (best_score > best_ever + kImprovement) {
      best_ever = best_score;
      improved_at = depth;
    }
    best_distance = std::min(best_distance, scorer.distance(g));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (cfg.progress && depth % 8 == 0) {
      std::fprintf(stderr, "\r%s: frame %d, best %.0f px to go (now %.0f), hp %d%s, %s, beam %zu, %.1fM frames, %.0f s   ",
                   cfg.name.c_str(), (depth + 1) * cfg.segment_frames, best_distance, scorer.distance(g),
                   g.progress.hp[g.difficulty], g.player.fire_power ? " fire" : "", scorer.boss_text(g).c_str(),
                   beam.size(), result.simulated_frames / 1e6, seconds);
    }
    if (result.simulated_frames >= cfg.frame_budget) {
      result.why = "the search budget ran out";
      break;
    }
    if (cfg.time_limit_s > 0 && seconds > cfg.time_limit_s) {
      result.why = "the time limit ran out";
      break;
    }
  }
  if (result.why.empty()) result.why = "no clearing run within the longest run looked for";
  if (cfg.progress) std::fprintf(stderr, "\n");
  return result;
}

}  // namespace petrica::autoplay

namespace petrica::autoplay {

SearchResult try_inputs(const Game& from, const std::filesystem::path& data_root, const std::vector<uint16_t>& inputs) {
  SimPlatform platform(data_root);
  platform.count_inputs = true;
  platform.frames = &inputs;
  auto twin = std::make_unique<Game>(platform, from.command_line);
  Game& g = *twin;
  copy_stage_into(from, g);
  const int hp_start = g.progress.hp[g.difficulty];
  SearchResult result;
  platform.set_input_frame(0);
  while (platform.input_frame() < static_cast<int>(inputs.size())) {
    const StageExit exit = run_play_frame(g);
    result.simulated_frames += 1;
    if (g.flow.stage_cleared != 0) {
      result.found = true;
      result.inputs.assign(inputs.begin(), inputs.begin() + std::min<size_t>(platform.input_frame(), inputs.size()));
      result.inputs.resize(platform.input_frame(), inputs.back());
      result.hp_lost = hp_start - g.progress.hp[g.difficulty];
      return result;
    }
    if (exit != StageExit::none || lost_the_game(g)) break;
  }
  result.why = "the known inputs do not clear the stage from here";
  return result;
}

}  // namespace petrica::autoplay
