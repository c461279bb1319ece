// Can a map be finished? The player is moved by the game's own body steps
// (rules/player_body.h) and meets the terrain and the star blocks through
// the game's own rules (rules/terrain_rules.h, rules/star_blocks.h), frame by
// frame in the game's order, searched over a fixed set of input patterns.
// The checker adds only the walk over the cells next to the body and its
// model of the stage around it (switches, bumped blocks, warps).
//
// The search goes from resting place to resting place, nearest to the goal
// first: from each place the player can stand still on, it plays every pattern (walks, run-up jumps with
// short and long presses, jumps steered late or reversed, swimming strokes,
// pipe entries) until the player rests again. Paths that touch a damaging,
// poison or splash tile are thrown away, so a map passes only if the goal
// (or a boss's wake zone) can be reached without being hurt by the terrain.
//
// Left out on purpose: enemies and bosses, lifts (they are extras; the maps
// must be finishable without them), the wind, timers (a count switch's
// blocks are taken to stay solid once it was stepped on; fading platforms to
// be there when landed on), and the air gauge.
//
// The title demo is checked by running its own rules (the player runs right
// by itself and never jumps) once, frame by frame, to the goal.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stage/fmf_file.h"

namespace petrica::levels {

struct CheckOptions {
  int stage_effect = 0;       // 0 none, 1 strong wind (no swimming), 2 low gravity
  bool title_demo = false;    // check the self-running demo instead of a search
  int demo_frame_limit = 60 * 90;
  // When not 0, the search looks for the power item of a block with this
  // code (92..95) instead of the goal: some path must bump such a block and
  // some path must reach the cell above it, where the item appears.
  std::uint8_t power_item_block = 0;
};

struct CheckResult {
  bool ok = false;
  std::string message;                       // what was reached, or how far the search got
  int resting_places = 0;                    // places the search stood on
  int frames = 0;                            // demo: frames from the start to the goal
  std::set<std::uint8_t> item_blocks_bumped; // power-item codes 92..95 some path bumps
  float furthest_x = 0;                      // rightmost resting place found
  std::vector<std::string> route;            // the patterns of the path found, start first
  std::vector<std::pair<int, int>> resting_cells;  // cell of the lower half of the body, per place
};

CheckResult check_level(const FmfMap& map, const CheckOptions& options);

// The controls of one frame of a script, as bits.
enum Input : std::uint8_t { kLeft = 1, kRight = 2, kJump = 4, kDown = 8, kUp = 16 };

// One run of fixed inputs, a frame each, from the player start: the body
// after every frame, until the goal is reached, the terrain hurts the player
// or the inputs end.
struct ScriptRun {
  struct Frame {
    float x, y, speed_x, speed_y;
  };
  std::vector<Frame> frames;
  bool goal = false;  // the last frame ends in the goal
  bool hurt = false;  // the last frame hurt the player
};

ScriptRun play_script(const FmfMap& map, const CheckOptions& options, const std::vector<std::uint8_t>& inputs);

// The options for a map of the game by its file name without extension:
// "demomap" is the title demo, stage 3-1 (mapD31) blows a strong wind and
// stage 4-4 (mapD44) has low gravity.
CheckOptions options_for_map_name(std::string_view stem);

}  // namespace petrica::levels
