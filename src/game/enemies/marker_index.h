// The stage's markers by position, built once at load, so that a marker-guided
// enemy finds the markers under it without walking the whole marker table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace petrica {

struct Marker;

// What the markers at one spot do, all markers there taken in table order:
// the last direction marker and the last speed marker win.
struct MarkerEffect {
  int direction = -1;  // -1: no direction marker here
  int speed = -1;      // -1: no speed marker here; px per frame otherwise
};

struct MarkerIndex {
  struct Slot {
    int used = 0;
    int x = 0;  // world px of the spot
    int y = 0;
    MarkerEffect effect;
  };
  // Open addressing with linear probing, twice the marker table's capacity
  // so a probe always ends at a free slot.
  static constexpr int kSlots = 2048;
  std::array<Slot, kSlots> slots{};
  int spots = 0;  // slots in use
};

// Rebuilds the index from the marker table.
void build_marker_index(MarkerIndex& index, std::span<const Marker> markers);
// The markers' effect at exactly (x, y), or nothing when none lies there.
const MarkerEffect* marker_effect_at(const MarkerIndex& index, int x, int y);

}  // namespace petrica
