// The enemies in the trace: per kind the records still in play, with their
// table index and every field of the record, and the hammers and bolts in
// flight. The kinds and their fields come from the lists in enemy_tables.h.
#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {
namespace {

// The pieces of a shell fly only while it breaks.
void trace_pieces(JsonLine& j, const char* name, const ShellWalker& r) {
  if (r.state != shell_breaking) return;
  j.begin_array(name);
  for (const ShellPiece& p : r.pieces) {
    j.begin_object().field("x", p.x).field("y", p.y).field("vx", p.vx).field("vy", p.vy).end_object();
  }
  j.end_array();
}

template <typename Record>
void trace_record(JsonLine& j, const Record& r) {
  trace_fields(j, r);
}
void trace_record(JsonLine& j, const ShellWalker& r) {
  trace_fields(j, r, {}, [&](const char* name, const auto&) { trace_pieces(j, name, r); });
}

}  // namespace

void trace_enemies(JsonLine& j, const Game& game) {
  const Enemies& e = game.enemies;
  j.begin_object("enemies");
  for_each_enemy_kind([&](const auto& k) {
    using Record = typename std::remove_cvref_t<decltype(k)>::Record;
    const auto& t = e.*k.table;
    j.begin_array(k.name());
    for (int i = 0; i < t.count; ++i) {
      const Record& r = t.records[i];
      if (!k.in_play(r)) continue;
      j.begin_object().field("index", i);
      trace_record(j, r);
      j.end_object();
    }
    j.end_array();
  });

  // Hammers fly only while their thrower is active.
  j.begin_array("hammer");
  const HammerThrowers& ht = e.hammer_throwers;
  for (int i = 0; i < ht.count; ++i) {
    if (ht.records[i].state != thrower_active) continue;
    for (int k = 0; k < kHammerSlots; ++k) {
      const Hammer& h = ht.hammers[i][k];
      if (h.active != 1) continue;
      j.begin_object().field("thrower", i).field("slot", k).field("x", h.x).field("y", h.y);
      j.field("vx", h.vx).field("vy", h.vy).end_object();
    }
  }
  j.end_array();
  j.begin_array("bolt");
  const BurstFloaters& bf = e.burst_floaters;
  for (int i = 0; i < bf.count; ++i) {
    for (int k = 0; k < kBoltSlots; ++k) {
      const Bolt& b = bf.bolts[i][k];
      if (b.active != 1) continue;
      j.begin_object().field("floater", i).field("slot", k).field("x", b.x).field("y", b.y);
      j.field("vx", b.vx).field("vy", b.vy).field("frame", b.frame).field("frame_timer", b.frame_timer).end_object();
    }
  }
  j.end_array();
  j.end_object();
}

}  // namespace petrica
