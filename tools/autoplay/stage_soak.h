// The stage soak: a random player on one stage for a long time, restarting
// the stage whenever it is cleared or lost, watching for a player who is
// stuck: outside the map, or not moving at all, for seconds of play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace petrica::autoplay {

// Watches one stage's player frame by frame. Only frames in which the world
// runs count (not the banner, the pause, the result picture or a game over).
struct Stuck {
  bool outside = false;  // outside the map; otherwise not moving
  std::string what;
};

class StuckWatch {
 public:
  explicit StuckWatch(int limit_frames) : limit_(limit_frames) {}
  // One play frame; what is wrong once the player has been outside the map
  // or has not moved for more than the limit.
  std::optional<Stuck> observe(const Game& game);
  void reset();
  // The player was shown able to move: the count of still frames starts over.
  void forgive_stillness() { still_ = 0; }

 private:
  int limit_;
  int outside_ = 0;
  int still_ = 0;
  float anchor_x_ = 0;
  float anchor_y_ = 0;
  bool anchored_ = false;
};

// Pixels the player must move from where it stood to count as moving.
inline constexpr float kStillPixels = 4;
// Ten seconds of play.
inline constexpr int kStuckFrames = 600;

struct SoakConfig {
  long frames = 20'000;  // play frames per stage
  uint64_t seed = 1;
  int stuck_frames = kStuckFrames;
  int max_findings = 3;  // per stage; the stage restarts after each
};

struct SoakFinding {
  long frame = 0;  // play frames into the soak of its stage
  std::string what;
};

struct SoakOutcome {
  std::string name;  // "map323"
  long frames = 0;   // play frames run
  int clears = 0;
  int losses = 0;
  int probes = 0;  // times the random player stood still so long that the escape plans were tried
  std::vector<SoakFinding> findings;
  std::string error;  // the stage could not be played at all
};

// splitmix64's mixing step: spreads nearby numbers (seeds, stage numbers) apart.
uint64_t mix(uint64_t z);

// The held keys of the random player for a stage: segments of one choice,
// a few to a second and more frames long, leaning to the right.
class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed);
  uint16_t next_frame();

 private:
  uint64_t next();
  uint64_t state_;
  uint16_t keys_ = 0;
  int left_ = 0;
};

// Tries a few plain ways out (walking, jumping each way, climbing, pressing
// jump again and again) from this moment, each from the same moment; true
// when one of them moves the player. The game is left as it was.
// `hold` sets the keys held from the next frame on.
bool player_can_move(Game& game, const std::function<void(uint16_t)>& hold);

// Soaks a stage from the moment `from` is in (live play), on a twin of it.
void soak_from(const Game& from, const std::filesystem::path& data_root, const SoakConfig& config, SoakOutcome& out);

// Soaks the stage (difficulty 0..2, stage 1..20) of the data folder.
SoakOutcome soak_stage(const std::filesystem::path& data_root, int difficulty, int stage, const SoakConfig& config);

}  // namespace petrica::autoplay
