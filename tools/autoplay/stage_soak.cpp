/*
 * Soaks a stage with random play and records the places where the player gets stuck. soak_stage
 * starts a headless game, waits inside its present callback for live play, and hands that moment
 * to soak_from. There the moment is copied into a twin and kept as a snapshot, to which every
 * clear, loss or finding returns. StuckWatch counts the frames spent outside the map or standing
 * still, and player_can_move then tells a real trap from keys that merely led nowhere. Results
 * gather in the caller's SoakOutcome, so they survive the exception that ends the outer game.
 */
#include "stage_soak.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/app_records.h"
#include "app/frame_orders.h"
#include "app/game_flow.h"
#include "game/gates.h"
#include "game_snapshot.h"
#include "platform/game_exit.h"
#include "play_moments.h"
#include "replay_file.h"
#include "sim_platform.h"

namespace petrica::autoplay {
namespace {

// Thrown from the present callback to unwind out of run_game once the soak is done. It carries
// nothing, because the results are already in `out`.
struct StopSoak {};

std::string where(const Player& p) {
  char text[160];
  std::snprintf(text, sizeof text, "(%.1f, %.1f; speed %.2f, %.2f; airborne %d, trapped %d, slowed %d, returning %d, pipe %d)",
                p.x, p.y, p.speed_x, p.speed_y, p.airborne, p.trapped, p.slowed, p.returning, p.pipe_state);
  return text;
}

// The save folder of one soak, empty, removed afterwards.
class TempSave {
 public:
  // mkdtemp fills in the X's in place. If it fails, dir_ stays empty and the destructor removes
  // nothing.
  TempSave() {
    std::string pattern = (std::filesystem::temp_directory_path() / "petrica-soak-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~TempSave() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  std::string file() const { return (dir_ / "save.dat").string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace

// The stage from its first live frame on a twin: random play, restarted from
// that frame after every clear, loss, or finding.
void soak_from(const Game& from, const std::filesystem::path& data_root, const SoakConfig& cfg, SoakOutcome& out) {
  SimPlatform platform(data_root);
  auto twin = std::make_unique<Game>(platform, from.command_line);
  Game& g = *twin;
  copy_stage_into(from, g);
  GameSnapshot start;
  start.capture(g);
  // Difficulty and stage go into the seed, so one configured seed plays each stage differently:
  // difficulty 2 with stage 5 adds 205 to the mixed seed.
  RandomPlayer player(mix(mix(cfg.seed) + static_cast<uint64_t>(from.difficulty * 100 + from.progress.play_stage[from.difficulty])));
  StuckWatch watch(cfg.stuck_frames);
  // The random player is not reset here. Its sequence runs on, so each new attempt from the same
  // frame gets different input.
  auto restart = [&] {
    start.restore(g);
    watch.reset();
  };
  while (out.frames < cfg.frames) {
    platform.held = player.next_frame();
    const StageExit exit = run_play_frame(g);
    // Frames in which the world stands still are played but not counted, and the watch does not
    // see them.
    if (world_runs(g)) {
      out.frames += 1;
      if (std::optional<Stuck> stuck = watch.observe(g)) {
        // Being outside the map is a finding at once. Standing still may only mean the random keys
        // pushed against a wall, so it is probed first.
        if (!stuck->outside) {
          out.probes += 1;
          // The probe overwrites platform.held, which the loop sets again before its next frame.
          if (player_can_move(g, [&](uint16_t keys) { platform.held = keys; })) {
            watch.forgive_stillness();
            continue;
          }
        }
        out.findings.push_back({out.frames, stuck->what});
        if (static_cast<int>(out.findings.size()) >= cfg.max_findings) return;
        restart();
        continue;
      }
    }
    if (is_cleared(g.flow)) {
      out.clears += 1;
      restart();
    } else if (lost_the_game(g)) {
      out.losses += 1;
      restart();
    } else if (exit != StageExit::none) {
      // Tested last, so an exit that comes with a clear or a loss is counted as that and not as an
      // error.
      out.error = "the stage ended without a clear or a loss";
      return;
    }
  }
}


std::optional<Stuck> StuckWatch::observe(const Game& game) {
  const Player& p = game.player;
  const float map_w = static_cast<float>(game.map.width * 32);
  const float map_h = static_cast<float>(game.map.height * 32);
  // More than half the body out at a side, or wholly out at the top or bottom.
  const bool outside = p.x < -16 || p.x > map_w - 16 || p.y + 64 <= 0 || p.y >= map_h;
  // One frame back inside clears the count. With a limit of 600, the 601st outside frame in a row
  // is reported.
  outside_ = outside ? outside_ + 1 : 0;
  if (outside_ > limit_) {
    return Stuck{true, "was outside the map at " + where(p) + " for " + std::to_string(outside_) + " frames"};
  }
  // The distance is taken from the anchor, not from the last frame. Trembling within 4 pixels
  // counts as still, while a slow drift adds up until it passes 4 on one axis and sets a new
  // anchor.
  if (!anchored_ || std::fabs(p.x - anchor_x_) > kStillPixels || std::fabs(p.y - anchor_y_) > kStillPixels) {
    anchored_ = true;
    anchor_x_ = p.x;
    anchor_y_ = p.y;
    still_ = 1;  // this frame is the first one in the new place
    return std::nullopt;
  }
  still_ += 1;
  if (still_ > limit_) {
    return Stuck{false, "could not move from " + where(p) + " for " + std::to_string(still_) +
                            " frames, whatever was pressed"};
  }
  return std::nullopt;
}

void StuckWatch::reset() {
  outside_ = 0;
  still_ = 0;
  anchored_ = false;
}

// A clear or a loss counts as moving too, since either one ends the standstill.
bool player_can_move(Game& g, const std::function<void(uint16_t)>& hold) {
  struct Step {
    uint16_t keys;
    int frames;
  };
  using Plan = std::vector<Step>;
  static const std::vector<Plan> kPlans = [] {
    std::vector<Plan> plans = {
        {{kKeyRight, 60}}, {{kKeyLeft, 60}}, {{kKeyUp, 60}}, {{kKeyDown, 60}}, {{kKeyX, 60}},
    };
    // The two empty frames make the jump a fresh press even if it was held before. The side key
    // then comes with the jump, 12 frames into it, or after it is let go.
    for (uint16_t side : {kKeyLeft, kKeyRight, kKeyNone}) {
      plans.push_back({{kKeyNone, 2}, {static_cast<uint16_t>(kKeyZ | side), 60}});
      plans.push_back({{kKeyNone, 2}, {kKeyZ, 12}, {static_cast<uint16_t>(kKeyZ | side), 48}});
      plans.push_back({{kKeyNone, 2}, {kKeyZ, 24}, {side, 36}});
    }
    Plan presses;  // a trap lets go after enough fresh presses of jump
    for (int i = 0; i < 20; ++i) presses.insert(presses.end(), {{kKeyNone, 2}, {kKeyZ, 2}});
    plans.push_back(presses);
    return plans;
  }();
  GameSnapshot here;
  here.capture(g);
  const float x0 = g.player.x;
  const float y0 = g.player.y;
  bool moved = false;
  for (const Plan& plan : kPlans) {
    for (const Step& step : plan) {
      hold(step.keys);
      for (int f = 0; f < step.frames && !moved; ++f) {
        run_play_frame(g);
        moved = std::fabs(g.player.x - x0) > kStillPixels || std::fabs(g.player.y - y0) > kStillPixels ||
                is_cleared(g.flow) || lost_the_game(g);
      }
    }
    // Restores before leaving the loop, so the game is also put back after the plan that worked.
    here.restore(g);
    if (moved) break;
  }
  return moved;
}

// Each step can be undone (xor with a right shift, product with an odd number), so different
// inputs never give the same result.
uint64_t mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

RandomPlayer::RandomPlayer(uint64_t seed) : state_(mix(seed + 0x9E3779B97F4A7C15ull)) {}

// splitmix64: the same numbers on every machine and compiler.
uint64_t RandomPlayer::next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }

uint16_t RandomPlayer::next_frame() {
  // Enter (pause) and Esc (quit) are never pressed.
  static constexpr uint16_t kChoices[] = {
      kKeyRight, kKeyRight,          kKeyRight | kKeyZ, kKeyRight | kKeyZ, kKeyRight | kKeyX, kKeyLeft,
      kKeyLeft | kKeyZ, kKeyZ,       kKeyNone,          kKeyDown,          kKeyUp,            kKeyRight | kKeyUp,
      kKeyLeft | kKeyX, kKeyRight | kKeyDown, kKeyLeft | kKeyUp, kKeyX,
  };
  if (left_ <= 0) {
    const uint16_t before = keys_;
    // Of the 16 equally likely entries 7 hold right and 4 hold left, which makes the player drift
    // to the right.
    keys_ = kChoices[next() % std::size(kChoices)];
    // A choice lasts 4 to 72 frames.
    left_ = 4 + static_cast<int>(next() % 69);
    // A held jump jumps once: let go between two jumping choices.
    if ((before & kKeyZ) && (keys_ & kKeyZ)) {
      // The gap is the first frame of the new choice: a length of 4 gives one frame without the
      // jump key and three with it. keys_ keeps the key for those.
      left_ -= 1;
      return static_cast<uint16_t>(keys_ & ~kKeyZ);
    }
  }
  left_ -= 1;
  return keys_;
}

SoakOutcome soak_stage(const std::filesystem::path& data_root, int difficulty, int stage, const SoakConfig& cfg) {
  SoakOutcome out;
  out.name = map_name_of(difficulty, stage);
  // Declared before the game, so the folder is removed only after the game is destroyed.
  TempSave save;
  SimPlatform platform(data_root);
  CommandLine cl;
  cl.input_mode = 0;
  cl.fullscreen = false;
  cl.headless = true;
  cl.difficulty = difficulty;
  cl.stage = stage;
  auto game = std::make_unique<Game>(platform, cl);
  Game& g = *game;
  g.save_path = save.file();
  bool soaked = false;
  // The outer game stands still inside this callback while the twin plays the whole soak.
  platform.on_present = [&] {
    if (g.harness.frame < 0 || !live_play(g)) return;
    soak_from(g, data_root, cfg, out);
    soaked = true;
    throw StopSoak{};
  };
  try {
    run_game(g);
  } catch (const StopSoak&) {
  } catch (const GameExit& e) {
    out.error = std::string("the game ended: ") + e.what();
  }
  // An error already set says more, so it is kept.
  if (!soaked && out.error.empty()) out.error = "the stage never came to live play";
  return out;
}

}  // namespace petrica::autoplay
