// records.txt beside the save: a clear of stage 1-1 by its replay is
// written into it, a damaged file is said in one line and replaced, and the
// save's bytes are the same as without records.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

const fs::path kReplay = fs::path(PETRICA_SOURCE_DIR) / "content" / "replays" / "map111.txt";

std::string text_of(const fs::path& file) {
  const auto bytes = test::read_bytes(file);
  return std::string(bytes.begin(), bytes.end());
}

test::RunResult clear_first_stage(const fs::path& dir) {
  return test::run_program(test::game_executable(),
                           {"--headless", "--keyboard", "--windowed", "--difficulty", "0", "--stage", "1",
                            "--input", kReplay.string(), "--frames", "2600"},
                           dir);
}

TEST(Records, AClearIsRecordedAndADamagedFileIsSaidOnceAndReplaced) {
  test::TempDir plain;
  test::make_game_dir(plain.path());
  const auto a = clear_first_stage(plain.path());
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.err, "");
  const std::string records = text_of(plain.path() / "records.txt");
  EXPECT_NE(records.find("stage difficulty=0 number=1 clears=1 best_frames="), std::string::npos) << records;

  test::TempDir damaged;
  test::make_game_dir(damaged.path());
  std::ofstream(damaged.path() / "records.txt") << "stage difficulty=0 number=1 best_frames=??\n";
  const auto b = clear_first_stage(damaged.path());
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(b.err, "petrica: ignoring the damaged records " + (damaged.path() / "records.txt").string() +
                       ": line 1: best_frames is not a number it can be\n");
  EXPECT_EQ(text_of(damaged.path() / "records.txt"), records) << "the clear is recorded afresh";
  EXPECT_EQ(test::read_bytes(damaged.path() / "save.dat"), test::read_bytes(plain.path() / "save.dat"));
}

}  // namespace
}  // namespace petrica
