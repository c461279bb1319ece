#include "distance_field.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "stage/tile_catalogue.h"
#include "stage/tile_map.h"

namespace petrica::autoplay {
namespace {

constexpr int kStep = 32;          // cost of one open cell: a pixel measure
constexpr int kHurtingStep = 320;  // a cell that hurts costs ten

enum class Room { open, hurting, closed };

Room room_of(const TileMap& map, int x, int y) {
  if (y < 0) return Room::open;
  switch (tile_info(map.tile_at(x, y)).cls) {
    case TileClass::plain_solid:
      return map.marker_at(x, y) == marker::kPassable ? Room::open : Room::closed;
    case TileClass::pipe:
    case TileClass::solid:
    case TileClass::power_block:
    case TileClass::conveyor:
    case TileClass::toggle_switch:
    case TileClass::used_block:
    case TileClass::star_block:
    case TileClass::count_switch:
    case TileClass::star_switch:
      return Room::closed;
    case TileClass::damaging:
    case TileClass::poison:
      return Room::hurting;
    default:
      return Room::open;  // air, water, blocks that come and go, one-way floors
  }
}

}  // namespace

void DistanceField::build(const TileMap& map, const std::vector<std::pair<int, int>>& seeds) {
  width_ = map.width;
  height_ = map.height;
  dist_.assign(static_cast<size_t>(width_) * height_, kUnreached);
  // The cost of standing with the body's lower half in a cell.
  std::vector<int> cost(dist_.size(), -1);
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      const Room low = room_of(map, x, y);
      const Room high = room_of(map, x, y - 1);
      if (low == Room::closed || high == Room::closed) continue;
      cost[static_cast<size_t>(x) * height_ + y] =
          low == Room::hurting || high == Room::hurting ? kHurtingStep : kStep;
    }
  }
  using Item = std::pair<int, int>;  // distance, index
  std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
  for (auto [x, y] : seeds) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
    const int i = x * height_ + y;
    dist_[i] = 0;
    queue.push({0, i});
  }
  while (!queue.empty()) {
    const auto [d, i] = queue.top();
    queue.pop();
    if (d != dist_[i]) continue;
    const int x = i / height_;
    const int y = i % height_;
    const int nx[4] = {x - 1, x + 1, x, x};
    const int ny[4] = {y, y, y - 1, y + 1};
    for (int k = 0; k < 4; ++k) {
      if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width_ || ny[k] >= height_) continue;
      const int j = nx[k] * height_ + ny[k];
      if (cost[j] < 0) continue;
      const int nd = d + cost[j];
      if (nd < dist_[j]) {
        dist_[j] = nd;
        queue.push({nd, j});
      }
    }
  }
}

int DistanceField::cells(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kUnreached;
  return dist_[static_cast<size_t>(x) * height_ + y];
}

float DistanceField::distance_px(float px, float py) const {
  // The centre of the body's lower half.
  const float cx = px + 16;
  const float cy = py + 48;
  const int x = static_cast<int>(std::floor(cx / 32));
  const int y = static_cast<int>(std::floor(cy / 32));
  const int here = cells(x, y);
  if (here >= kUnreached) {
    // Inside a wall for a moment or shut off: judge by the nearest open cell around.
    int best = kUnreached;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) best = std::min(best, cells(x + dx, y + dy));
    }
    return static_cast<float>(best) + 64;
  }
  // Slide toward the best neighbour for a measure that moves inside the cell.
  const int nx[4] = {x - 1, x + 1, x, x};
  const int ny[4] = {y, y, y - 1, y + 1};
  int best_k = -1;
  int best_d = here;
  for (int k = 0; k < 4; ++k) {
    const int d = cells(nx[k], ny[k]);
    if (d < best_d) {
      best_d = d;
      best_k = k;
    }
  }
  if (best_k < 0) return static_cast<float>(here);
  const float ox = cx - (x * 32 + 16);
  const float oy = cy - (y * 32 + 16);
  const float along = std::clamp(ox * static_cast<float>(nx[best_k] - x) + oy * static_cast<float>(ny[best_k] - y), -16.0f, 16.0f);
  return static_cast<float>(here) - along * static_cast<float>(here - best_d) / 32.0f;
}

}  // namespace petrica::autoplay
