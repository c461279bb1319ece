// How far each cell of a stage is from where the player must go, walking
// through open cells with room for the 32x64 body: the search's measure of
// progress. Ignores gravity on purpose; hurting cells cost more.
#pragma once

#include <cstdint>
#include <vector>

namespace petrica {
struct TileMap;
struct Stage;
}

namespace petrica::autoplay {

class DistanceField {
 public:
  static constexpr int kUnreached = 1 << 28;

  // Seeds: the cells (column, row) of the body's lower half that count as
  // arrived. The stage's warp pipes are ways too: their mouths are as far
  // as the place they lead to.
  void build(const TileMap& map, const Stage& stage, const std::vector<std::pair<int, int>>& seeds);
  // The distance in pixels of a player whose body's top-left is (x, y),
  // continuous inside a cell; kUnreached and beyond for a closed-off place.
  float distance_px(float x, float y) const;
  int cells(int column, int row) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<int> dist_;  // column-major, in cost units (one open cell = kStep)
};

}  // namespace petrica::autoplay
