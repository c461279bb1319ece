// Names of the object and marker codes as the level texts write them.
#include "rules/map_codes.h"

#include <array>
#include <utility>

namespace petrica {
namespace {

// The objects that are not enemies (those are object::kEnemies).
constexpr std::array kObjectNames = {
    NamedCode{"mole", 9},          NamedCode{"urchin", 10},         NamedCode{"boar", 11},
    NamedCode{"witch", 12},        NamedCode{"small_lift_left", 17}, NamedCode{"large_lift_left", 18},
    NamedCode{"small_lift_up", 19}, NamedCode{"large_lift_up", 20},  NamedCode{"goal", 21},
    NamedCode{"star", 22},         NamedCode{"switch_star", 23},     NamedCode{"heart", 24},
    NamedCode{"player", 31},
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

constexpr std::array kMarkerFamilies = {
    MarkerFamily{"zone_bg", 6, 0, 10},     // zone background 0..9
    MarkerFamily{"warp_entry", 16, 0, 8},  // warp entries 0..7
    MarkerFamily{"warp_exit", 24, 0, 8},   // warp exits 0..7
    MarkerFamily{"countdown", 33, 1, 31},  // countdown length in seconds 1..31
};

std::optional<int> parse_small_number(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::string> code_name(MapLayer layer, std::uint8_t code) {
  if (layer == MapLayer::objects) {
    if (object::is_enemy(code)) return std::string(object::enemy_name(code));
    for (const auto& n : kObjectNames)
      if (n.code == code) return std::string(n.name);
    return std::nullopt;
  }
  if (layer != MapLayer::markers) return std::nullopt;
  // Code 33 is both the shortest countdown and the mole's second zone; it
  // is named as the countdown, and "mole_rises_left" still reads back as 33.
  for (const auto& f : kMarkerFamilies)
    if (code >= f.first_code && code < f.first_code + f.count)
      return std::string(f.prefix) + std::to_string(f.first_number + (code - f.first_code));
  for (const auto& n : kMarkerNames)
    if (n.code == code) return std::string(n.name);
  return std::nullopt;
}

std::optional<std::uint8_t> code_by_name(MapLayer layer, std::string_view name) {
  if (layer == MapLayer::objects) {
    for (const auto& n : object::kEnemies)
      if (n.name == name) return n.code;
    for (const auto& n : kObjectNames)
      if (n.name == name) return n.code;
    return std::nullopt;
  }
  if (layer != MapLayer::markers) return std::nullopt;
  for (const auto& n : kMarkerNames)
    if (n.name == name) return n.code;
  for (const auto& f : kMarkerFamilies) {
    if (name.substr(0, f.prefix.size()) != f.prefix) continue;
    const auto number = parse_small_number(name.substr(f.prefix.size()));
    if (number && *number >= f.first_number && *number < f.first_number + f.count)
      return static_cast<std::uint8_t>(f.first_code + (*number - f.first_number));
  }
  return std::nullopt;
}

bool code_has_meaning(MapLayer layer, std::uint8_t code) {
  switch (layer) {
    case MapLayer::terrain:
      return code <= 163 || (code >= 177 && code <= 204) || (code >= 208 && code <= 213) ||
             (code >= 224 && code <= 229);
    case MapLayer::objects:
      return code == 0 || code_name(layer, code).has_value();
    case MapLayer::markers:
      return code <= marker::kSpring;
  }
  return false;
}

}  // namespace petrica
