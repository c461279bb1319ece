// The text form of stage maps and its compiler.
//
// A map is written as one text file (mapNNN.txt) that draws the stage as a
// grid of characters; a legend says what each character puts into the three
// layers. Legends shared by many maps live in .legend files that a map
// includes. Example:
//
//   # 1-1, easy
//   include meadow.legend          # path relative to this file
//
//   legend                         # characters of this map only
//     P  .  player                 # the player's start
//     G  .  goal                   # the goal flag
//   end                            # ('=' is grass, from meadow.legend)
//
//   map
//   ..........
//   .P......G.
//   ==========
//   end
//
// Lines:
//   # ...                      comment (also after whitespace at a line's end,
//                              except inside a grid)
//   include FILE               reads FILE's legend here; a file is read once
//   legend ... end             legend entries, one a line:
//       KEY TERRAIN [OBJECT [MARKER]]
//     KEY is one printable ASCII character other than '#' and space.
//     Each value is "." (0), a decimal code, a name (objects and markers:
//     "player", "goal", "spring", "countdown10", ...), or "!" and a decimal
//     code for a raw byte that the game would ignore (kept for round trips).
//     Missing values are 0.
//   map ... end                the grid: one line per row of cells, top row
//                              first, every row equally long
//   layer terrain|objects|markers ... end
//                              a layer as rows of two hex digits per cell,
//                              instead of a grid (used by the converter when
//                              a map has too many different cells for one
//                              character each)
//   header CW CH LAYERS BITS   header bytes 16..19 (default 32 32 3 8)
//   partial                    the map is not a whole stage (a test fixture):
//                              skip the stage checks below
//
// Only the map file itself may hold map, layer and header lines; legend files
// hold include and legend lines. The compiler checks the grid and the map as
// a stage: exactly one player start, a goal flag or a boss, size limits of the
// game's reader, and the capacities of the game's tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/fmf_file.h"

namespace petrica::levels {

struct Diagnostic {
  std::string file;
  int line = 0;  // 1-based; 0 when the problem has no line
  std::string message;

  // "file:line: message"
  std::string text() const;
};

struct LegendEntry {
  std::uint8_t terrain = 0;
  std::uint8_t object = 0;
  std::uint8_t marker = 0;
  std::string file;  // where it was defined
  int line = 0;
};

using Legend = std::map<char, LegendEntry>;

struct CompiledLevel {
  std::optional<FmfMap> map;  // present when there are no errors
  std::vector<Diagnostic> errors;
  std::vector<std::filesystem::path> sources;  // every file read, the map file first
};

// Compiles one map file (and the legends it includes).
CompiledLevel compile_level(const std::filesystem::path& source);

struct LoadedLegend {
  Legend legend;
  std::vector<Diagnostic> errors;
};

// Reads the legend entries of a legend file and of everything it includes.
LoadedLegend load_legend(const std::filesystem::path& file);

// Whether a map passes the stage checks (player start, goal or boss,
// capacities) that the compiler makes unless a map says "partial".
bool is_playable_stage(const FmfMap& map);

// Whether a character can be a legend key.
bool is_legend_key(char c);

}  // namespace petrica::levels
