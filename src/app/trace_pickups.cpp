#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {
namespace {

void trace_points(JsonLine& j, const char* name, const PickupTable& t) {
  j.begin_array(name);
  for (int i = 0; i < t.count; ++i) {
    const PickupPoint& s = t.items[i];
    if (s.active != 1) continue;
    j.begin_object().field("index", i).field("x", s.x).field("y", s.y).end_object();
  }
  j.end_array();
}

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

  const Pickups& pk = game.pickups;
  j.begin_array("burst_stars");
  for (int i = 0; i < pk.burst_star_count; ++i) {
    const BurstStar& s = pk.burst_stars[i];
    if (s.active != 1) continue;
    j.begin_object().field("index", i).field("x", s.x).field("y", s.y).field("speed_x", s.speed_x);
    j.field("speed_y", s.speed_y).field("life", s.life).end_object();
  }
  j.end_array();
  trace_points(j, "star", pk.star);
  trace_points(j, "switch_star", pk.switch_star);
  j.begin_array("blue_stars");
  for (int i = 0; i < pk.blue_star_count; ++i) {
    const BlueStar& s = pk.blue_stars[i];
    if (s.active != 1) continue;
    j.begin_object().field("index", i).field("x", s.x).field("y", s.y).field("speed_y", s.speed_y);
    j.field("life", s.life).end_object();
  }
  j.end_array();
  trace_points(j, "heart", pk.heart);
  j.begin_array("power_items");
  for (int i = 0; i < pk.power_item_count; ++i) {
    const PowerItem& item = pk.power_items[i];
    if (item.active != 1) continue;
    j.begin_object().field("index", i).field("x", item.x).field("y", item.y).field("kind", item.kind).end_object();
  }
  j.end_array();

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
