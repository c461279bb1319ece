// The enemies in the trace: per kind the records still in play, with their
// table index, and the hammers and bolts in flight.
#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {
namespace {

template <typename Record, typename InPlay, typename Fields>
void kind(JsonLine& j, const char* name, const EnemyTable<Record>& t, InPlay in_play, Fields fields) {
  j.begin_array(name);
  for (int i = 0; i < t.count; ++i) {
    const Record& r = t.records[i];
    if (!in_play(r)) continue;
    j.begin_object().field("index", i);
    fields(r);
    j.end_object();
  }
  j.end_array();
}

void guided(JsonLine& j, const char* name, const EnemyTable<Patroller>& t) {
  kind(j, name, t, [](const Patroller& r) { return r.alive == 1; }, [&](const Patroller& r) {
    j.field("alive", r.alive).field("x", r.x).field("y", r.y).field("vx", r.vx).field("vy", r.vy);
    j.field("direction", r.direction).field("speed", r.speed).field("frame", r.frame);
    j.field("frame_timer", r.frame_timer);
  });
}

}  // namespace

void trace_enemies(JsonLine& j, const Game& game) {
  const Enemies& e = game.enemies;
  j.begin_object("enemies");
  guided(j, "patroller", e.patrollers);
  kind(j, "hammer_thrower", e.hammer_throwers, [](const HammerThrower& r) { return r.state != thrower_gone; },
       [&](const HammerThrower& r) {
         j.field("state", r.state).field("x", r.x).field("y", r.y).field("throw_timer", r.throw_timer);
         j.field("state_timer", r.state_timer);
       });
  kind(j, "shell_walker", e.shell_walkers, [](const ShellWalker& r) { return r.alive == 1; },
       [&](const ShellWalker& r) {
         j.field("alive", r.alive).field("x", r.x).field("y", r.y).field("vx", r.vx).field("vy", r.vy);
         j.field("state", r.state).field("bounces", r.bounces).field("frame", r.frame);
         j.field("frame_timer", r.frame_timer);
         if (r.state != shell_breaking) return;
         j.begin_array("pieces");
         for (const ShellPiece& p : r.pieces) {
           j.begin_object().field("x", p.x).field("y", p.y).field("vx", p.vx).field("vy", p.vy).end_object();
         }
         j.end_array();
       });
  kind(j, "burnable_patroller", e.burnable_patrollers,
       [](const BurnablePatroller& r) { return r.state != burnable_gone; }, [&](const BurnablePatroller& r) {
         j.field("state", r.state).field("x", r.x).field("y", r.y).field("vx", r.vx).field("vy", r.vy);
         j.field("direction", r.direction).field("speed", r.speed).field("frame", r.frame);
         j.field("frame_timer", r.frame_timer);
       });
  guided(j, "binder", e.binders);
  kind(j, "curse_floater", e.curse_floaters, [](const CurseFloater& r) { return r.alive == 1; },
       [&](const CurseFloater& r) {
         j.field("alive", r.alive).field("x", r.x).field("y", r.y).field("vx", r.vx).field("vy", r.vy);
         j.field("phase", r.phase);
       });
  kind(j, "leaper", e.leapers, [](const Leaper& r) { return r.alive == 1; }, [&](const Leaper& r) {
    j.field("alive", r.alive).field("x", r.x).field("y", r.y).field("home_y", r.home_y).field("vx", r.vx);
    j.field("vy", r.vy).field("state", r.state).field("rest_timer", r.rest_timer);
  });
  kind(j, "burst_floater", e.burst_floaters, [](const BurstFloater& r) { return r.alive == 1; },
       [&](const BurstFloater& r) {
         j.field("alive", r.alive).field("x", r.x).field("y", r.y).field("vx", r.vx).field("vy", r.vy);
         j.field("phase", r.phase).field("shot_timer", r.shot_timer).field("frame", r.frame);
         j.field("frame_timer", r.frame_timer);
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
