// The boss pass with every projectile table full: 30 hammers, 8 spines in a
// volley, 20 orbs, the boar charging.
#include <benchmark/benchmark.h>

#include "game/bosses/bosses.h"
#include "game/camera.h"
#include "support/scenario.h"

namespace petrica {
namespace {

FmfMap boss_hall() {
  FmfMap m = FmfMap::blank(20, 15);
  for (int x = 0; x < 20; ++x) m.set(FmfLayer::terrain, x, 14, 40);
  m.set(FmfLayer::objects, 1, 13, 31);
  for (int b = 0; b < kBossCount; ++b) m.set(FmfLayer::objects, 2 + 4 * b, 12, static_cast<uint8_t>(9 + b));
  return m;
}

// Every boss awake with its tables full; the player far from all of them.
void fill(Game& g) {
  Bosses& b = g.bosses;
  b.mole.mode = 2;
  b.mole.y = b.mole.home_y - 96;
  b.mole.attack_timer = 60;
  for (MoleHammer& h : b.mole.hammers) h = {1, 300, 100, 0.5f, -8};
  b.urchin.mode = 6;
  b.urchin.mode_timer = 100000;
  for (UrchinSpine& s : b.urchin.spines) s = {200, 200, 0.01f, 0.01f};
  b.boar.mode = 6;
  b.witch.mode = 1;
  b.witch.attack_timer = 1;
  for (WitchOrb& o : b.witch.orbs) o = {1, 320, 240, 0.01f, 0.01f};
  g.camera.camera_follow = 0;
  g.player.x = 608;
  g.player.y = 0;
}

void BM_UpdateBossesFull(benchmark::State& state) {
  test::Scenario s(boss_hall());
  s.p.keep_frames = false;
  s.g.assets.hammer_sound_2 = 90;
  s.g.assets.boss4_cutout = 91;
  update_camera(s.g);
  fill(s.g);
  const Bosses start = s.g.bosses;
  int frames = 0;
  for (auto _ : state) {
    if (++frames == 60) {  // keeps the hammers in the air and the tables full
      s.g.bosses = start;
      frames = 0;
    }
    s.p.clear_screen();
    update_bosses(s.g);
    benchmark::DoNotOptimize(s.g.bosses.mole.hammers[0].y);
  }
}
BENCHMARK(BM_UpdateBossesFull)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace petrica
