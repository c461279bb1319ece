// Per-frame costs of the stage machinery: lifts against a full marker
// table, and the digits of three running counts over a screen of timed blocks.
#include <benchmark/benchmark.h>

#include "game/lifts.h"
#include "game/switch_blocks.h"
#include "support/scenario.h"

namespace petrica {
namespace {

// 64 lifts among 1024 direction markers.
FmfMap lift_map() {
  FmfMap m = FmfMap::blank(1024, 64);
  for (int i = 0; i < kLiftCapacity; ++i) m.set(FmfLayer::objects, 16 * i + 4, 20 + i % 8, 17 + i % 4);
  for (int i = 0; i < kMarkerCapacity; ++i) m.set(FmfLayer::markers, i, 10 + (i * 7) % 40, 1 + i % 4);
  m.set(FmfLayer::objects, 2, 62, 31);
  return m;
}

// Argument 1: every lift moving (on a cell corner one frame in 16);
// 0: every lift waiting at home, on a cell corner every frame.
void BM_UpdateLifts(benchmark::State& state) {
  test::Scenario s(lift_map());
  s.p.keep_frames = false;
  if (state.range(0) == 1) {
    for (int i = 0; i < s.g.lifts.count; ++i) {
      s.g.lifts.lifts[i].started = 1;
      s.g.lifts.lifts[i].state = LiftState::moving;
    }
  }
  for (auto _ : state) {
    s.p.clear_screen();
    update_lifts(s.g);
    benchmark::DoNotOptimize(s.g.lifts.lifts[0].x);
  }
  state.counters["lifts"] = s.g.lifts.count;
  state.counters["markers"] = s.g.stage.marker_count;
}
BENCHMARK(BM_UpdateLifts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every cell of the view a timed block, the three groups side by side.
FmfMap timed_block_map() {
  FmfMap m = FmfMap::blank(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) m.set(FmfLayer::terrain, x, y, static_cast<uint8_t>(115 + x % 3));
  }
  m.set(FmfLayer::objects, 2, 2, 31);
  return m;
}

void BM_UpdateCountdownBlocks(benchmark::State& state) {
  test::Scenario s(timed_block_map());
  s.p.keep_frames = false;
  s.g.camera.offset_x = -100.5f;
  s.g.camera.offset_y = -60.25f;
  for (auto _ : state) {
    s.p.clear_screen();
    for (CountdownGroup& g : s.g.switches.groups) {
      if (g.timer < 2) g = {1, 1860};
    }
    update_countdown_blocks(s.g);
    benchmark::DoNotOptimize(s.p.frame.data());
  }
}
BENCHMARK(BM_UpdateCountdownBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petrica
