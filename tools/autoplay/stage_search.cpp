#include "stage_search.h"

#include "play_moments.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/frame_orders.h"
#include "game_snapshot.h"
#include "sim_platform.h"
#include "stage_score.h"
#include "rules/pipes.h"

namespace petrica::autoplay {
namespace {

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
constexpr int kMoveNone = 0;
constexpr int kMoveTapJumpRight = 6;
constexpr int kMoveTapJumpLeft = 7;
constexpr int kMoveDown = 11;
constexpr int kMoveUp = 12;
constexpr int kMoveMash = 13;

// The keys of a move's frame; at a person's pace (`paced`) a move holds one
// key set for its whole segment: a tap is held throughout, mashing is Z held.
uint16_t move_keys(int move, int frame, bool paced) {
  const Move& m = kMoves[move];
  if (paced) return m.first_frames > 0 ? m.first : m.rest;
  if (m.alternate) return frame % 2 == 0 ? m.rest : static_cast<uint16_t>(kKeyNone);
  return frame < m.first_frames ? m.first : m.rest;
}

// A tap of the jump that a held segment would only repeat.
bool repeats_a_held_move(int move) { return move == kMoveTapJumpRight || move == kMoveTapJumpLeft; }

// The moves worth trying from the player's state. At a person's pace a trap
// is mashed one segment pressed, one let go.
int usable_moves(const Player& p, bool paced, int* out) {
  int n = 0;
  if (p.trapped == 1) {
    out[n++] = kMoveMash;
    if (paced) out[n++] = kMoveNone;
    return n;
  }
  for (int i = 0; i < kMovesAlways; ++i) {
    if (!paced || !repeats_a_held_move(i)) out[n++] = i;
  }
  if (p.fire_power == 1) {
    for (int i = 0; i < kMovesFire; ++i) out[n++] = kMovesAlways + i;
  }
  if (p.pipe_mask == pipes::kMaskDown) out[n++] = kMoveDown;
  if (p.pipe_mask == pipes::kMaskUp) out[n++] = kMoveUp;
  return n;
}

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
  for_each_enemy_kind([&](const auto& k) { h = mix(h, signature_of(e.*k.table, k.key)); });
  for (int i = 0; i < g.lifts.count; ++i) {
    const Lift& l = g.lifts.lifts[i];
    if (l.started == 1) h = mix(h, (l.x / 8) * 4099 + l.y / 8);
  }
  for (int b = 0; b < kBossCount; ++b) h = mix(h, boss_health(g.bosses, b).boss_hp);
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
  int hp_lost;  // the most hit points down from the start along its way
};

struct Record {
  int parent;
  int move;
  int frames;  // counted frames the segment took: more than planned when a pipe's fades ran inside it
};

// The best of each distinct state, then the best states, at most `per_cell`
// in one cell while others wait; the waiting ones fill what width is left.
// Sorts `candidates` in place.
void choose_beam(std::vector<Candidate>& candidates, int width, int per_cell, std::vector<Candidate>& chosen) {
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.key != b.key ? a.key < b.key : a.score > b.score;
  });
  candidates.erase(std::unique(candidates.begin(), candidates.end(),
                               [](const Candidate& a, const Candidate& b) { return a.key == b.key; }),
                   candidates.end());
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  chosen.clear();
  std::vector<std::pair<int64_t, int>> in_cell;
  std::vector<const Candidate*> spare;
  for (const Candidate& c : candidates) {
    if (static_cast<int>(chosen.size()) >= width) break;
    auto it = std::find_if(in_cell.begin(), in_cell.end(), [&](const auto& e) { return e.first == c.cell; });
    if (it == in_cell.end()) {
      in_cell.push_back({c.cell, 0});
      it = in_cell.end() - 1;
    }
    if (it->second >= per_cell) {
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
}

// The keys of a segment's counted frames: the move's, the last one holding
// on through the fades of a pipe.
void append_segment(std::vector<uint16_t>& out, int move, int frames, int segment, bool paced) {
  for (int f = 0; f < frames; ++f) out.push_back(move_keys(move, std::min(f, segment - 1), paced));
}

std::vector<uint16_t> inputs_of(const std::vector<Record>& records, int record, int segment, bool paced) {
  std::vector<const Record*> path;
  for (int r = record; r >= 0; r = records[r].parent) path.push_back(&records[r]);
  std::vector<uint16_t> out;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    append_segment(out, (*it)->move, (*it)->frames, segment, paced);
  }
  return out;
}

}  // namespace

SearchResult search_stage(const Game& from, const std::filesystem::path& data_root, const SearchConfig& cfg) {
  const bool paced = cfg.pace > 0;
  const int segment = std::max(cfg.segment_frames, cfg.pace);
  SimPlatform platform(data_root);
  platform.count_inputs = true;
  std::vector<uint16_t> segment_keys(segment);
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
  std::vector<int> beam_hp_lost = {0};
  beam[0].capture(g);
  std::vector<GameSnapshot> pool;
  std::vector<Candidate> candidates;
  std::vector<Candidate> chosen;
  int moves[16];
  float best_distance = scorer.distance(g);
  float best_ever = -1e30f;
  int improved_at = 0;

  for (int depth = 0; depth * segment < cfg.max_frames; ++depth) {
    candidates.clear();
    bool out_of_time = false;
    for (size_t b = 0; b < beam.size(); ++b) {
      // One segment of a wide beam can take minutes: the time limit is
      // looked at before every state of the beam, not only between segments.
      if (cfg.time_limit_s > 0 &&
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() > cfg.time_limit_s) {
        out_of_time = true;
        break;
      }
      beam[b].restore(g);
      const int n = usable_moves(g.player, paced, moves);
      for (int m = 0; m < n; ++m) {
        if (m > 0) beam[b].restore(g);
        for (int f = 0; f < segment; ++f) segment_keys[f] = move_keys(moves[m], f, paced);
        platform.set_input_frame(0);
        bool lost = false;
        int hp_lost = beam_hp_lost[b];
        while (platform.input_frame() < segment) {
          const StageExit exit = run_play_frame(g);
          result.simulated_frames += 1;
          if (exit != StageExit::none) {
            lost = true;  // only a cleared stage leaves, and that ends the search first
            break;
          }
          hp_lost = std::max(hp_lost, hp_start - g.progress.hp[g.difficulty]);
          if (cfg.max_hp_lost >= 0 && hp_lost > cfg.max_hp_lost) {
            lost = true;
            break;
          }
          if (is_cleared(g.flow)) {
            result.found = true;
            result.inputs = inputs_of(records, beam_records[b], segment, paced);
            append_segment(result.inputs, moves[m], platform.input_frame(), segment, paced);
            result.hp_lost = hp_lost;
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
            {slot, beam_records[b], moves[m], platform.input_frame(), scorer.score(g), state_key(g), cell, hp_lost});
      }
    }
    if (out_of_time) {
      result.why = "the time limit ran out";
      break;
    }
    if (candidates.empty()) {
      result.why = cfg.max_hp_lost >= 0 ? "every way lost the game or more than " + std::to_string(cfg.max_hp_lost) + " hit points"
                                        : "every way lost the game";
      break;
    }
    // Stuck for a while: a wider beam until the way on is found.
    const int stuck = depth - improved_at;
    const int width = cfg.beam_width * (stuck > kStuckLayers * 2 ? 4 : stuck > kStuckLayers ? 2 : 1);
    choose_beam(candidates, width, cfg.per_cell, chosen);
    beam.resize(chosen.size());
    beam_records.resize(chosen.size());
    beam_hp_lost.resize(chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
      std::swap(beam[i], pool[chosen[i].slot]);
      beam_hp_lost[i] = chosen[i].hp_lost;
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
                   cfg.name.c_str(), (depth + 1) * segment, best_distance, scorer.distance(g),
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
    result.hp_lost = std::max(result.hp_lost, hp_start - g.progress.hp[g.difficulty]);
    if (is_cleared(g.flow)) {
      result.found = true;
      result.inputs.assign(inputs.begin(), inputs.begin() + std::min<size_t>(platform.input_frame(), inputs.size()));
      result.inputs.resize(platform.input_frame(), inputs.back());
      return result;
    }
    if (exit != StageExit::none || lost_the_game(g)) break;
  }
  result.why = "the known inputs do not clear the stage from here";
  return result;
}

}  // namespace petrica::autoplay
