/*
 * Hashes 64 px squares into buckets, each a doubly linked list threaded through arrays by walker
 * index, with -1 as its end. The fill must come first; moves then relink single walkers, and a
 * query copies the buckets around a point into one shared array, which the next query overwrites.
 */
#include "game/enemies/walker_grid.h"

#include <algorithm>
#include <cstdint>

namespace petrica {
namespace {

constexpr int kSquareShift = 6;  // 64 px squares
constexpr int kReach = 32;       // px: the farthest two walkers can meet

int bucket_of_square(int sx, int sy) {
  const std::uint32_t h = static_cast<std::uint32_t>(sx) * 0x9E3779B1u ^ static_cast<std::uint32_t>(sy) * 0x85EBCA77u;
  return static_cast<int>((h ^ (h >> 16)) & (WalkerGrid::kBuckets - 1));
}

int bucket_of(const ShellWalker& w) { return bucket_of_square(w.x >> kSquareShift, w.y >> kSquareShift); }

void link(WalkerGrid& g, int i, int b) {
  g.bucket[i] = b;
  g.prev[i] = -1;
  g.next[i] = g.head[b];
  if (g.head[b] >= 0) g.prev[g.head[b]] = i;
  g.head[b] = i;
}

void unlink(WalkerGrid& g, int i) {
  const int b = g.bucket[i];
  if (g.prev[i] >= 0) {
    g.next[g.prev[i]] = g.next[i];
  } else {
    g.head[b] = g.next[i];
  }
  if (g.next[i] >= 0) g.prev[g.next[i]] = g.prev[i];
}

}  // namespace

void fill_walker_grid(ShellWalkers& t) {
  WalkerGrid& g = t.grid;
  g.head.fill(-1);
  for (int i = 0; i < t.count; ++i) {
    g.bucket[i] = -1;
    if (t.records[i].alive == 1) link(g, i, bucket_of(t.records[i]));
  }
}

void move_in_walker_grid(ShellWalkers& t, int i) {
  WalkerGrid& g = t.grid;
  const int b = bucket_of(t.records[i]);
  // A bucket of -1 marks a walker not alive at the fill: it has no links to undo.
  if (g.bucket[i] < 0 || g.bucket[i] == b) return;
  unlink(g, i);
  link(g, i, b);
}

std::span<const int> walkers_near(ShellWalkers& t, int x, int y) {
  WalkerGrid& g = t.grid;
  int n = 0;
  // Four are enough: the window's ends lie 64 px apart, so it touches two squares per axis (x =
  // 100 gives 68 to 132, squares 1 and 2).
  int seen[4];
  int seen_count = 0;
  for (int sy = (y - kReach) >> kSquareShift; sy <= (y + kReach) >> kSquareShift; ++sy) {
    for (int sx = (x - kReach) >> kSquareShift; sx <= (x + kReach) >> kSquareShift; ++sx) {
      const int b = bucket_of_square(sx, sy);
      // Different squares can share a bucket; reading it again would list its walkers twice.
      if (std::find(seen, seen + seen_count, b) != seen + seen_count) continue;
      seen[seen_count++] = b;
      for (int i = g.head[b]; i >= 0; i = g.next[i]) g.candidates[n++] = i;
    }
  }
  // Links go in at the head, so list order depends on past moves.
  std::sort(g.candidates.begin(), g.candidates.begin() + n);
  return {g.candidates.data(), static_cast<size_t>(n)};
}

}  // namespace petrica
