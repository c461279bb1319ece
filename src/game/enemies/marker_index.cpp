/*
 * Hashes each marker position to a slot and merges the markers there into one effect. Build and
 * lookup start at the same hash and step alike, so a lookup retraces the path that placed a spot.
 * Slots are emptied only by a full rebuild, which keeps those paths unbroken.
 */
#include "game/enemies/marker_index.h"

#include "stage/stage.h"

namespace petrica {
namespace {

// Marker kinds as placement numbers them.
constexpr int kDirectionFirst = 0;  // left, right, up, down
constexpr int kDirectionLast = 3;
constexpr int kSpeedFirst = 20;  // 1, 2, 4, 8, 16, 32 px per frame
constexpr int kSpeedLast = 25;
constexpr int kStop = 26;

constexpr std::array<int, 4> kDirectionOf = {1, 0, 3, 2};  // left, right, up, down
constexpr std::array<int, 6> kSpeedOf = {1, 2, 4, 8, 16, 32};

unsigned slot_of(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
  // Folds high bits down, since the mask keeps only the low 11.
  h ^= h >> 15;
  return h & (MarkerIndex::kSlots - 1);
}

}  // namespace

void build_marker_index(MarkerIndex& index, std::span<const Marker> markers) {
  index.slots.fill({});
  index.spots = 0;
  for (const Marker& m : markers) {
    unsigned i = slot_of(m.marker_x, m.marker_y);
    // Passes slots held by other spots; a repeated position stops at its own slot.
    while (index.slots[i].used && (index.slots[i].x != m.marker_x || index.slots[i].y != m.marker_y)) {
      i = (i + 1) & (MarkerIndex::kSlots - 1);
    }
    MarkerIndex::Slot& s = index.slots[i];
    if (!s.used) {
      s = {1, m.marker_x, m.marker_y, {}};
      ++index.spots;
    }
    const int k = m.marker_kind;
    if (k >= kDirectionFirst && k <= kDirectionLast) {
      s.effect.direction = kDirectionOf[k - kDirectionFirst];
    } else if (k >= kSpeedFirst && k <= kSpeedLast) {
      s.effect.speed = kSpeedOf[k - kSpeedFirst];
    } else if (k == kStop) {
      // Stop is stored as 0, unlike -1, which leaves an enemy's speed alone.
      s.effect.speed = 0;
    }
  }
}

const MarkerEffect* marker_effect_at(const MarkerIndex& index, int x, int y) {
  if (index.spots == 0) return nullptr;
  for (unsigned i = slot_of(x, y);; i = (i + 1) & (MarkerIndex::kSlots - 1)) {
    const MarkerIndex::Slot& s = index.slots[i];
    // A free slot ends the search: the build would have put this spot here.
    if (!s.used) return nullptr;
    if (s.x == x && s.y == y) return &s.effect;
  }
}

}  // namespace petrica
