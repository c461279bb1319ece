// The codes of the three map layers: what the object and marker codes are
// called, which codes mean something, and the names the level texts use.
// The placement, the bosses, the level compiler and the checker all read
// these; nothing else spells a layer code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace petrica {

// The three layers of a map, in the order a map file stores them.
enum class MapLayer : int {
  terrain = 0,  // tile codes, drawn and collided with (rules/tile_catalogue.h)
  objects = 1,  // object codes, consumed when the stage is loaded
  markers = 2,  // invisible marker codes
};

// A code with the name the level texts write it by.
struct NamedCode {
  std::string_view name;
  std::uint8_t code;
};

// Object codes of layer 1.
namespace object {
// The enemy kinds; the game's list of kinds (game/enemies/enemy_tables.h)
// gives each its table and its step, and knows it by this code.
inline constexpr std::uint8_t kPatroller = 1;
inline constexpr std::uint8_t kHammerThrower = 2;
inline constexpr std::uint8_t kShellWalker = 3;
inline constexpr std::uint8_t kBurnablePatroller = 4;
inline constexpr std::uint8_t kBinder = 5;
inline constexpr std::uint8_t kCurseFloater = 6;
inline constexpr std::uint8_t kLeaper = 7;
inline constexpr std::uint8_t kBurstFloater = 8;
inline constexpr std::array kEnemies = {
    NamedCode{"patroller", kPatroller},
    NamedCode{"hammer_thrower", kHammerThrower},
    NamedCode{"shell_walker", kShellWalker},
    NamedCode{"burnable_patroller", kBurnablePatroller},
    NamedCode{"binder", kBinder},
    NamedCode{"curse_floater", kCurseFloater},
    NamedCode{"leaper", kLeaper},
    NamedCode{"burst_floater", kBurstFloater},
};
inline constexpr std::uint8_t kBossFirst = 9;   // mole, urchin, boar, witch
inline constexpr std::uint8_t kBossLast = 12;
inline constexpr std::uint8_t kLiftFirst = 17;  // small left, large left, small up, large up
inline constexpr std::uint8_t kLiftLast = 20;
inline constexpr std::uint8_t kGoal = 21;
inline constexpr std::uint8_t kStar = 22;
inline constexpr std::uint8_t kSwitchStar = 23;
inline constexpr std::uint8_t kHeart = 24;
inline constexpr std::uint8_t kPlayerStart = 31;

// Whether the code is one of an enemy kind.
constexpr bool is_enemy(std::uint8_t code) {
  for (const NamedCode& e : kEnemies)
    if (e.code == code) return true;
  return false;
}
// The name of an enemy kind's code ("leaper"); empty for other codes.
constexpr std::string_view enemy_name(std::uint8_t code) {
  for (const NamedCode& e : kEnemies)
    if (e.code == code) return e.name;
  return {};
}
// One kind each, by name, for what places a single object (the tests' maps).
inline constexpr std::uint8_t kMole = kBossFirst;  // then urchin, boar, witch
inline constexpr std::uint8_t kSmallLiftLeft = kLiftFirst;
inline constexpr std::uint8_t kLargeLiftLeft = kLiftFirst + 1;
inline constexpr std::uint8_t kSmallLiftUp = kLiftFirst + 2;
inline constexpr std::uint8_t kLargeLiftUp = kLiftLast;
}  // namespace object

// Marker codes of layer 2.
namespace marker {
inline constexpr std::uint8_t kLeft = 1;  // turn markers left, right, up, down
inline constexpr std::uint8_t kDown = 4;
inline constexpr std::uint8_t kPassable = 5;
inline constexpr std::uint8_t kZoneBackgroundFirst = 6;
inline constexpr std::uint8_t kZoneBackgroundLast = 15;
inline constexpr std::uint8_t kWarpEntryFirst = 16;
inline constexpr std::uint8_t kWarpEntryLast = 23;
inline constexpr std::uint8_t kWarpExitFirst = 24;
inline constexpr std::uint8_t kWarpExitLast = 31;
inline constexpr std::uint8_t kMoleZone = 32;      // the mole comes up on the right
inline constexpr std::uint8_t kMoleZoneLeft = 33;  // ... on the left (also the 1-second countdown)
inline constexpr std::uint8_t kCountdownFirst = 33;
inline constexpr std::uint8_t kCountdownLast = 63;
inline constexpr std::uint8_t kSpeedFirst = 64;
inline constexpr std::uint8_t kSpeedLast = 69;
inline constexpr std::uint8_t kWindOff = 70;
inline constexpr std::uint8_t kWindOn = 71;
inline constexpr std::uint8_t kStop = 72;
inline constexpr std::uint8_t kSpring = 73;
}  // namespace marker

// The name of a code in a layer ("player", "spring", "countdown10"), or
// nothing for terrain codes and for codes without a name.
std::optional<std::string> code_name(MapLayer layer, std::uint8_t code);

// The code of a name in a layer; nothing when the layer has no such name.
std::optional<std::uint8_t> code_by_name(MapLayer layer, std::string_view name);

// Whether a code does anything in its layer. Codes that the game treats as
// "nothing" (terrain 164..176, object 13..16, marker 74..255 and the like)
// are accepted by the level compiler only when written as raw bytes.
bool code_has_meaning(MapLayer layer, std::uint8_t code);

}  // namespace petrica
