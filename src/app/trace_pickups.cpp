// The pickups in the trace: the star blocks, each pickup table of the list in
// pickups.h and the fireballs.
#include <type_traits>

#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {
void trace_pickups(JsonLine& j, const Game& game) {
  const ItemBlocks& blocks = game.item_blocks;
  j.begin_array("item_blocks");
  for (int i = 0; i < blocks.count; ++i) {
    j.begin_object().field("index", i);
    trace_fields(j, blocks.blocks[i]);
    j.end_object();
  }
  j.end_array();

  // Each pickup table's active records, with every field but the flag.
  for_each_pickup_table(game.pickups, [&](const PickupTableRow& row, const auto& items, int count) {
    using Record = std::remove_cvref_t<decltype(items[0])>;
    j.begin_array(row.name);
    for (int i = 0; i < count; ++i) {
      const Record& r = items[i];
      if (r.active != 1) continue;
      j.begin_object().field("index", i);
      trace_fields(j, r, "active");
      j.end_object();
    }
    j.end_array();
  });

  j.field("fireball_key_held", game.fireballs.fireball_key_held);
  j.begin_array("fireball");
  for (int i = 0; i < kFireballSlots; ++i) {
    const Fireball& f = game.fireballs.slots[i];
    if (f.fireball_active != 1) continue;
    j.begin_object().field("index", i);
    trace_fields(j, f, "fireball_active");
    j.end_object();
  }
  j.end_array();
}

}  // namespace petrica
