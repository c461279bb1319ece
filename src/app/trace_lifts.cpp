/*
 * Writes the lifts as one array in table order.
 */
#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {

void trace_lifts(JsonLine& j, const Game& game) {
  const Lifts& t = game.lifts;
  j.begin_array("lifts");
  for (int i = 0; i < t.count; ++i) {
    const Lift& l = t.lifts[i];
    // The index written is the table slot, so skipped lifts leave gaps in the numbers.
    if (l.active != 1) continue;
    j.begin_object().field("index", i);
    trace_fields(j, l);
    j.end_object();
  }
  j.end_array();
}

}  // namespace petrica
