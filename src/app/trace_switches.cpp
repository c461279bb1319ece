#include "app/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {

void trace_switches(JsonLine& j, const Game& game) {
  const SwitchBlocks& s = game.switches;
  j.field("toggle_state", s.toggle_state);
  j.field("star_switch_on", s.star_switch_on).field("star_switch_timer", s.star_switch_timer);
}

}  // namespace petrica
