#include "app/game.h"
#include "app/trace.h"
#include "app/trace_objects.h"

namespace petrica {

void trace_bosses(JsonLine& /*j*/, const Game& /*game*/) {}

}  // namespace petrica
