#include "game/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {

void trace_lifts(JsonLine& j, const Game& game) {
  const Lifts& t = game.lifts;
  j.begin_array("lifts");
  for (int i = 0; i < t.count; ++i) {
    const Lift& l = t.lifts[i];
    if (l.active != 1) continue;
    j.begin_object()
        .field("index", i)
        .field("active", l.active)
        .field("x", l.x)
        .field("y", l.y)
        .field("home_x", l.home_x)
        .field("home_y", l.home_y)
        .field("kind", l.kind)
        .field("direction", static_cast<int>(l.direction))
        .field("state", static_cast<int>(l.state))
        .field("started", l.started)
        .field("pause_timer", l.pause_timer)
        .field("vx", l.vx)
        .field("vy", l.vy)
        .end_object();
  }
  j.end_array();
}

}  // namespace petrica
