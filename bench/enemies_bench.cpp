// The enemy pass and whole play frames with enemies, on a fake platform that
// only records.
#include <benchmark/benchmark.h>

#include "app/frame_orders.h"
#include "game/enemies/enemies.h"
#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

constexpr int kWidth = 1024;  // cells: the widest map the game reads
constexpr int kHeight = 85;

// Every enemy table full: 4096 records of each of the eight kinds spread
// over the largest map, 1024 markers on the paths of the marker-guided
// kinds, ground along the bottom and low walls for the walkers to turn at.
FmfMap crowded_map() {
  FmfMap m = FmfMap::blank(kWidth, kHeight);
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 80; y < kHeight; ++y) m.set(FmfLayer::terrain, x, y, 40);
    if (x % 16 == 0) m.set(FmfLayer::terrain, x, 79, 40);
  }
  // Kind k fills four rows of 1024 cells: rows 4k..4k+3, except the walkers,
  // which stand on the ground in rows 76..79 between the low walls.
  for (int k = 1; k <= 8; ++k) {
    for (int i = 0; i < 4096; ++i) {
      const int x = i % kWidth;
      const int y = k == 3 ? 76 + i / kWidth : 4 * k + i / kWidth;
      if (k == 3 && x % 16 == 0) continue;
      m.set(FmfLayer::objects, x, y, static_cast<uint8_t>(k));
    }
  }
  for (int x = 1; x < kWidth && x < 1 + 3 * 16; x += 16) m.set(FmfLayer::objects, x, 79, 3);  // the missing walkers
  int markers = 0;
  for (int y = 4; y < 24 && markers < 1024; ++y) {
    for (int x = 8; x < kWidth && markers < 1024; x += 21, ++markers) {
      const uint8_t codes[] = {1, 2, 3, 4, 64, 65, 66, 67, 68, 69, 72};
      m.set(FmfLayer::markers, x, y, codes[markers % 11]);
    }
  }
  m.set(FmfLayer::objects, 5, 75, 31);
  return m;
}

// A stage as the game's own maps hold them: a few dozen enemies, a hundred markers.
FmfMap typical_map() {
  FmfMap m = FmfMap::blank(300, 15);
  for (int x = 0; x < 300; ++x) {
    for (int y = 12; y < 15; ++y) m.set(FmfLayer::terrain, x, y, 40);
  }
  for (int i = 0; i < 40; ++i) m.set(FmfLayer::objects, 10 + 7 * i, i % 3 == 0 ? 6 : 11, static_cast<uint8_t>(1 + i % 8));
  for (int i = 0; i < 100; ++i) m.set(FmfLayer::markers, 3 * i, 11, static_cast<uint8_t>(i % 2 ? 1 : 2));
  m.set(FmfLayer::objects, 2, 11, 31);
  return m;
}

void BM_EnemyPassAtCapacity(benchmark::State& state) {
  test::Scenario s(crowded_map());
  s.p.keep_frames = false;
  s.g.player.invincible = 1;
  for (auto _ : state) {
    s.p.clear_screen();
    update_enemies(s.g);
    benchmark::DoNotOptimize(s.p.frame.data());
  }
}
BENCHMARK(BM_EnemyPassAtCapacity)->Unit(benchmark::kMillisecond);

// Whole play frames with the player running right; hits are made good so
// that the stage never ends.
void play_frames(benchmark::State& state, const FmfMap& map) {
  test::Scenario s(map);
  s.p.keep_frames = false;
  s.p.held_keys = {key::kRight};
  for (auto _ : state) {
    run_play_frame(s.g);
    s.g.progress.hp = {6, 6, 6};
    s.g.flow.game_over_state = GameOverState::none;
    if (s.g.player.x > 30 * 32 * 8) s.g.player.x = 200;
  }
}

void BM_PlayFrameEnemiesAtCapacity(benchmark::State& state) { play_frames(state, crowded_map()); }
BENCHMARK(BM_PlayFrameEnemiesAtCapacity)->Unit(benchmark::kMillisecond);

void BM_PlayFrameTypicalStage(benchmark::State& state) { play_frames(state, typical_map()); }
BENCHMARK(BM_PlayFrameTypicalStage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petrica
