// The ground of every stage map is drawn with the edge pieces that fit its
// shape: a top piece wherever the cell above is open, side pieces beside
// gaps, corners where both meet. A map edited without its edges fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level_text.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kLevels = fs::path(PETRICA_SOURCE_DIR) / "content" / "levels";

// Roles in a ground set, in the tile sheet's order; the bottom-right corner
// of each set lives apart from the other eight.
enum Role { kTopLeft, kTop, kTopRight, kLeft, kFill, kRight, kBottomLeft, kBottom, kBottomRight };

struct Piece {
  int set;
  int role;
};

std::optional<Piece> ground_piece(std::uint8_t code) {
  if (code >= 24 && code <= 71) return Piece{(code - 24) / 8, (code - 24) % 8};
  if (code >= 132 && code <= 139) return Piece{6, code - 132};
  if (code >= 144 && code <= 150) return Piece{code - 144, kBottomRight};
  return std::nullopt;
}

// Pit hazards lie on the ground below them: no grass grows under a swamp.
bool is_pit_hazard(std::uint8_t code) { return (code >= 13 && code <= 15) || (code >= 17 && code <= 19); }

// The piece a ground cell needs, from which of its sides are open. Beyond the
// map's edges the ground goes on. A one-cell-wide pillar has no piece with
// both sides outlined, so it is drawn as top over fill.
int expected_role(const FmfMap& m, int x, int y, int set) {
  const auto ground = [&](int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= m.width || cy >= m.height) return true;
    const auto p = ground_piece(m.at(FmfLayer::terrain, cx, cy));
    return p && p->set == set;
  };
  const bool top = !ground(x, y - 1) && !is_pit_hazard(m.at(FmfLayer::terrain, x, y - 1));
  const bool bottom = !ground(x, y + 1);
  const bool left = !ground(x - 1, y), right = !ground(x + 1, y);
  const int column = left && !right ? 0 : right && !left ? 2 : 1;
  if (top) return kTopLeft + column;
  if (bottom) return column == 2 ? kBottomRight : kBottomLeft + column;
  return kLeft + column;
}

std::vector<std::string> stage_map_names() {
  // The test stage is left out: its own legend has no keys to spare for the
  // side pieces.
  std::vector<std::string> names = {"demomap"};
  for (int d = 1; d <= 3; ++d)
    for (int w = 1; w <= 4; ++w)
      for (int s = 1; s <= 5; ++s) names.push_back("map" + std::to_string(d * 100 + w * 10 + s));
  return names;
}

class GroundEdges : public ::testing::TestWithParam<std::string> {};

TEST_P(GroundEdges, EveryGroundCellHasThePieceItsNeighboursCallFor) {
  const auto compiled = compile_level(kLevels / (GetParam() + ".txt"));
  ASSERT_TRUE(compiled.map.has_value()) << compiled.errors.front().text();
  const FmfMap& m = *compiled.map;
  int wrong = 0;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const auto piece = ground_piece(m.at(FmfLayer::terrain, x, y));
      if (!piece) continue;
      const int want = expected_role(m, x, y, piece->set);
      if (piece->role != want && ++wrong <= 5)
        ADD_FAILURE() << GetParam() << " cell (" << x << ", " << y << ") is role " << piece->role
                      << ", its neighbours call for " << want;
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(StageMaps, GroundEdges, ::testing::ValuesIn(stage_map_names()),
                         [](const auto& info) { return info.param; });

// The rule itself, on a small island over a swamp: corners, sides, the fill
// under the swamp and a pillar.
TEST(GroundEdgeRule, IslandPiecesFollowTheOpenSides) {
  // .........
  // .#####.#.
  // .##%##.#.    % a swamp pool in the island, # a pillar on the right
  // .#####.#.
  const std::uint8_t meadow_fill = 28;
  FmfMap m = FmfMap::blank(9, 4);
  for (int y = 1; y <= 3; ++y) {
    for (int x = 1; x <= 5; ++x) m.set(FmfLayer::terrain, x, y, meadow_fill);
    m.set(FmfLayer::terrain, 7, y, meadow_fill);
  }
  m.set(FmfLayer::terrain, 3, 2, 13);
  struct Case {
    int x, y, role;
  };
  for (const Case c : {Case{1, 1, kTopLeft}, Case{3, 1, kTop}, Case{5, 1, kTopRight}, Case{1, 2, kLeft},
                       Case{2, 2, kRight}, Case{4, 2, kLeft}, Case{5, 2, kRight}, Case{3, 3, kFill},
                       Case{7, 1, kTop}, Case{7, 2, kFill}}) {
    EXPECT_EQ(expected_role(m, c.x, c.y, 0), c.role) << "cell (" << c.x << ", " << c.y << ")";
  }
  // Lifted off the map's floor, the island shows its underside.
  FmfMap floating = FmfMap::blank(5, 4);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 2; ++y) floating.set(FmfLayer::terrain, x, y, meadow_fill);
  EXPECT_EQ(expected_role(floating, 1, 2, 0), kBottomLeft);
  EXPECT_EQ(expected_role(floating, 2, 2, 0), kBottom);
  EXPECT_EQ(expected_role(floating, 3, 2, 0), kBottomRight);
}

}  // namespace
}  // namespace petrica::levels
