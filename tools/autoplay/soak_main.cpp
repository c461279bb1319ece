// petrica-stage-soak: a random player on every stage of every difficulty (or
// the ones named), a fixed number of play frames each from a fixed seed;
// fails when the player is left outside the map or unable to move for ten
// seconds of play, and says where.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "stage_soak.h"

namespace {

using petrica::autoplay::SoakConfig;
using petrica::autoplay::SoakOutcome;

constexpr const char* kUsageText =
    "usage: petrica-stage-soak [options]\n"
    "options: --data DIR (the folder holding Data/, default the build's game folder)\n"
    "         --frames N (play frames per stage, default 20000)  --seed S (default 1)\n"
    "         --difficulty D (0..2; default all)  --stage N (1..20; default all)\n"
    "         --jobs N (stages soaked side by side, default 1)\n"
    "         --stuck-frames N (play frames without moving or outside the map that count as stuck,\n"
    "                           default 600: ten seconds)\n";

// Returns the exit code for a bad command line, so main can hand it straight back; 1 is kept for a
// soak that failed.
int usage(const std::string& message) {
  std::fprintf(stderr, "petrica-stage-soak: %s\n%s", message.c_str(), kUsageText);
  return 2;
}

// A whole number in [low, high], or nothing.
std::optional<long long> number(const std::string& s, long long low, long long high) {
  // 19 characters are enough for 10^18, the largest bound asked for. The empty string has to be
  // turned away here, since strtoll would read it as 0 with nothing left over.
  if (s.empty() || s.size() > 19) return std::nullopt;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  // The end check refuses trailing text such as "12x"; errno catches 19 digits that still
  // overflow, such as 9999999999999999999.
  if (*end != '\0' || errno != 0 || v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = PETRICA_GAME_DIR;
  SoakConfig config;
  std::optional<int> only_difficulty;
  std::optional<int> only_stage;
  int jobs = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::fputs(kUsageText, stdout);
      return 0;
    }
    // Every option but --help takes a value, so this comes before the name is looked at: an
    // unknown word in last place is also reported as missing its value.
    if (i + 1 >= argc) return usage("missing value after " + a);
    const std::string v = argv[++i];
    if (a == "--data") {
      data = v;
    } else if (a == "--frames") {
      auto n = number(v, 1, 1'000'000'000);
      if (!n) return usage("--frames takes a number from 1 to 1000000000");
      config.frames = static_cast<long>(*n);
    } else if (a == "--seed") {
      auto n = number(v, 0, 1'000'000'000'000'000'000LL);
      if (!n) return usage("--seed takes a number from 0 to 10^18");
      config.seed = static_cast<uint64_t>(*n);
    } else if (a == "--difficulty") {
      auto n = number(v, 0, 2);
      if (!n) return usage("--difficulty takes 0, 1 or 2");
      only_difficulty = static_cast<int>(*n);
    } else if (a == "--stage") {
      auto n = number(v, 1, 20);
      if (!n) return usage("--stage takes a number from 1 to 20");
      only_stage = static_cast<int>(*n);
    } else if (a == "--stuck-frames") {
      auto n = number(v, 1, 1'000'000);
      if (!n) return usage("--stuck-frames takes a number from 1 to 1000000");
      config.stuck_frames = static_cast<int>(*n);
    } else if (a == "--jobs") {
      auto n = number(v, 1, 64);
      if (!n) return usage("--jobs takes a number from 1 to 64");
      jobs = static_cast<int>(*n);
    } else {
      return usage("unknown option " + a);
    }
  }

  struct Job {
    int difficulty;
    int stage;
  };
  std::vector<Job> work;
  for (int d = 0; d < 3; ++d) {
    for (int s = 1; s <= 20; ++s) {
      // A filter that was not given lets everything through: no filter makes 60 jobs, --stage 5
      // alone makes 3, and both filters together make 1.
      if ((!only_difficulty || *only_difficulty == d) && (!only_stage || *only_stage == s)) work.push_back({d, s});
    }
  }
  // Sized before the threads start and never resized: each worker writes only the slots whose
  // index it drew, so the results need no lock.
  std::vector<SoakOutcome> outcomes(work.size());
  std::atomic<size_t> next{0};
  std::mutex print;
  auto worker = [&] {
    // The atomic increment hands each index to one worker. Past the end a worker simply stops, so
    // more threads than stages does no harm.
    for (size_t i; (i = next++) < work.size();) {
      outcomes[i] = petrica::autoplay::soak_stage(data, work[i].difficulty, work[i].stage, config);
      const SoakOutcome& o = outcomes[i];
      // Taken only after the stage is soaked, so stages still run side by side while a stage's
      // summary and its findings print together. Stages appear in the order they finish.
      std::lock_guard<std::mutex> lock(print);
      std::printf("%s: %ld frames, %d clears, %d lost, %d long stands probed, %zu stuck%s%s\n", o.name.c_str(),
                  o.frames, o.clears, o.losses, o.probes, o.findings.size(), o.error.empty() ? "" : ", ",
                  o.error.c_str());
      for (const auto& f : o.findings) std::printf("  %s at play frame %ld: the player %s\n", o.name.c_str(), f.frame, f.what.c_str());
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
  // The totals below read every outcome without a lock, which holds only once all workers have
  // ended.
  for (std::thread& t : threads) t.join();

  long frames = 0;
  int stuck = 0;
  int errors = 0;
  for (const SoakOutcome& o : outcomes) {
    frames += o.frames;
    stuck += static_cast<int>(o.findings.size());
    errors += o.error.empty() ? 0 : 1;
  }
  std::printf("soak: %zu stages, %ld play frames (seed %llu), %d stuck players, %d stages not played\n", work.size(),
              frames, static_cast<unsigned long long>(config.seed), stuck, errors);
  // ferror also catches a write that failed earlier, in a worker's printf, even if this last flush
  // succeeds.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "petrica-stage-soak: could not write the results\n");
    return 1;
  }
  // A stage that could not be played fails the soak just as a stuck player does; clears and losses
  // do not count.
  return stuck == 0 && errors == 0 ? 0 : 1;
}
