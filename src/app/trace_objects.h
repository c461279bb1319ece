// The object tables in the trace: each module writes its records, active
// ones only, with their field names and table index.
#pragma once

namespace petrica {

struct Game;
class JsonLine;

void trace_pickups(JsonLine& j, const Game& game);
void trace_switches(JsonLine& j, const Game& game);
void trace_lifts(JsonLine& j, const Game& game);
void trace_enemies(JsonLine& j, const Game& game);
void trace_bosses(JsonLine& j, const Game& game);

}  // namespace petrica
