// The rules give the same bits however they are compiled: every replay is
// played by this build's replay-fields checker and by the same checker built
// a second way (tests/second_build: the other compiler, -O0, the processor's
// whole instruction set), and the player's fields must agree on every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

#ifdef PETRICA_SECOND_REPLAY_FIELDS

namespace petrica {
namespace {

namespace fs = std::filesystem;

const fs::path kReplays = fs::path(PETRICA_SOURCE_DIR) / "content" / "replays";
constexpr int kTimeout = 600;  // s: a whole game at -O0 takes well under a minute

std::vector<std::string> replay_files() {
  std::vector<std::string> out;
  for (const fs::path& folder : {kReplays, kReplays / "paced"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".txt") out.push_back(fs::relative(entry.path(), kReplays).string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> lines_of(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The checker's lines for one replay.
std::vector<std::string> fields(const fs::path& checker, const std::string& replay, const fs::path& dir,
                                const char* out_name) {
  const fs::path out = dir / out_name;
  const test::RunResult r = test::run_program(
      checker, {"--data", PETRICA_GAME_DIR, "--out", out.string(), (kReplays / replay).string()}, dir, {}, kTimeout);
  EXPECT_EQ(r.status, 0) << checker << ": " << r.err;
  return lines_of(out);
}

class SecondBuild : public testing::TestWithParam<std::string> {};

TEST_P(SecondBuild, PlaysTheSamePlayerEveryFrame) {
  test::TempDir dir;
  const std::vector<std::string> first = fields(PETRICA_REPLAY_FIELDS, GetParam(), dir.path(), "first.txt");
  const std::vector<std::string> second = fields(PETRICA_SECOND_REPLAY_FIELDS, GetParam(), dir.path(), "second.txt");
  ASSERT_GT(first.size(), 100u) << "the replay hardly played";
  const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  if (a != first.end() || b != second.end()) {
    ADD_FAILURE() << "the builds part at line " << (a - first.begin()) + 1 << ":\n  this build:   "
                  << (a == first.end() ? "(its end)" : *a) << "\n  second build: "
                  << (b == second.end() ? "(its end)" : *b);
  }
}

INSTANTIATE_TEST_SUITE_P(Replays, SecondBuild, testing::ValuesIn(replay_files()), [](const auto& info) {
  std::string name = info.param.substr(0, info.param.size() - 4);
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
});

}  // namespace
}  // namespace petrica

#endif
