// records.txt beside the save: a clear of stage 1-1 by its replay is
// written into it, a line it does not take is said in one line and kept, a
// file it cannot read is never written over, and the save's bytes are the
// same as without records.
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

TEST(Records, AClearIsRecordedAndLinesItDoesNotTakeAreSaidOnceAndKept) {
  test::TempDir plain;
  test::make_game_dir(plain.path());
  const auto a = clear_first_stage(plain.path());
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.err, "");
  const std::string records = text_of(plain.path() / "records.txt");
  EXPECT_NE(records.find("stage difficulty=0 number=1 clears=1 best_frames="), std::string::npos) << records;

  // A later version's kind of record, a stage this one does not have, a
  // typo: each is said once and kept; the other stages' records stay.
  test::TempDir mixed;
  test::make_game_dir(mixed.path());
  const std::string other = "stage difficulty=1 number=5 clears=3 best_frames=4000 most_stars=2 fewest_hearts_lost=1\n";
  const std::string untaken = "total play_frames=123456\nstage difficulty=0 number=21 clears=1\n"
                              "stage difficulty=0 number=1 best_frames=??\n";
  std::ofstream(mixed.path() / "records.txt") << other << untaken;
  const auto b = clear_first_stage(mixed.path());
  ASSERT_EQ(b.status, 0) << b.err;
  const std::string file = (mixed.path() / "records.txt").string();
  EXPECT_EQ(b.err, "petrica: " + file + ": line 2: \"total\" is not a record; the line is kept as it is\n"
                   "petrica: " + file + ": line 3: no such stage; the line is kept as it is\n"
                   "petrica: " + file + ": line 4: best_frames is not a number it can be; the line is kept as it is\n");
  EXPECT_EQ(text_of(mixed.path() / "records.txt"), records + other + untaken) << "every stage and line kept";
  EXPECT_EQ(test::read_bytes(mixed.path() / "save.dat"), test::read_bytes(plain.path() / "save.dat"));
}

// A records file that is there but cannot be read is said once and never
// written over: the run's clear is not recorded rather than lose the file.
TEST(Records, AFileThatCannotBeReadIsKeptAsItIs) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const std::string huge(1u << 21, '#');  // beyond the 1 MiB the game reads
  std::ofstream(dir.path() / "records.txt") << huge;
  const auto r = clear_first_stage(dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "petrica: cannot read the records " + (dir.path() / "records.txt").string() +
                       ": is longer than 1048576 bytes; it is kept as it is and this run's are not written\n");
  EXPECT_EQ(text_of(dir.path() / "records.txt"), huge);
}

}  // namespace
}  // namespace petrica
