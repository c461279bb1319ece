// The ghost of a time attack: a second game of its own, on a silent
// platform, playing the ghost's script from the stage start exactly as the
// kept run played. It is stepped in lockstep with the player's game and
// never touches it.
//
// Lockstep: a pipe warp runs its fades (whole scene frames) inside one play
// frame, so the two games are matched on play frames, not on presented
// ones. Once a play frame of the player's game that is not paused, the
// ghost plays its own play frames until one that began unpaused: its own
// pauses pass in one step, however long they were (a pause cannot outlast
// the script, whose end stops the ghost), a pause of the player's holds it
// still, and a
// warp of either happens inside one step (the other stands meanwhile).
#pragma once

#include <memory>

#include "platform/input_script.h"
#include "platform/silent_platform.h"
#include "save/ghost_file.h"

namespace petrica {

struct Game;

struct GhostRun {
  explicit GhostRun(Platform& files) : platform(files) {}
  SilentPlatform platform;  // its files are the player's game's
  InputScript script;
  int last_frame = 0;  // the script's last line: past it the ghost stops
  std::unique_ptr<Game> game;
};

// A ghost game beside `main` (its data, options and pictures) for the
// ghost's stage, with a fresh game's hearts, at the end of its stage
// start's fade-in. A stage whose map cannot be loaded throws as load_stage does.
std::unique_ptr<GhostRun> start_ghost_run(Game& main, GhostScript ghost);

enum class GhostStep {
  ran,      // one play frame that began unpaused, and any paused ones before it
  cleared,  // the ghost reached its clear: it stands there from now on
  stopped,  // its script ran out or its stage was left
};
GhostStep step_ghost_run(GhostRun& run);

// Plays a ghost from its stage start to its clear on a game of its own:
// the frames of play of that clear, or -1 when it does not clear.
int frames_to_clear(Game& main, GhostScript ghost);

}  // namespace petrica
