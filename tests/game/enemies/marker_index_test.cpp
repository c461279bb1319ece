/*
 * Checks the marker index against a plain walk over the marker table. The walk applies the markers
 * in table order, so a later one overwrites the direction or speed of an earlier one on the same
 * spot, and the index has to give the same result. A spot without an effect must come back as a
 * null pointer, and a value that no marker set stays at -1. One test spells out the expected
 * values, one compares a full table with the walk, and one covers the empty table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/marker_index.h"
#include "stage/stage.h"

namespace petrica {
namespace {

// What a walk over the whole table finds at (x, y).
MarkerEffect scan(const std::vector<Marker>& markers, int x, int y) {
  MarkerEffect e;
  for (const Marker& m : markers) {
    if (m.marker_x != x || m.marker_y != y) continue;
    // Direction and speed are set apart from each other, so two markers on one spot can supply one
    // each.
    if (m.marker_kind <= 3) e.direction = std::array{1, 0, 3, 2}[m.marker_kind];
    // Kinds 20 to 25 give the powers of two from 1 to 32, for example 1 << 5 = 32 for kind 25.
    if (m.marker_kind >= 20 && m.marker_kind <= 25) e.speed = 1 << (m.marker_kind - 20);
    if (m.marker_kind == 26) e.speed = 0;
  }
  return e;
}

void expect_same_as_scan(const std::vector<Marker>& markers, int x, int y) {
  MarkerIndex index;
  build_marker_index(index, markers);
  const MarkerEffect want = scan(markers, x, y);
  const MarkerEffect* got = marker_effect_at(index, x, y);
  if (want.direction < 0 && want.speed < 0) {
    EXPECT_EQ(got, nullptr) << x << "," << y;
    return;
  }
  ASSERT_NE(got, nullptr) << x << "," << y;
  EXPECT_EQ(got->direction, want.direction) << x << "," << y;
  EXPECT_EQ(got->speed, want.speed) << x << "," << y;
}

TEST(MarkerIndex, TheLaterOfTwoMarkersOnOneSpotWins) {
  const std::vector<Marker> markers = {{0, 64, 32}, {25, 64, 32}, {1, 64, 32}, {26, 64, 32}, {3, 96, 32}};
  MarkerIndex index;
  build_marker_index(index, markers);
  const MarkerEffect* e = marker_effect_at(index, 64, 32);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->direction, 0);  // the right marker after the left one
  EXPECT_EQ(e->speed, 0);      // the stop after the speed-32 marker
  EXPECT_EQ(marker_effect_at(index, 96, 32)->direction, 2);
  EXPECT_EQ(marker_effect_at(index, 96, 32)->speed, -1);
  EXPECT_EQ(marker_effect_at(index, 65, 32), nullptr);
  EXPECT_EQ(marker_effect_at(index, 32, 64), nullptr);
}

TEST(MarkerIndex, AFullTableFindsWhatAScanFinds) {
  // 1024 markers, some spots twice, spread over a large map and beyond it.
  std::vector<Marker> markers;
  for (int i = 0; i < kMarkerCapacity; ++i) {
    const int kinds[] = {0, 1, 2, 3, 20, 21, 22, 23, 24, 25, 26};
    // 37 and 700 share no factor, so the first 700 markers land on 700 different spots and the
    // other 324 double up. Marker 700 falls on spot 0 again: marker 0 gave it direction 1, and
    // kind 23 adds speed 8.
    const int spot = (i * 37) % 700;
    markers.push_back({kinds[i % 11], 32 * (spot % 40) - 64, 32 * (spot / 40)});
  }
  // Steps of 16 px also probe between the spots, where nothing may be found.
  for (int y = -64; y < 32 * 20; y += 16) {
    for (int x = -96; x < 32 * 42; x += 16) expect_same_as_scan(markers, x, y);
  }
}

TEST(MarkerIndex, AnEmptyTableFindsNothing) {
  MarkerIndex index;
  build_marker_index(index, {});
  EXPECT_EQ(marker_effect_at(index, 0, 0), nullptr);
}

}  // namespace
}  // namespace petrica
