// The real executable given files it cannot use: every one ends the run with
// a one-line message and the documented status, never a crash or a hang.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

struct BadFileCase {
  const char* name;
  std::vector<std::string> options;  // besides the headless ones
  int status;
  const char* message;  // a part of what stderr must say
  int lines = 1;        // a fatal error's message is the game's own line, then the file and the reason, then what to do
};

std::ostream& operator<<(std::ostream& out, const BadFileCase& k) { return out << k.name; }

class BadFiles : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadFiles, EndTheRunWithAMessageAndItsStatus) {
  const BadFileCase& k = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  fs::create_directory(dir.path() / "folder");
  // A stage file that is a folder.
  fs::remove(dir.path() / "Data" / "map" / "map111.fmf");
  fs::create_directory(dir.path() / "Data" / "map" / "map111.fmf");
  std::vector<std::string> args = {"--headless", "--keyboard", "--windowed", "--frames", "5"};
  args.insert(args.end(), k.options.begin(), k.options.end());
  const auto r = test::run_program(test::game_executable(), args, dir.path(), {}, 60);
  EXPECT_EQ(r.status, k.status) << r.err;
  EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), k.lines) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Headless, BadFiles,
    testing::Values(
        BadFileCase{"InputScriptIsAFolder", {"--input", "folder"}, 2, "folder: is a folder"},
        BadFileCase{"InputScriptIsADevice", {"--input", "/dev/zero"}, 2, "/dev/zero: is a device, not a file"},
        BadFileCase{"TraceOnAFullDisk", {"--trace", "/dev/full"}, 2, "cannot write the trace /dev/full"},
        BadFileCase{"RecordingOnAFullDisk", {"--record", "/dev/full"}, 2, "cannot write the recording /dev/full"},
        BadFileCase{"StageFileIsAFolder", {"--difficulty", "0", "--stage", "1"}, 255,
                    "/Data/map/map111.fmf: is a folder\nゲームを入れ直すか、ビルドし直してください。", 3}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
