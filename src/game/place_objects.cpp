// Object placement: star blocks from the terrain layer, enemies, bosses,
// lifts, the goal, pickups and the player's start from the object layer,
// markers and warp exits from the marker layer. Each scan runs row by row,
// left to right, so records are numbered in that order. Objects beyond a
// table's capacity are ignored.
#include <type_traits>

#include "game/game.h"
#include "game/load_stage.h"
#include "game/bosses/bosses.h"
#include "game/camera.h"
#include "stage/stage.h"
#include "rules/contact_boxes.h"
#include "rules/map_codes.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

using boxes::kGoalAboveCell;

// Calls f(code, column, row) for every byte of one layer of map_raw.
template <typename F>
void scan_layer(const TileMap& map, int first, int end, F f) {
  int c = 0;
  int r = 0;
  for (int i = first; i < end; ++i) {
    f(map.map_raw[i], c, r);
    if (++c == map.width) {
      c = 0;
      ++r;
    }
  }
}

void place_item_block(Game& game, int code, int c, int r) {
  struct Kind {
    int kind;
    int amount;
  };
  static constexpr Kind kKinds[] = {{1, 6}, {1, 20}, {1, 40}, {3, 6}, {3, 20}, {3, 40}};
  ItemBlocks& t = game.item_blocks;
  if (t.count >= kItemBlockCapacity) return;
  const Kind& k = kKinds[code - tile::kStarBlockFirst];
  t.blocks[t.count++] = {32 * c, 32 * r, k.kind, k.amount};
}

void place_lift(Game& game, int code, int c, int r) {
  Lifts& t = game.lifts;
  if (t.count >= kLiftCapacity) return;
  static constexpr int kKind[] = {kSmallLift, kLargeLift, kSmallLift, kLargeLift};
  static constexpr LiftDirection kDirection[] = {LiftDirection::left, LiftDirection::left, LiftDirection::up,
                                                 LiftDirection::up};
  Lift l;
  l.active = 1;
  l.x = l.home_x = 32 * c;
  l.y = l.home_y = 32 * r;
  l.kind = kKind[code - object::kLiftFirst];
  l.direction = kDirection[code - object::kLiftFirst];
  t.lifts[t.count++] = l;
}

// The pickup of an object code at cell (c, r); false if the code places no
// pickup. Ignored once the table is full.
bool place_pickup(Pickups& pickups, int code, int c, int r) {
  bool placed = false;
  for_each_pickup_table(pickups, [&](const PickupTableRow& row, auto& items, int& count) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(items[0])>, PickupPoint>) {
      if (row.code == 0 || row.code != code) return;
      placed = true;
      if (count >= kPickupCapacity) return;
      items[count++] = {1, 32 * c + row.inset, 32 * r + row.inset};
    }
  });
  return placed;
}

void place_object(Game& game, int code, int c, int r) {
  if (place_pickup(game.pickups, code, c, r)) return;
  if (object::is_enemy(static_cast<std::uint8_t>(code))) {
    place_enemy(game.enemies, static_cast<EnemyKind>(code), 32 * c, 32 * r);
  } else if (code >= object::kBossFirst && code <= object::kBossLast) {
    place_boss(game, code - object::kBossFirst, c, r);
  } else if (code >= object::kLiftFirst && code <= object::kLiftLast) {
    place_lift(game, code, c, r);
  } else if (code == object::kGoal) {
    game.stage.goal_present = 1;
    game.stage.goal_x = 32 * c;
    game.stage.goal_y = 32 * r - kGoalAboveCell;
  } else if (code == object::kPlayerStart) {
    game.player.x = static_cast<float>(32 * c);
    game.player.y = static_cast<float>(32 * r - 32);
    centre_camera_on_player(game);
  }
}

void place_marker(Game& game, int code, int c, int r) {
  Stage& s = game.stage;
  int kind = -1;
  if (code >= marker::kLeft && code <= marker::kDown) {
    kind = code - marker::kLeft;
  } else if (code >= marker::kSpeedFirst && code <= marker::kSpeedLast) {
    kind = 20 + code - marker::kSpeedFirst;
  } else if (code == marker::kStop) {
    kind = 26;
  } else if (code >= marker::kWarpExitFirst && code <= marker::kWarpExitLast) {
    s.warp_exit_x[code - marker::kWarpExitFirst] = 32 * c;
    s.warp_exit_y[code - marker::kWarpExitFirst] = 32 * r;
  }
  if (kind >= 0 && s.marker_count < kMarkerCapacity) s.markers[s.marker_count++] = {kind, 32 * c, 32 * r};
}

}  // namespace

void place_objects(Game& game) {
  clear_enemies(game.enemies);
  game.stage.marker_count = 0;
  game.item_blocks.count = 0;
  game.lifts.count = 0;
  for_each_pickup_table(game.pickups, [](const PickupTableRow&, auto&, int& count) { count = 0; });
  game.stage.goal_present = 0;

  const TileMap& map = game.map;
  const int n = map.layer_cells;
  scan_layer(map, 0, n, [&](int code, int c, int r) {
    if (code >= tile::kStarBlockFirst && code <= tile::kStarBlockLast) place_item_block(game, code, c, r);
  });
  scan_layer(map, n, 2 * n, [&](int code, int c, int r) { place_object(game, code, c, r); });
  scan_layer(map, 2 * n, map.data_size, [&](int code, int c, int r) { place_marker(game, code, c, r); });
  build_marker_index(game.enemies.marker_index, std::span(game.stage.markers.data(), game.stage.marker_count));

  game.fireballs.slots = {};
  for (CountdownGroup& g : game.switches.groups) g = CountdownGroup{};
}

}  // namespace petrica
