// The vocabulary of the three map layers as the level tools see it: names for
// object and marker codes, which codes mean something, and the collision class
// of every terrain code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stage/fmf_file.h"

namespace petrica::levels {

// Object codes (layer 1) the tools refer to by name.
inline constexpr std::uint8_t kObjectPlayerStart = 31;
inline constexpr std::uint8_t kObjectGoal = 21;
inline constexpr std::uint8_t kObjectFirstBoss = 9;   // mole
inline constexpr std::uint8_t kObjectLastBoss = 12;   // witch
inline constexpr std::uint8_t kObjectFirstLift = 17;
inline constexpr std::uint8_t kObjectLastLift = 20;

// Marker codes (layer 2) the tools refer to by name.
inline constexpr std::uint8_t kMarkerPassable = 5;
inline constexpr std::uint8_t kMarkerFirstWarpEntry = 16;
inline constexpr std::uint8_t kMarkerFirstWarpExit = 24;
inline constexpr std::uint8_t kMarkerSpring = 73;

// The name of a code in a layer ("player", "spring", "countdown10"), or
// nothing for terrain codes and for codes without a name.
std::optional<std::string> code_name(FmfLayer layer, std::uint8_t code);

// The code of a name in a layer; nothing when the layer has no such name.
std::optional<std::uint8_t> code_by_name(FmfLayer layer, std::string_view name);

// Whether a code does anything in its layer. Codes that the game treats as
// "nothing" (terrain 164..176, object 13..16, marker 74..255 and the like)
// are accepted by the compiler only when written as raw bytes.
bool code_has_meaning(FmfLayer layer, std::uint8_t code);

// How the player meets a terrain code.
enum class TerrainClass : std::uint8_t {
  none,            // empty, decoration, scenery
  plain_solid,     // 24..71, 119..121, 131..163; passable under marker 5
  pipe_solid,      // 72..91 (72..79 are pipe mouths)
  toggle_block_0,  // 2: solid while the toggle state is 0
  toggle_block_1,  // 3: solid while the toggle state is 1
  toggle_switch,   // 102, 103
  conveyor,        // 96..101
  used_block,      // 104
  landing_only,    // 105, 122..124
  fading_a,        // 125..127
  fading_b,        // 128..130
  item_block,      // 92..95
  count_switch,    // 112..114
  timed_block,     // 115..117
  star_switch,     // 118
  star_block,      // 106..111, met through their item-block records
  spikes_low,      // 4..7: hurt on contact, top contact lower
  spikes,          // 20..23: hurt on contact
  poison,          // 13..15: hurt and carry back
  splash,          // 17..19: hurt and carry back
  water,           // 9..11
};

TerrainClass terrain_class(std::uint8_t code);

}  // namespace petrica::levels
