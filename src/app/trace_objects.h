// The object tables in the trace: each module writes its records, active
// ones only, with their field names and table index.
#pragma once

#include <string_view>
#include <type_traits>

#include "app/trace.h"

namespace petrica {

struct Game;

void trace_pickups(JsonLine& j, const Game& game);
void trace_switches(JsonLine& j, const Game& game);
void trace_lifts(JsonLine& j, const Game& game);
void trace_enemies(JsonLine& j, const Game& game);
void trace_bosses(JsonLine& j, const Game& game);

// Writes the fields a record lists in its for_each_field, in that order and
// under those names, but the one named `skip`. A field that is not a number
// goes to nested(name, value), which writes it as it must be written.
template <typename Record, typename Nested>
void trace_fields(JsonLine& j, const Record& r, std::string_view skip, Nested nested) {
  Record::for_each_field([&](std::string_view name, auto field) {
    if (name == skip) return;
    const auto& value = r.*field;
    using Value = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_arithmetic_v<Value>) {
      j.field(name.data(), value);
    } else if constexpr (std::is_enum_v<Value>) {
      j.field(name.data(), static_cast<std::underlying_type_t<Value>>(value));  // a state by its number
    } else {
      nested(name.data(), value);
    }
  });
}

template <typename Record>
void trace_fields(JsonLine& j, const Record& r, std::string_view skip = {}) {
  trace_fields(j, r, skip, [](const char*, const auto& value) {
    static_assert(std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>, "a nested field needs its own writer");
  });
}

}  // namespace petrica
