/*
 * Writes the switch state as plain fields of the object the caller has open, plus one array for
 * the countdown groups.
 */
#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {

void trace_switches(JsonLine& j, const Game& game) {
  const SwitchBlocks& s = game.switches;
  j.field("toggle_state", s.toggle_state);
  j.begin_array("countdown_groups");
  // A group that is not running is written too, so each index appears in every trace.
  for (int g = 0; g < kCountdownGroups; ++g) {
    j.begin_object().field("index", g).field("running", s.groups[g].running).field("timer", s.groups[g].timer);
    j.end_object();
  }
  j.end_array();
  j.field("countdown_length", s.countdown_length);
  j.field("star_switch_on", s.star_switch_on).field("star_switch_timer", s.star_switch_timer);
  j.field("star_switch_length", s.star_switch_length);
}

}  // namespace petrica
