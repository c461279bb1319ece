// The stage soak's watch for a stuck player, its check that a long stand is
// really stuck, and a soak of the fixture where a flight back to safety came
// up from below the ledge and left the player walled into the ground.
#include "stage_soak.h"

#include <gtest/gtest.h>

#include <ostream>

#include "level_text.h"
#include "sim_platform.h"
#include "support/scenario.h"

namespace petrica::autoplay {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(PETRICA_FIXTURES_DIR) / "autoplay";

FmfMap fixture_map(const std::string& name) {
  const auto compiled = levels::compile_level(kFixtures / (name + ".txt"));
  if (!compiled.map) {
    ADD_FAILURE() << name << ": " << compiled.errors.front().text();
    return FmfMap::blank(4, 4);
  }
  return *compiled.map;
}

// A plain stage of the given text rows, drawn with the fixtures' legend.
FmfMap text_map(const std::vector<std::string>& rows) {
  FmfMap m = FmfMap::blank(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const char k = rows[r][c];
      if (k == '=') m.set(FmfLayer::terrain, static_cast<int>(c), static_cast<int>(r), 24);
      if (k == 'H') m.set(FmfLayer::terrain, static_cast<int>(c), static_cast<int>(r), 88);
      if (k == 'P') m.set(FmfLayer::objects, static_cast<int>(c), static_cast<int>(r), object::kPlayerStart);
    }
  }
  return m;
}

// Holds the random player's keys on the fake platform.
void hold(test::Scenario& s, uint16_t keys) {
  s.p.held_keys.clear();
  for (int bit = 0; bit < kKeyBits; ++bit) {
    if (keys & (1 << bit)) s.p.held_keys.insert(scan_code_of_bit(bit));
  }
}

struct WatchCase {
  const char* name;
  float x;  // where the player is held, frame after frame
  bool outside;
};

std::ostream& operator<<(std::ostream& os, const WatchCase& c) { return os << c.name; }

class WatchPlacement : public ::testing::TestWithParam<WatchCase> {};

// The watch counts frames with the player held in one place: outside the
// map it is stuck after the limit; inside, standing still is stuck too,
// reported as such, so the soak can try the ways out.
TEST_P(WatchPlacement, ReportsAfterTheLimitAndNotBefore) {
  const WatchCase& c = GetParam();
  test::Scenario s(text_map({"..........", "..P.......", "..........", "=========="}));
  s.frames(3);
  StuckWatch watch(30);
  for (int f = 0; f < 30; ++f) {
    s.player().x = c.x;
    ASSERT_FALSE(watch.observe(s.g)) << "frame " << f;
  }
  const auto stuck = watch.observe(s.g);
  ASSERT_TRUE(stuck);
  EXPECT_EQ(stuck->outside, c.outside);
  watch.reset();
  EXPECT_FALSE(watch.observe(s.g)) << "a reset starts the count over";
}

INSTANTIATE_TEST_SUITE_P(Soak, WatchPlacement,
                         ::testing::Values(WatchCase{"a_cell_left_of_the_map", -32, true},
                                           WatchCase{"past_the_right_edge", 10 * 32 - 8, true},
                                           WatchCase{"standing_inside", 64, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Soak, APlayerWhoKeepsMovingIsNeverReported) {
  test::Scenario s(text_map({"....................", "..P.................", "....................",
                             "===================="}));
  StuckWatch watch(30);
  for (int f = 0; f < 400; ++f) {
    hold(s, (f / 60) % 2 == 0 ? kKeyRight : kKeyLeft);
    s.play_frame();
    ASSERT_FALSE(watch.observe(s.g)) << "frame " << f;
  }
}

struct EscapeCase {
  const char* name;
  std::vector<std::string> rows;
  bool can_move;
};

std::ostream& operator<<(std::ostream& os, const EscapeCase& c) { return os << c.name; }

class Escape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, TheWaysOutFindAMoveWhereThereIsOne) {
  const EscapeCase& c = GetParam();
  test::Scenario s(text_map(c.rows));
  s.frames(60);  // landed
  const float x = s.player().x;
  const float y = s.player().y;
  EXPECT_EQ(player_can_move(s.g, [&](uint16_t keys) { hold(s, keys); }), c.can_move);
  EXPECT_EQ(s.player().x, x) << "the game is left as it was";
  EXPECT_EQ(s.player().y, y);
}

INSTANTIATE_TEST_SUITE_P(
    Soak, Escape,
    ::testing::Values(EscapeCase{"open_ground", {"......", "......", "..P...", "......", "======"}, true},
                      EscapeCase{"a_pocket_one_cell_wide_and_two_high",
                                 {"HHHHH", "HH.HH", "HHPHH", "HHHHH"}, false},
                      EscapeCase{"a_slot_beside_a_step", {"......", "......", "...HP.", "...H.H", "======"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The ledge over the poison: a random player falls in again and again and is
// flown back each time; it must never be left inside the ledge or outside the map.
TEST(Soak, TheFlightFromBelowNeverLeavesThePlayerStuck) {
  test::Scenario s(fixture_map("flight_from_below"));
  SoakConfig config;
  config.frames = 60'000;
  config.seed = 1;
  SoakOutcome out;
  soak_from(s.g, PETRICA_GAME_DIR, config, out);
  EXPECT_TRUE(out.error.empty()) << out.error;
  EXPECT_EQ(out.frames, config.frames);
  EXPECT_GT(out.losses, 0) << "the random player should fall into the poison";
  for (const SoakFinding& f : out.findings) ADD_FAILURE() << "play frame " << f.frame << ": the player " << f.what;
}

// Normal 1-2 at the seed where an earlier soak found a flight back from the
// splash pit held for good by a star block's wall at x 992 (play frame
// 106,078): played past that frame, nobody is stuck. `make check` plays
// seed 101 there too, past frame 1,878,971, its other finding.
TEST(Soak, NormalOneTwoNeverHoldsAFlightBackAtAStarBlock) {
  SoakConfig config;
  config.frames = 110'000;
  config.seed = 7;
  const SoakOutcome out = soak_stage(PETRICA_GAME_DIR, 1, 2, config);
  EXPECT_TRUE(out.error.empty()) << out.error;
  EXPECT_EQ(out.frames, config.frames);
  for (const SoakFinding& f : out.findings) ADD_FAILURE() << "play frame " << f.frame << ": the player " << f.what;
}

}  // namespace
}  // namespace petrica::autoplay
