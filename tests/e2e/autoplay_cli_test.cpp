// The automatic player's command line against bad numbers, files that are
// not scripts, and an output that cannot be written: each ends with a usage
// or failure status and says why, never with a crash, a hang or a lost
// script reported as a success.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

const fs::path kAutoplay = fs::path(PETRICA_BINARY_DIR) / "tools" / "autoplay" / "petrica-autoplay";

struct CliCase {
  const char* name;
  std::vector<std::string> args;  // {dir} stands for a scratch folder
  int status;
  std::string said;
};

std::ostream& operator<<(std::ostream& out, const CliCase& k) { return out << k.name; }

class AutoplayCli : public testing::TestWithParam<CliCase> {};

TEST_P(AutoplayCli, EndsWithItsStatusAndSaysWhy) {
  const CliCase& k = GetParam();
  test::TempDir dir;
  std::vector<std::string> args = {"--data", PETRICA_GAME_DIR, "--quiet"};
  for (std::string a : k.args) {
    if (a == "{dir}") a = dir.path().string();
    args.push_back(a);
  }
  const test::RunResult r = test::run_program(kAutoplay, args, dir.path(), {}, 60);
  EXPECT_EQ(r.signal, 0) << r.err;
  EXPECT_EQ(r.status, k.status) << r.err;
  EXPECT_NE(r.err.find(k.said), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayCli,
    testing::Values(
        CliCase{"a_beam_past_every_int", {"--difficulty", "0", "--stage", "1", "--beam", "99999999999999999999"}, 2,
                "--beam takes a whole number from 1 to 100000"},
        CliCase{"a_segment_past_int", {"--difficulty", "0", "--stage", "1", "--segment", "3000000000"}, 2,
                "--segment takes a whole number from 1 to 3600"},
        CliCase{"a_negative_jobs", {"--refresh", "{dir}", "--jobs", "-4"}, 2, "--jobs takes a whole number"},
        CliCase{"checking_a_folder", {"--difficulty", "0", "--stage", "1", "--check", "{dir}"}, 2, "is a folder"},
        CliCase{"checking_an_endless_device", {"--difficulty", "0", "--stage", "1", "--check", "/dev/zero"}, 2,
                "/dev/zero: "},
        CliCase{"checking_a_missing_script", {"--difficulty", "0", "--stage", "1", "--check", "{dir}/none.txt"}, 2,
                "No such file or directory"}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// A replay whose last line is near the end of the frame counter: refused at
// once, without holding a table of every frame up to it.
TEST(AutoplayCli, AScriptThatRunsForYearsIsRefused) {
  test::TempDir dir;
  const fs::path script = dir.path() / "long.txt";
  std::ofstream(script) << "0 RIGHT\n2147483000 Z\n";
  const test::RunResult r = test::run_program(
      kAutoplay, {"--data", PETRICA_GAME_DIR, "--difficulty", "0", "--stage", "1", "--check", script.string()},
      dir.path(), {}, 60);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("past the longest run there can be"), std::string::npos) << r.err;
  EXPECT_LT(r.peak_kb, 512 * 1024) << "KiB at the peak";
}

// The test stage's run written to a full standard output: the failure is
// said and the status is not success.
TEST(AutoplayCli, AScriptLostOnAFullOutputIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  test::TempDir dir;
  const test::RunResult r = test::run_program(
      "/bin/sh",
      {"-c", "exec \"$0\" --data \"$1\" --quiet --difficulty 0 --stage 0 > /dev/full", kAutoplay.string(),
       PETRICA_GAME_DIR},
      dir.path(), {}, 300);
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("cannot write the script to standard output"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace petrica
