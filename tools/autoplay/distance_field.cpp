#include "distance_field.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <queue>

#include "stage/stage.h"
#include "rules/map_codes.h"
#include "rules/tile_catalogue.h"
#include "stage/tile_map.h"

namespace petrica::autoplay {
namespace {

constexpr int kStep = 32;          // cost of one open cell: a pixel measure
constexpr int kHurtingStep = 320;  // a cell that hurts costs ten
constexpr int kPipeCost = 96;      // going through a pipe: three cells

// A warp pipe: where its mouth is and where it leads, in cells.
struct Warp {
  int entry_x, entry_y;
  int exit_x, exit_y;
};

std::vector<Warp> warps_of(const TileMap& map, const Stage& stage) {
  std::vector<Warp> out;
  for (int x = 0; x < map.width; ++x) {
    for (int y = 0; y < map.height; ++y) {
      const uint8_t m = map.marker_at(x, y);
      if (m < marker::kWarpEntryFirst || m > marker::kWarpEntryLast) continue;
      const int k = m - marker::kWarpEntryFirst;
      if (stage.warp_exit_x[k] == 0 && stage.warp_exit_y[k] == 0) continue;  // leads nowhere
      out.push_back({x, y, stage.warp_exit_x[k] / 32, stage.warp_exit_y[k] / 32});
    }
  }
  return out;
}

// Where a player stands to go into a pipe whose marker is here: the marker
// lies on the cell the body must cover, which is the mouth's neighbour.
bool at_mouth(const Warp& w, int x, int y) {
  return std::abs(x - w.entry_x) <= 1 && y >= w.entry_y - 1 && y <= w.entry_y + 2;
}

// The cells where a player comes out of the warp.
bool at_exit(const Warp& w, int x, int y) { return std::abs(x - w.exit_x) <= 2 && std::abs(y - w.exit_y) <= 2; }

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

void DistanceField::build(const TileMap& map, const Stage& stage, const std::vector<std::pair<int, int>>& seeds) {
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
  const std::vector<Warp> warps = warps_of(map, stage);
  std::vector<char> warp_done(warps.size(), 0);
  while (!queue.empty()) {
    const auto [d, i] = queue.top();
    queue.pop();
    if (d != dist_[i]) continue;
    const int x = i / height_;
    const int y = i % height_;
    // Backwards through a pipe: the nearest way out of it reached so far
    // gives its mouth its distance.
    for (size_t w = 0; w < warps.size(); ++w) {
      if (warp_done[w] || !at_exit(warps[w], x, y)) continue;
      warp_done[w] = 1;
      for (int mx = warps[w].entry_x - 1; mx <= warps[w].entry_x + 1; ++mx) {
        for (int my = warps[w].entry_y - 1; my <= warps[w].entry_y + 2; ++my) {
          if (!at_mouth(warps[w], mx, my) || mx < 0 || my < 0 || mx >= width_ || my >= height_) continue;
          const int j = mx * height_ + my;
          if (cost[j] >= 0 && d + kPipeCost < dist_[j]) {
            dist_[j] = d + kPipeCost;
            queue.push({dist_[j], j});
          }
        }
      }
    }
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
