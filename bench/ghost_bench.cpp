// The ghost of a time attack: what its lockstep step costs on every stage,
// played by the stage's checked-in replay (numbered as a ghost is: frame 0
// the first frame of the stage start's fade-in), on the real maps of the
// build. Per stage: the mean step (a play frame of the player's game pays
// one), the worst single step (a warp of the ghost: its fades run inside
// the step), and a whole run to the clear (what keeping a new ghost pays
// once, to check that it plays back the same way).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "app/app_records.h"
#include "app/ghost_run.h"
#include "game/game.h"
#include "platform/silent_platform.h"
#include "stage/script_header.h"

namespace petrica {
namespace {

std::string replay_text(int difficulty, int stage) {
  std::ifstream in(std::string(PETRICA_SOURCE_DIR) + "/content/replays/" + map_name_of(difficulty, stage) + ".txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<GhostScript> ghost_of(int difficulty, int stage) {
  const std::string text = replay_text(difficulty, stage);
  std::string why;
  auto script = InputScript::parse(text, &why);
  if (!script) return std::nullopt;
  GhostScript g{GhostFacts{difficulty, stage, 0, false, {}}, std::move(*script), 0};
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') g.last_frame = std::max(g.last_frame, std::stoi(line));
  }
  return g;
}

void BM_GhostLockstep(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0)) / 20;
  const int stage = static_cast<int>(state.range(0)) % 20 + 1;
  SilentPlatform files{std::filesystem::path(PETRICA_GAME_DIR)};
  auto main = std::make_unique<Game>(files, CommandLine{});
  double total_us = 0, worst_us = 0;
  long steps = 0;
  for (auto _ : state) {
    auto ghost = ghost_of(difficulty, stage);
    if (!ghost) {
      state.SkipWithError("no replay");
      return;
    }
    auto run = start_ghost_run(*main, std::move(*ghost));
    for (;;) {
      const auto t0 = std::chrono::steady_clock::now();
      const GhostStep step = step_ghost_run(*run);
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      total_us += us;
      worst_us = std::max(worst_us, us);
      steps += 1;
      if (step != GhostStep::ran) break;
    }
  }
  state.SetLabel(map_name_of(difficulty, stage));
  state.counters["step_mean_us"] = total_us / static_cast<double>(std::max(1L, steps));
  state.counters["step_worst_us"] = worst_us;
}
BENCHMARK(BM_GhostLockstep)->DenseRange(0, 59)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace petrica
