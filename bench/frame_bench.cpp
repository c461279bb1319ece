// Per-frame costs of the game's passes on a fake platform that only records.
#include <benchmark/benchmark.h>

#include "app/frame_orders.h"
#include "game/camera.h"
#include "game/player.h"
#include "game/terrain_collision.h"
#include "platform/scan_codes.h"
#include "render/terrain.h"
#include "support/scenario.h"

namespace petrica {
namespace {

// The largest map the game reads: 1024 columns, 85 rows, full of terrain.
FmfMap biggest_map() {
  FmfMap m = FmfMap::blank(1024, 85);
  for (int y = 0; y < 85; ++y) {
    for (int x = 0; x < 1024; ++x) {
      // Above row 80, 7x + 13y divides by 5 just where x and y leave the same remainder by 5, so
      // one cell in five lies on a diagonal: (3, 8) gives 125, hence code 177 + 3 = 180. The
      // highest code, 196, still fits the cast.
      const int code = y >= 80 ? 40 : (x * 7 + y * 13) % 5 == 0 ? 177 + (x % 20) : (y > 60 && x % 9 == 0 ? 10 : 0);
      m.set(FmfLayer::terrain, x, y, static_cast<uint8_t>(code));
    }
  }
  for (int x = 0; x < 1024; x += 16) m.set(FmfLayer::objects, x, 70, 22);
  m.set(FmfLayer::objects, 5, 79, 31);
  return m;
}

void BM_LoadStage(benchmark::State& state) {
  test::Scenario s(biggest_map());
  for (auto _ : state) {
    // Each iteration loads over the state the last one left in the same Game.
    load_stage(s.g, 1);
    benchmark::DoNotOptimize(s.g.map.cells[0]);
  }
}
BENCHMARK(BM_LoadStage)->Unit(benchmark::kMillisecond);

void BM_TerrainPasses(benchmark::State& state) {
  test::Scenario s(biggest_map());
  s.p.keep_frames = false;
  // At 32 units a cell this is about 156 columns and 46 rows into the map, clear of its edges; the
  // fractions keep positions off whole units.
  s.g.camera.offset_x = -5000.5f;
  s.g.camera.offset_y = -1500.25f;
  for (auto _ : state) {
    s.p.clear_screen();
    draw_terrain_extra(s.g);
    draw_terrain(s.g);
    benchmark::DoNotOptimize(s.p.frame.data());
  }
}
BENCHMARK(BM_TerrainPasses)->Unit(benchmark::kMicrosecond);

void BM_PlayerAndCollision(benchmark::State& state) {
  test::Scenario s(biggest_map());
  s.p.keep_frames = false;
  s.p.held_keys = {key::kRight};
  for (auto _ : state) {
    s.p.clear_screen();
    update_player(s.g);
    collide_player_with_terrain(s.g);
    // The map ends at 1024 * 32 = 32768; going back at 30000 keeps the run inside it for any
    // number of iterations. Only x is reset.
    if (s.g.player.x > 30000) s.g.player.x = 200;
  }
}
BENCHMARK(BM_PlayerAndCollision)->Unit(benchmark::kMicrosecond);

void BM_PlayFrame(benchmark::State& state) {
  test::Scenario s(biggest_map());
  s.p.keep_frames = false;
  s.p.held_keys = {key::kRight};
  for (auto _ : state) {
    run_play_frame(s.g);
    if (s.g.player.x > 30000) s.g.player.x = 200;
  }
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petrica
