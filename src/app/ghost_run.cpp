#include "app/ghost_run.h"

#include "app/frame_orders.h"
#include "app/game_flow.h"
#include "app/run_harness.h"
#include "game/game.h"
#include "game/gates.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "save/save_file.h"

namespace petrica {

std::unique_ptr<GhostRun> start_ghost_run(Game& main, GhostScript ghost) {
  auto run = std::make_unique<GhostRun>(main.platform);
  run->script = std::move(ghost.script);
  run->last_frame = ghost.last_frame;
  const GhostFacts& f = ghost.facts;
  CommandLine cl;
  cl.headless = true;
  cl.input_mode = f.controller ? 1 : 0;
  cl.fullscreen = false;
  cl.difficulty = f.difficulty;
  cl.stage = f.stage;
  run->game = std::make_unique<Game>(run->platform, cl);
  Game& g = *run->game;
  g.input_mode = f.controller ? InputMode::controller : InputMode::keyboard;
  g.options = main.options;
  g.assets = main.assets;
  g.memory_save = fresh_save_bytes();  // it never saves; if it did, nowhere
  g.save_path.clear();
  g.difficulty = f.difficulty;
  g.progress = fresh_progress();
  g.progress.play_stage[f.difficulty] = f.stage;
  g.pack_stage = main.pack_stage;  // a ghost of a pack's stage runs on that map
  g.flow.replay_mode = 1;
  // As a script played with --difficulty D --stage N: frame 0 is the first
  // frame of the stage start's fade-in.
  run->platform.set_input_script(&run->script);
  start_frame_count(g);
  start_stage(g);
  return run;
}

GhostStep step_ghost_run(GhostRun& run) {
  Game& g = *run.game;
  try {
    for (;;) {
      if (g.harness.frame > run.last_frame) return GhostStep::stopped;
      // Esc held at the start of a play frame leaves the stage, as in a real run.
      if (g.platform.key_down(key::kEscape)) return GhostStep::stopped;
      const bool began_paused = is_paused(g.flow);
      if (run_play_frame(g) != StageExit::none) return GhostStep::stopped;
      if (is_cleared(g.flow)) return GhostStep::cleared;
      if (!began_paused) return GhostStep::ran;
    }
  } catch (const GameExit&) {
    // Esc during the fades of a warp: that run would have ended there.
  }
  return GhostStep::stopped;
}

int frames_to_clear(Game& main, GhostScript ghost) {
  try {
    const auto run = start_ghost_run(main, std::move(ghost));
    for (;;) {
      switch (step_ghost_run(*run)) {
        case GhostStep::ran:
          break;
        case GhostStep::cleared:
          return run->game->run.frames;
        case GhostStep::stopped:
          return -1;
      }
    }
  } catch (const GameExit&) {
    return -1;  // its stage could not even start
  }
}

}  // namespace petrica
