// The records of clears kept in records.txt by the game: two games on one
// save folder each add their clears to what the other wrote, and a file
// that cannot be read is never written over.
#include "app/stage_records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/app_records.h"
#include "game/game.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct RecordingGame {
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  explicit RecordingGame(const fs::path& file) {
    game->records_path = file.string();
    load_records(*game);
  }
  void clear(int difficulty, int stage, int frames) {
    change_records(*game, [&](Records& r) { add_clear(r, difficulty, stage, frames, 1, 0); });
  }
};

TEST(StageRecords, TwoGamesOnOneFolderKeepEachOthersClears) {
  test::TempDir dir;
  const fs::path file = dir.path() / "records.txt";
  RecordingGame first(file);
  RecordingGame second(file);  // both read the folder before either cleared
  first.clear(0, 1, 900);
  second.clear(0, 2, 1200);
  first.clear(0, 1, 800);
  const std::string text = text_of(file);
  EXPECT_NE(text.find("stage difficulty=0 number=1 clears=2 best_frames=800"), std::string::npos) << text;
  EXPECT_NE(text.find("stage difficulty=0 number=2 clears=1 best_frames=1200"), std::string::npos) << text;
  ASSERT_TRUE(first.game->records.find(0, 2)) << "the first game sees the second's clear";
  EXPECT_EQ(first.game->records.find(0, 1)->clears, 2);
}

struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  std::function<void(const fs::path&)> check;
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }

class UnreadableRecords : public ::testing::TestWithParam<UnreadableCase> {};

// At the start or only at the clear (another game made it so meanwhile),
// a file that cannot be read stays as it was; the game's own records go on.
TEST_P(UnreadableRecords, AreNeverWrittenOver) {
  const UnreadableCase& c = GetParam();
  for (const bool from_the_start : {true, false}) {
    test::TempDir dir;
    const fs::path file = dir.path() / "records.txt";
    if (from_the_start) c.make(file);
    RecordingGame g(file);
    if (!from_the_start) c.make(file);
    g.clear(0, 1, 900);
    g.clear(0, 1, 800);
    c.check(file);
    ASSERT_TRUE(g.game->records.find(0, 1)) << from_the_start;
    EXPECT_EQ(g.game->records.find(0, 1)->clears, 2) << from_the_start;
    EXPECT_TRUE(g.game->records.unreadable) << from_the_start;
  }
}

const std::string kHuge(kMaxRecordsBytes + 1, '#');

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableRecords,
    ::testing::Values(
        UnreadableCase{"TooLong", [](const fs::path& f) { std::ofstream(f) << kHuge; },
                       [](const fs::path& f) { EXPECT_EQ(text_of(f), kHuge); }},
        UnreadableCase{"ANamedPipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
                       [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(f)); }},
        UnreadableCase{"AFolder", [](const fs::path& f) { fs::create_directory(f); },
                       [](const fs::path& f) { EXPECT_TRUE(fs::is_directory(f)); }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// The line under the result picture and the record say the same: the
// numbers taken at the clear are the ones shown, whatever comes after.
TEST(StageRecords, TheResultPictureCountsWhatTheRecordKeeps) {
  test::FakePlatform p;
  const auto game = std::make_unique<Game>(p, CommandLine{});  // too big for the stack
  Game& g = *game;
  g.progress.play_stage[0] = 3;
  g.flow.play_state = PlayState::live;
  start_stage_run(g);
  g.progress.hp[0] -= 1;
  count_stage_run(g);
  g.flow.stage_cleared = StageClear::result_sliding;
  count_stage_run(g);
  ASSERT_EQ(g.run.recorded, 1);
  g.progress.hp[0] -= 1;  // whatever could still happen under the picture
  g.progress.stars[0] += 5;
  count_stage_run(g);
  const StageRecord* r = g.records.find(0, 3);
  ASSERT_TRUE(r);
  EXPECT_EQ(g.run.hearts_lost, 1);
  EXPECT_EQ(r->fewest_hearts_lost, g.run.hearts_lost);
  EXPECT_EQ(r->most_stars, g.run.stars_found);
  EXPECT_EQ(r->best_frames, g.run.frames);
}

}  // namespace
}  // namespace petrica
