// petrica-replay-fields: plays replays on the game's core and prints, for
// every counted frame, a hash of every field of the player. Two builds of
// the game (another compiler, other flags, another machine) that print the
// same lines play the same game, frame for frame.
//
// Output: one line a frame, "NAME FRAME HASH" (NAME the replay's file name,
// HASH 16 hex digits of FNV-1a over the bits of the fields in their declared
// order), the replays in the order given; then "NAME end: WHY" for a replay
// that did not do what it should.
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "autoplay_run.h"
#include "game/player.h"
#include "platform/small_files.h"
#include "replay_file.h"

namespace {

using petrica::autoplay::RunRequest;

constexpr const char* kUsageText =
    "usage: petrica-replay-fields [--data DIR] [--jobs N] [--out FILE] REPLAY...\n"
    "  REPLAY is a stage's replay (mapDWS.txt, map000.txt) or a whole game's (game_easy.txt, ...)\n";
constexpr int kLastStage = 20;
const char* const kWholeGames[] = {"game_easy", "game_normal", "game_hard"};

uint64_t player_hash(const petrica::Player& p) {
  uint64_t h = 14695981039346656037ull;
  petrica::for_each_player_field([&](const char*, auto member, auto) {
    const uint32_t bits = std::bit_cast<uint32_t>(p.*member);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  });
  return h;
}

// The command line a replay is played with, from its file name.
std::optional<RunRequest> request_of(const std::filesystem::path& file, const std::filesystem::path& data) {
  RunRequest r;
  r.data_root = data;
  const std::string name = file.stem().string();
  for (int d = 0; d < 3; ++d) {
    if (name == kWholeGames[d]) {
      r.difficulty = d;
      return r;
    }
    for (int s = d == 0 ? 0 : 1; s <= kLastStage; ++s) {
      if (name == petrica::autoplay::map_name_of(d, s)) {
        r.difficulty = d;
        r.stage = s;
        return r;
      }
    }
  }
  return std::nullopt;
}

std::string fields_of(const std::filesystem::path& file, const std::filesystem::path& data) {
  const std::string name = file.filename().string();
  const std::optional<RunRequest> request = request_of(file, data);
  if (!request) return name + " end: not a replay's name\n";
  std::string why;
  const auto bytes = petrica::read_small_file(file.string(), 16u << 20, &why);
  if (!bytes) return name + " end: " + why + "\n";
  const std::string text(bytes->begin(), bytes->end());
  std::string out;
  const petrica::autoplay::ReplayCheck check =
      petrica::autoplay::check_script(text, *request, [&](const petrica::Game& g) {
        char line[64];
        std::snprintf(line, sizeof line, " %d %016" PRIx64 "\n", g.harness.frame, player_hash(g.player));
        out += name;
        out += line;
      });
  if (!check.ok) out += name + " end: " + check.why + "\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path data = PETRICA_GAME_DIR;
  int jobs = 1;
  std::string out_file;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::fputs(kUsageText, stdout);
      return 0;
    }
    if ((a == "--data" || a == "--jobs" || a == "--out") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--data") {
        data = v;
      } else if (a == "--out") {
        out_file = v;
      } else {
        jobs = std::atoi(v.c_str());
        if (jobs < 1 || jobs > 256) {
          std::fprintf(stderr, "petrica-replay-fields: --jobs takes 1 to 256, not %s\n%s", v.c_str(), kUsageText);
          return 2;
        }
      }
    } else if (a.starts_with("--")) {
      std::fprintf(stderr, "petrica-replay-fields: unknown option %s\n%s", a.c_str(), kUsageText);
      return 2;
    } else {
      files.emplace_back(a);
    }
  }
  if (files.empty()) {
    std::fputs(kUsageText, stderr);
    return 2;
  }
  std::vector<std::string> outputs(files.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < files.size();) outputs[i] = fields_of(files[i], data);
  };
  std::vector<std::thread> threads;
  for (int w = 1; w < jobs; ++w) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
  int failed = 0;
  std::string all;
  for (const std::string& o : outputs) {
    all += o;
    if (o.find(" end: ") != std::string::npos) ++failed;
  }
  std::string error;
  if (!out_file.empty()) {
    if (!petrica::write_small_file(out_file, all, &error)) {
      std::fprintf(stderr, "petrica-replay-fields: cannot write %s: %s\n", out_file.c_str(), error.c_str());
      return 3;
    }
  } else if (std::fwrite(all.data(), 1, all.size(), stdout) != all.size() || std::fflush(stdout) != 0) {
    return 3;
  }
  return failed == 0 ? 0 : 1;
}
