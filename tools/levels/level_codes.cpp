/*
 * Maps object and marker codes to names and back, tells which codes mean something in a layer, and
 * sorts terrain codes into collision classes. Names come from constant tables scanned in order,
 * and numbered marker names are computed from a family's prefix and offset. Nothing here keeps
 * state, so the calls need no order. Reading a name back gives the code it came from, but marker
 * 33 has two names and is written out under just one of them.
 */
#include "level_codes.h"

#include <array>
#include <utility>

namespace petrica::levels {
namespace {

struct NamedCode {
  std::string_view name;
  std::uint8_t code;
};

// Holds a name for each nonzero object code that code_has_meaning accepts. StageChecker
// dereferences code_name for bosses, enemies and pickups without a test, so dropping one of those
// entries would break its messages.
constexpr std::array kObjectNames = {
    NamedCode{"patroller", 1},        NamedCode{"hammer_thrower", 2},  NamedCode{"shell_walker", 3},
    NamedCode{"burnable_patroller", 4}, NamedCode{"binder", 5},         NamedCode{"curse_floater", 6},
    NamedCode{"leaper", 7},           NamedCode{"burst_floater", 8},   NamedCode{"mole", 9},
    NamedCode{"urchin", 10},          NamedCode{"boar", 11},           NamedCode{"witch", 12},
    NamedCode{"small_lift_left", 17}, NamedCode{"large_lift_left", 18}, NamedCode{"small_lift_up", 19},
    NamedCode{"large_lift_up", 20},   NamedCode{"goal", 21},           NamedCode{"star", 22},
    NamedCode{"switch_star", 23},     NamedCode{"heart", 24},          NamedCode{"player", 31},
};

// Markers with a plain name; the numbered families are handled below.
constexpr std::array kMarkerNames = {
    NamedCode{"left", 1},           NamedCode{"right", 2},          NamedCode{"up", 3},
    NamedCode{"down", 4},           NamedCode{"passable", 5},       NamedCode{"mole_rises_right", 32},
    NamedCode{"mole_rises_left", 33}, NamedCode{"speed1", 64},      NamedCode{"speed2", 65},
    NamedCode{"speed4", 66},        NamedCode{"speed8", 67},        NamedCode{"speed16", 68},
    NamedCode{"speed32", 69},       NamedCode{"zone_wind_off", 70}, NamedCode{"zone_wind_on", 71},
    NamedCode{"stop", 72},          NamedCode{"spring", 73},
};

// Numbered marker families: name prefix, first code, first number, count.
struct MarkerFamily {
  std::string_view prefix;
  std::uint8_t first_code;
  int first_number;
  int count;
};

// The families cover 6..15, 16..23, 24..31 and 33..63. They don't overlap and no prefix begins
// another, so at most one family matches a code or a name.
constexpr std::array kMarkerFamilies = {
    MarkerFamily{"zone_bg", 6, 0, 10},     // zone background 0..9
    MarkerFamily{"warp_entry", 16, 0, 8},  // warp entries 0..7
    MarkerFamily{"warp_exit", 24, 0, 8},   // warp exits 0..7
    MarkerFamily{"countdown", 33, 1, 31},  // countdown length in seconds 1..31
};

std::optional<int> parse_small_number(std::string_view text) {
  // Three digits at most, so the value stays below 1000 and cannot overflow.
  if (text.empty() || text.size() > 3) return std::nullopt;
  // A leading zero is refused, which leaves one spelling per number: "countdown5" is a name and
  // "countdown05" is not. A lone "0" passes.
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// Marker families are tried before plain names. Code 42 falls in the countdown family: 1 + (42 -
// 33) gives "countdown10". Code 0 has no name in any layer.
std::optional<std::string> code_name(FmfLayer layer, std::uint8_t code) {
  if (layer == FmfLayer::objects) {
    for (const auto& n : kObjectNames)
      if (n.code == code) return std::string(n.name);
    return std::nullopt;
  }
  if (layer != FmfLayer::markers) return std::nullopt;
  // Code 33 is both the shortest countdown and the mole's second zone; it
  // is named as the countdown, and "mole_rises_left" still reads back as 33.
  for (const auto& f : kMarkerFamilies)
    if (code >= f.first_code && code < f.first_code + f.count)
      return std::string(f.prefix) + std::to_string(f.first_number + (code - f.first_code));
  for (const auto& n : kMarkerNames)
    if (n.code == code) return std::string(n.name);
  return std::nullopt;
}

// The match is exact and case-sensitive. For markers the plain names come first, then prefix plus
// number.
std::optional<std::uint8_t> code_by_name(FmfLayer layer, std::string_view name) {
  if (layer == FmfLayer::objects) {
    for (const auto& n : kObjectNames)
      if (n.name == name) return n.code;
    return std::nullopt;
  }
  if (layer != FmfLayer::markers) return std::nullopt;
  for (const auto& n : kMarkerNames)
    if (n.name == name) return n.code;
  for (const auto& f : kMarkerFamilies) {
    // substr clamps its length, so a name shorter than the prefix simply compares unequal. Past
    // this test the name is at least as long as the prefix, which keeps the next substr in range.
    if (name.substr(0, f.prefix.size()) != f.prefix) continue;
    const auto number = parse_small_number(name.substr(f.prefix.size()));
    // The number must lie inside the family: "warp_exit3" gives 24 + 3 = 27, while "countdown0"
    // and "countdown32" fail because that family runs from 1 to 31.
    if (number && *number >= f.first_number && *number < f.first_number + f.count)
      return static_cast<std::uint8_t>(f.first_code + (*number - f.first_number));
  }
  return std::nullopt;
}

// Code 0, the empty cell, counts as meaningful in every layer. A new code needs its range widened
// here, or parse_value will refuse it unless it is written with '!'.
bool code_has_meaning(FmfLayer layer, std::uint8_t code) {
  switch (layer) {
    case FmfLayer::terrain:
      return code <= 163 || (code >= 177 && code <= 204) || (code >= 208 && code <= 213) ||
             (code >= 224 && code <= 229);
    case FmfLayer::objects:
      return code <= 12 || (code >= 17 && code <= 24) || code == kObjectPlayerStart;
    case FmfLayer::markers:
      // Marker codes have no gaps: the plain names and the families together fill 1..73.
      return code <= kMarkerSpring;
  }
  return false;
}

// The ranges are disjoint, so the order of the tests doesn't affect the result. Keep it that way
// when adding a class.
TerrainClass terrain_class(std::uint8_t c) {
  if (c == 2) return TerrainClass::toggle_block_0;
  if (c == 3) return TerrainClass::toggle_block_1;
  if (c >= 4 && c <= 7) return TerrainClass::spikes_low;
  if (c >= 9 && c <= 11) return TerrainClass::water;
  if (c >= 13 && c <= 15) return TerrainClass::poison;
  if (c >= 17 && c <= 19) return TerrainClass::splash;
  if (c >= 20 && c <= 23) return TerrainClass::spikes;
  if ((c >= 24 && c <= 71) || (c >= 119 && c <= 121) || (c >= 131 && c <= 163)) return TerrainClass::plain_solid;
  if (c >= 72 && c <= 91) return TerrainClass::pipe_solid;
  if (c >= 92 && c <= 95) return TerrainClass::item_block;
  if (c >= 96 && c <= 101) return TerrainClass::conveyor;
  if (c == 102 || c == 103) return TerrainClass::toggle_switch;
  if (c == 104) return TerrainClass::used_block;
  if (c == 105 || (c >= 122 && c <= 124)) return TerrainClass::landing_only;
  if (c >= 106 && c <= 111) return TerrainClass::star_block;
  if (c >= 112 && c <= 114) return TerrainClass::count_switch;
  if (c >= 115 && c <= 117) return TerrainClass::timed_block;
  if (c == 118) return TerrainClass::star_switch;
  if (c >= 125 && c <= 127) return TerrainClass::fading_a;
  if (c >= 128 && c <= 130) return TerrainClass::fading_b;
  // What remains is 0, 1, 8, 12, 16 and everything from 164 up, including the codes from 177 on
  // that code_has_meaning accepts.
  return TerrainClass::none;
}

}  // namespace petrica::levels
