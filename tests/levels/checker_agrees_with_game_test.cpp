// The level checker carries a model of the player; the game is the truth.
// On small maps that turn on what the model claims to know (how high a jump
// reaches, how wide a pit can be crossed, where a pipe takes the player),
// the checker's verdict must be the game's: the automatic player's search,
// run on the game itself, clears the map exactly when the checker says the
// goal can be reached.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "level_check.h"
#include "rules/map_codes.h"
#include "stage_search.h"
#include "support/scenario.h"

namespace petrica {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 14;
constexpr int kGround = 11;  // first row of the floor

void fill(FmfMap& m, FmfLayer layer, int x0, int x1, int y0, int y1, std::uint8_t code) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) m.set(layer, x, y, code);
}

// Floor everywhere, the player on the left, the goal near the right edge.
FmfMap open_ground() {
  FmfMap m = FmfMap::blank(kWidth, kHeight);
  fill(m, FmfLayer::terrain, 0, kWidth - 1, kGround, kHeight - 1, 24);
  m.set(FmfLayer::objects, 2, kGround - 1, object::kPlayerStart);
  m.set(FmfLayer::objects, kWidth - 6, kGround - 1, object::kGoal);
  return m;
}

// A brick wall `cells` high across the whole way, from the top of the map
// down when `cells` is 0 (no way over).
FmfMap wall(int cells) {
  FmfMap m = open_ground();
  fill(m, FmfLayer::terrain, 16, 17, kGround - cells, kGround - 1, 24);
  return m;
}

// A poison pit `cells` wide, its surface a cell below the ground.
FmfMap pit(int cells) {
  FmfMap m = open_ground();
  fill(m, FmfLayer::terrain, 8, 8 + cells - 1, kGround, kGround, 0);
  fill(m, FmfLayer::terrain, 8, 8 + cells - 1, kGround + 1, kHeight - 1, 13);
  return m;
}

// A sealed start room whose only way out is a pipe down; `exit_column` 0
// leaves the warp without an exit.
FmfMap pipe_room(int exit_column) {
  FmfMap m = open_ground();
  fill(m, FmfLayer::terrain, 12, 12, 0, kGround - 1, 84);
  m.set(FmfLayer::terrain, 6, kGround - 1, 72);
  m.set(FmfLayer::terrain, 7, kGround - 1, 73);
  m.set(FmfLayer::markers, 6, kGround - 2, marker::kWarpEntryFirst);
  m.set(FmfLayer::markers, 7, kGround - 2, marker::kWarpEntryFirst);
  if (exit_column > 0) m.set(FmfLayer::markers, exit_column, kGround - 4, marker::kWarpExitFirst);
  return m;
}

struct AgreementCase {
  const char* name;
  std::function<FmfMap()> map;
  bool reachable;  // what both must say
};

std::ostream& operator<<(std::ostream& out, const AgreementCase& c) { return out << c.name; }

class CheckerAgreesWithGame : public testing::TestWithParam<AgreementCase> {};

TEST_P(CheckerAgreesWithGame, OnWhetherTheGoalIsReached) {
  const FmfMap map = GetParam().map();
  const levels::CheckResult checked = levels::check_level(map, levels::CheckOptions{});

  test::Scenario game(map);
  autoplay::SearchConfig config;
  config.progress = false;
  config.max_frames = 900;
  config.frame_budget = 400'000;
  const autoplay::SearchResult played = autoplay::search_stage(game.g, {}, config);

  EXPECT_EQ(checked.ok, GetParam().reachable) << "checker: " << checked.message;
  EXPECT_EQ(played.found, GetParam().reachable) << "game: " << played.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerAgreesWithGame,
    testing::Values(AgreementCase{"wall_3_cells", [] { return wall(3); }, true},
                    AgreementCase{"wall_4_cells", [] { return wall(4); }, true},
                    AgreementCase{"wall_5_cells", [] { return wall(5); }, false},
                    AgreementCase{"wall_to_the_top", [] { return wall(kGround); }, false},
                    AgreementCase{"pit_6_cells", [] { return pit(6); }, true},
                    AgreementCase{"pit_12_cells", [] { return pit(12); }, true},
                    AgreementCase{"pit_15_cells", [] { return pit(15); }, true},
                    AgreementCase{"pit_16_cells", [] { return pit(16); }, false},
                    AgreementCase{"pit_20_cells", [] { return pit(20); }, false},
                    AgreementCase{"pipe_to_an_exit", [] { return pipe_room(20); }, true},
                    AgreementCase{"pipe_without_exit", [] { return pipe_room(0); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
