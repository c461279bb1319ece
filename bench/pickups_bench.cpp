// The pickup pass with every table at its capacity.
#include <benchmark/benchmark.h>

#include "game/pickups.h"
#include "support/scenario.h"

namespace petrica {
namespace {

// The kinds use separate rows, so no object overwrites another. Stars wrap after 1000 columns: i =
// 4095 lands at (103, 6), leaving 96 in row 6.
FmfMap busy_map() {
  FmfMap m = FmfMap::blank(1024, 40);
  for (int x = 0; x < 1024; ++x) m.set(FmfLayer::terrain, x, 38, 40);
  // 4096 placed stars, 64 star blocks, hearts.
  for (int i = 0; i < 4096; ++i) m.set(FmfLayer::objects, 8 + i % 1000, 2 + i / 1000, 22);
  for (int i = 0; i < 64; ++i) m.set(FmfLayer::terrain, 10 + 15 * i, 30, 108);
  for (int i = 0; i < 200; ++i) m.set(FmfLayer::objects, 5 * i, 36, 24);
  m.set(FmfLayer::objects, 1, 37, 31);
  return m;
}

void BM_UpdatePickupsAtCapacity(benchmark::State& state) {
  test::Scenario s(busy_map());
  s.p.keep_frames = false;
  Game& g = s.g;
  // Column 1020 lies beyond the last star column, 1007, so the placed stars are not collected and
  // their table stays full.
  g.player.x = 32 * 1020;  // away from everything
  g.player.y = 0;
  g.player.fire_power = 1;
  Pickups& pk = g.pickups;
  for (int i = 0; i < kBurstStarCapacity; ++i) {
    pk.burst_stars[i] = {1, 100.0f + 30 * i, 600, 1.5f, -2, 1 << 30};
  }
  // Entries written straight into the array bypass any spawn call, so the count has to be set by
  // hand.
  pk.burst_star_count = kBurstStarCapacity;
  for (int i = 0; i < kBlueStarCapacity; ++i) spawn_blue_star(g, 200.0f + 97 * i, 500);
  for (int i = 0; i < kPowerItemCapacity; ++i) pk.power_items[i] = {1, 300 + 130 * i, 900, 1 + i % 4};
  pk.power_item_count = kPowerItemCapacity;
  for (int k = 0; k < kFireballSlots; ++k) g.fireballs.slots[k] = {1, 1000.0f + 500 * k, 1100, 4, 0, 1 << 30};
  for (auto _ : state) {
    s.p.clear_screen();
    update_pickups(g);
    // Topped up on every pass so that no blue star runs out during a long run; this small loop is
    // part of the measured time.
    for (BlueStar& b : pk.blue_stars) b.life = 1 << 30;
    benchmark::DoNotOptimize(pk.burst_stars[0].x);
  }
}
BENCHMARK(BM_UpdatePickupsAtCapacity)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petrica
