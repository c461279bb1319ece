// The bosses in the trace: the four state flags every frame, and the record
// of each boss a stage has placed, with its projectiles in flight.
#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {
namespace {

// Adds the health fields flat into whichever boss object is open, so the caller must have begun
// one and must still close it.
void health(JsonLine& j, const BossHealth& h) {
  j.field("boss_hp", h.boss_hp)
      .field("boss_hp_max", h.boss_hp_max)
      .field("boss_hp_shown", h.boss_hp_shown)
      .field("boss_bar_fraction", h.boss_bar_fraction);
}

void mole(JsonLine& j, const MoleBoss& m) {
  j.begin_object("mole").field("mode", m.mode).field("x", m.x).field("y", m.y).field("home_y", m.home_y);
  health(j, m);
  j.field("flash", m.flash).field("flash_timer", m.flash_timer).field("attack_timer", m.attack_timer);
  j.begin_array("hammers");
  // Slots that are not active are skipped, and the slot number goes along as "index": with only
  // slots 0 and 2 active, the array holds two objects with indexes 0 and 2. A reader should
  // therefore go by "index", not by the position in the array.
  for (int k = 0; k < kMoleHammerSlots; ++k) {
    const MoleHammer& h = m.hammers[k];
    if (h.active != 1) continue;
    j.begin_object().field("index", k).field("x", h.x).field("y", h.y).field("vx", h.vx).field("vy", h.vy);
    j.end_object();
  }
  // The array has to close before the boss object around it; JsonLine does not check the order.
  j.end_array().end_object();
}

void urchin(JsonLine& j, const UrchinBoss& u) {
  j.begin_object("urchin").field("mode", u.mode).field("x", u.x).field("y", u.y).field("vx", u.vx).field("vy", u.vy);
  health(j, u);
  j.field("flash", u.flash)
      .field("flash_timer", u.flash_timer)
      .field("phase", u.phase)
      .field("mode_timer", u.mode_timer)
      .field("fireball_hits", u.fireball_hits);
  // The spines have no slot of their own to empty: all eight, always.
  j.begin_array("spines");
  // Since no slot is skipped here, a spine's position in the array equals its index.
  for (int k = 0; k < kUrchinSpines; ++k) {
    const UrchinSpine& s = u.spines[k];
    j.begin_object().field("index", k).field("x", s.x).field("y", s.y).field("vx", s.vx).field("vy", s.vy);
    j.end_object();
  }
  j.end_array().end_object();
}

// The boar has no projectile array, so its object closes right after the flash fields.
void boar(JsonLine& j, const BoarBoss& b) {
  j.begin_object("boar").field("mode", b.mode).field("x", b.x).field("y", b.y).field("vx", b.vx).field("vy", b.vy);
  health(j, b);
  j.field("flash", b.flash).field("flash_timer", b.flash_timer).end_object();
}

void witch(JsonLine& j, const WitchBoss& w) {
  j.begin_object("witch").field("mode", w.mode).field("x", w.x).field("y", w.y);
  health(j, w);
  j.field("attack_timer", w.attack_timer);
  j.begin_array("orbs");
  // As with the hammers, an orb keeps its slot number while others come and go, so it can be
  // followed from line to line.
  for (int k = 0; k < kWitchOrbSlots; ++k) {
    const WitchOrb& o = w.orbs[k];
    if (o.active != 1) continue;
    j.begin_object().field("index", k).field("x", o.x).field("y", o.y).field("vx", o.vx).field("vy", o.vy);
    j.end_object();
  }
  j.end_array().end_object();
}

}  // namespace

// The "bosses" object stays open while the helpers add their named objects to it. A boss whose
// state is kBossAbsent gets no key at all, neither null nor an empty object, so a reader must
// check that the key exists. The states are tested separately, so several bosses can appear in one
// line.
void trace_bosses(JsonLine& j, const Game& game) {
  const Bosses& b = game.bosses;
  j.begin_object("bosses")
      .field("boss_stage", b.boss_stage)
      .field("boss1_state", b.boss1_state)
      .field("boss2_state", b.boss2_state)
      .field("boss3_state", b.boss3_state)
      .field("boss4_state", b.boss4_state);
  if (b.boss1_state != kBossAbsent) mole(j, b.mole);
  if (b.boss2_state != kBossAbsent) urchin(j, b.urchin);
  if (b.boss3_state != kBossAbsent) boar(j, b.boar);
  if (b.boss4_state != kBossAbsent) witch(j, b.witch);
  j.end_object();
}

}  // namespace petrica
