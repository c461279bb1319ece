// Maps with few rows: the grid never takes one the player cannot stand in,
// and on the shortest it takes, play stays inside the grid.
#include <gtest/gtest.h>

#include <memory>

#include "platform/scan_codes.h"
#include "stage/tile_map.h"
#include "support/scenario.h"

namespace petrica {
namespace {

TEST(ShortMap, OneRowIsRefusedTwoAreTaken) {
  auto map = std::make_unique<TileMap>();
  std::string error;
  EXPECT_FALSE(read_map(*map, write_fmf(FmfMap::blank(30, 1)), &error));
  EXPECT_EQ(error, "map height 1 is below 2 rows");
  EXPECT_TRUE(read_map(*map, write_fmf(FmfMap::blank(30, 2)), &error));
  EXPECT_EQ(map->height, 2);
}

TEST(ShortMap, OnTwoRowsThePlayerStaysInsideTheGrid) {
  FmfMap m = FmfMap::blank(30, 2);
  m.set(FmfLayer::objects, 1, 0, object::kPlayerStart);  // the player's start
  test::Scenario s(m);
  s.p.keep_frames = false;
  s.p.held_keys = {key::kRight, key::kZ};
  for (int i = 0; i < 200; ++i) {
    s.play_frame();
    ASSERT_GE(s.player().y, 0.0f) << "frame " << i;
    ASSERT_LE(s.player().y, 0.0f) << "frame " << i;  // 2 rows - the player's 2 rows
    ASSERT_GE(s.player().x, 0.0f) << "frame " << i;
  }
}

}  // namespace
}  // namespace petrica
