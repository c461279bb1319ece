/*
 * Writes one trace line for a game with a placed boss and searches its text for the expected JSON.
 * Only the placed boss gets a record, and a projectile list names each entry by its slot index, so
 * readers of the trace depend on the exact field order checked here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/trace.h"
#include "game/bosses/boss_arena.h"

namespace petrica {
namespace {

std::string trace_line(const Game& g) {
  std::FILE* f = std::tmpfile();
  write_trace_line(g, f);
  // The same stream is written and then read, so it must be rewound in between. The temporary file
  // disappears when it is closed.
  std::rewind(f);
  std::string out;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) out += static_cast<char>(c);
  std::fclose(f);
  return out;
}

TEST(BossTrace, ThePlacedBossWithItsFlagsFieldsAndProjectilesInFlight) {
  test::Arena a(0, 10, 12);
  // Only slot 3 is in use, and the expected list holds index 3 alone: idle hammers are left out.
  a.g.bosses.mole.hammers[3] = {1, 1.5f, 2, 3, 4};
  const std::string line = trace_line(a.g);
  EXPECT_NE(line.find(R"("bosses":{"boss_stage":1,"boss1_state":1,"boss2_state":0,"boss3_state":0,"boss4_state":0,)"
                      R"("mole":{"mode":-1,"x":320,"y":384,"home_y":384,"boss_hp":150,"boss_hp_max":150,)"
                      R"("boss_hp_shown":150,"boss_bar_fraction":1,"flash":0,"flash_timer":0,"attack_timer":0,)"
                      R"("hammers":[{"index":3,"x":1.5,"y":2,"vx":3,"vy":4}]}})"),
            std::string::npos)
      << line;
  EXPECT_EQ(line.find("urchin"), std::string::npos);
}

TEST(BossTrace, EachBossWritesItsOwnRecord) {
  for (int b = 1; b < kBossCount; ++b) {
    test::Arena a(b, 10, 12);
    // This is set for every boss, but the orb is expected in the line only when the witch is the
    // one placed.
    a.g.bosses.witch.orbs[19].active = 1;
    const std::string line = trace_line(a.g);
    const char* names[] = {"", R"("urchin":{"mode":-1,"x":320,"y":384,"vx":0,"vy":0,"boss_hp":300,)",
                           R"("boar":{"mode":-1,"x":320,"y":384,"vx":0,"vy":0,"boss_hp":900,)",
                           R"("witch":{"mode":-1,"x":320,"y":384,"boss_hp":2000,)"};
    EXPECT_NE(line.find(names[b]), std::string::npos) << line;
    if (b == 1) {
      EXPECT_NE(line.find(R"("spines":[{"index":0,)"), std::string::npos);
    }
    if (b == 3) {
      EXPECT_NE(line.find(R"("orbs":[{"index":19,)"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace petrica
