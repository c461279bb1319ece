// The pickups in the trace: the star blocks, each pickup table of the list in
// pickups.h and the fireballs.
#include <string_view>
#include <type_traits>

#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {
namespace {

void write(JsonLine& j, const char* name, int v) { j.field(name, v); }
void write(JsonLine& j, const char* name, float v) { j.field(name, v); }

}  // namespace

void trace_pickups(JsonLine& j, const Game& game) {
  const ItemBlocks& blocks = game.item_blocks;
  j.begin_array("item_blocks");
  for (int i = 0; i < blocks.count; ++i) {
    const ItemBlock& b = blocks.blocks[i];
    j.begin_object().field("index", i).field("x", b.x).field("y", b.y).field("kind", b.kind).field("amount", b.amount);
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
      Record::for_each_field([&](std::string_view name, auto field) {
        if (name != "active") write(j, name.data(), r.*field);
      });
      j.end_object();
    }
    j.end_array();
  });

  j.field("fireball_key_held", game.fireballs.fireball_key_held);
  j.begin_array("fireball");
  for (int i = 0; i < kFireballSlots; ++i) {
    const Fireball& f = game.fireballs.slots[i];
    if (f.fireball_active != 1) continue;
    j.begin_object().field("index", i).field("fireball_x", f.fireball_x).field("fireball_y", f.fireball_y);
    j.field("fireball_speed_x", f.fireball_speed_x).field("fireball_speed_y", f.fireball_speed_y);
    j.field("fireball_life", f.fireball_life).end_object();
  }
  j.end_array();
}

}  // namespace petrica
