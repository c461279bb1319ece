#include "app/time_attack.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/run_harness.h"
#include "app/stage_records.h"
#include "game/game.h"
#include "game/gates.h"
#include "game/ghost_shelf.h"
#include "game/save_game.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "save/save_file.h"

namespace petrica {
namespace {

void show_ghost(TimeAttack& a, const Game& ghost) {
  const Player& p = ghost.player;
  a.ghost_shown = 1;
  a.ghost_x = p.x;
  a.ghost_y = p.y;
  a.ghost_frame = p.anim_frame;
  a.ghost_facing = p.facing;
  a.ghost_row = figure_row(p);
}

constexpr size_t kKeptFrames = 60 * 60 * 10;  // room kept at the start: ten minutes of frames

// The inputs that played this frame, as a script must hold them to play it
// again, and never Esc: the ghost ends where its script does. Nor F2, which
// only starts a time attack on the stage select: a ghost reads as it always did.
KeptInputs attack_inputs(Game& game) {
  KeptInputs kept = replayable_inputs(game, game.attack.focus_paused_seen);
  const std::vector<int>& codes = scripted_scan_codes();
  for (const int left_out : {key::kEscape, key::kF2}) {
    const auto bit = std::find(codes.begin(), codes.end(), left_out) - codes.begin();
    kept.keys &= static_cast<uint16_t>(~(1u << bit));
  }
  return kept;
}

// The kept frames as a script's held inputs.
std::vector<HeldInputs> held_frames(const std::vector<KeptInputs>& kept) {
  std::vector<HeldInputs> out;
  out.reserve(kept.size());
  for (const KeptInputs& k : kept) out.push_back(held_of(k));
  return out;
}

// The clear: the time taken into the records, and this run kept as the
// ghost when it is the faster, once it is played again to the same clear.
void finish_attack_run(Game& game) {
  TimeAttack& a = game.attack;
  const int d = game.difficulty;
  const int frames = game.run.frames;
  bool kept = false;
  if ((a.best_frames < 0 || frames < a.best_frames) && !game.ghosts_folder.empty()) {
    std::string why;
    const auto stamp = stamp_of_map(game, d, a.stage);
    const std::string text =
        stamp ? format_ghost(GhostFacts{d, a.stage, frames, game.input_mode == InputMode::controller, *stamp},
                             held_frames(a.inputs))
              : std::string();
    auto ghost = parse_ghost(text, d, a.stage, &why);
    if (!ghost || frames_to_clear(game, std::move(*ghost)) != frames) {
      std::fprintf(stderr, "petrica: this time attack does not play back the same way; its ghost is not kept\n");
    } else if (!shelve_ghost(game, d, a.stage, text, &why)) {
      std::fprintf(stderr, "petrica: cannot keep the ghost in %s: %s\n", game.ghosts_folder.c_str(), why.c_str());
    } else {
      kept = true;
    }
  }
  change_records(game, [&](Records& records) { add_attack_clear(records, d, a.stage, frames, kept); });
  a.new_best = kept ? 1 : 0;
  a.inputs.clear();
  a.inputs.shrink_to_fit();
}

}  // namespace

std::unique_ptr<GhostRun> begin_time_attack(Game& game) {
  TimeAttack& a = game.attack;
  if (a.requested != 1) return nullptr;
  const int d = game.difficulty;
  a.requested = 0;
  a.active = 1;
  a.stage = game.progress.play_stage[d];
  a.new_best = 0;
  a.best_frames = -1;
  a.ghost = nullptr;
  a.ghost_shown = 0;
  a.ghost_running = 0;
  a.looked_stage = -1;
  // What a fresh game brings to a stage, so that the run can be played again
  // from its inputs alone (as the ghost, or with --difficulty D --stage N).
  const Progress fresh = fresh_progress();
  game.progress.hp[d] = fresh.hp[d];
  game.progress.stars[d] = fresh.stars[d];
  game.player = Player{};
  game.pad_bits = 0;
  a.inputs.clear();
  a.inputs.reserve(kKeptFrames);
  a.focus_paused_seen = 0;
  a.recording = 1;

  ShelvedGhost shelf = look_for_ghost(game, d, a.stage);
  a.ghost_state = shelf.state;
  if (shelf.state == GhostState::damaged || shelf.state == GhostState::stale) {
    std::fprintf(stderr, "petrica: ignoring the ghost %s: %s\n", shelf.path.c_str(), shelf.problem.c_str());
  }
  if (shelf.state != GhostState::ready) return nullptr;
  const int ghost_frames = shelf.ghost->facts.frames;
  // The time its header gives must be the time its inputs make: a header
  // saying less would be a best no run could ever beat.
  const int played = frames_to_clear(game, *shelf.ghost);
  if (played != ghost_frames) {
    const std::string made = played < 0 ? "its inputs do not clear the stage"
                                        : "its inputs clear the stage in " + std::to_string(played);
    std::fprintf(stderr, "petrica: ignoring the ghost %s: its header says %d frames of play, but %s\n",
                 shelf.path.c_str(), ghost_frames, made.c_str());
    a.ghost_state = GhostState::damaged;
    return nullptr;
  }
  std::unique_ptr<GhostRun> run;
  try {
    run = start_ghost_run(game, std::move(*shelf.ghost));
  } catch (const GameExit&) {
    std::fprintf(stderr, "petrica: ignoring the ghost %s: its stage does not start\n", shelf.path.c_str());
    a.ghost_state = GhostState::damaged;
    return nullptr;
  }
  a.best_frames = ghost_frames;
  a.ghost = run.get();
  a.ghost_running = 1;
  show_ghost(a, *run->game);
  return run;
}

void step_ghost(Game& game) {
  TimeAttack& a = game.attack;
  if (!a.ghost || a.ghost_running != 1 || is_paused(game.flow)) return;
  const GhostStep step = step_ghost_run(*a.ghost);
  if (step == GhostStep::stopped) {
    a.ghost_running = 0;
    a.ghost_shown = 0;
    return;
  }
  show_ghost(a, *a.ghost->game);
  if (step == GhostStep::cleared) a.ghost_running = 0;
}

void record_attack_frame(Game& game) {
  TimeAttack& a = game.attack;
  if (a.recording != 1) return;
  a.inputs.push_back(attack_inputs(game));
  if (!is_cleared(game.flow)) return;
  a.recording = 0;
  finish_attack_run(game);
}

void end_time_attack(Game& game) {
  TimeAttack& a = game.attack;
  if (a.active != 1) return;
  a.active = 0;
  a.recording = 0;
  a.inputs.clear();
  a.ghost = nullptr;
  a.ghost_shown = 0;
  a.ghost_running = 0;
  a.back_to_select = 1;
  a.looked_stage = -1;
}

}  // namespace petrica
