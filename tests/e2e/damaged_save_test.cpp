// A save the game cannot use is not the end of the game: asked in the
// window (here by the input script, on the frames before 0), はい keeps the
// file aside under a name of its own and starts afresh; いいえ, or no answer,
// ends the game and leaves the file exactly as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kDefaultSave = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 3, 1, 1, 1,
                                           1,   6,   6,   6,   0,   0,   0,   1,   1, 0, 1};
// Version 0x0104, which this game does not know.
const std::vector<uint8_t> kUnknownVersion = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 4, 1, 5, 5,
                                              5,   6,   6,   6,   9,   9,   9,   1,   1, 0, 1};
const std::vector<uint8_t> kNotASave = {'h', 'e', 'l', 'l', 'o', '\n'};
const std::vector<uint8_t> kStageOutOfRange = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 3, 1, 30, 1,
                                               1,   6,   6,   6,   0,   0,   0,   1,   1, 0,  1};

std::vector<std::string> kept_aside(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("save.dat.")) names.push_back(name);
  }
  return names;
}

struct DamagedCase {
  const char* name;
  std::vector<uint8_t> save;
  const char* script;  // nullptr: no script at all
  int status;
  bool kept_aside;     // else the file stays as it was and nothing is added
  const char* reason;  // what the message says of the file
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& k) { return out << k.name; }

class DamagedSave : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSave, IsKeptAsideOnlyWhenThePlayerSaysYes) {
  const DamagedCase& k = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  test::write_bytes(dir.path() / "save.dat", k.save);
  std::vector<std::string> args = {"--headless", "--keyboard", "--windowed", "--frames", "30"};
  if (k.script) {
    std::ofstream(dir.path() / "answer.txt") << k.script;
    args.insert(args.end(), {"--input", "answer.txt", "--screenshot", "-999:ask.png"});
  }
  const auto r = test::run_program(test::game_executable(), args, dir.path(), {}, 60);
  EXPECT_EQ(r.status, k.status) << r.err;
  EXPECT_NE(r.err.find((dir.path() / "save.dat").string() + ": " + k.reason), std::string::npos) << r.err;
  const std::vector<std::string> aside = kept_aside(dir.path());
  if (k.kept_aside) {
    ASSERT_EQ(aside.size(), 1u) << r.err;
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(save\.dat\.bad-\d{8}-\d{6})"))) << aside[0];
    EXPECT_EQ(test::read_bytes(dir.path() / aside[0]), k.save) << "the damaged file, byte for byte";
    EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), kDefaultSave) << "a fresh save";
    EXPECT_NE(r.err.find(aside[0]), std::string::npos) << "says where the file went: " << r.err;
  } else {
    EXPECT_TRUE(aside.empty()) << aside[0];
    EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), k.save) << "untouched";
  }
  if (k.script) {
    EXPECT_GT(fs::file_size(dir.path() / "ask.png"), 3000u) << "the question was on the screen";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DamagedSave,
    testing::Values(
        DamagedCase{"YesKeepsAnUnknownVersionAside", kUnknownVersion, "-998 ENTER\n-997\n", 0, true,
                    "is of version 0104"},
        DamagedCase{"YesKeepsAFileThatIsNoSaveAside", kNotASave, "-998 Z\n-997\n", 0, true,
                    "is not a save of this game"},
        DamagedCase{"YesKeepsAStageOutOfRangeAside", kStageOutOfRange, "-998 ENTER\n-997\n", 0, true,
                    "holds stage 30 as reached"},
        DamagedCase{"NoEndsTheGameLeavingTheFile", kUnknownVersion, "-998 DOWN\n-997\n-996 ENTER\n-995\n", 255,
                    false, "is of version 0104"},
        DamagedCase{"AScriptThatDoesNotAnswerEndsTheGame", kUnknownVersion, "0 RIGHT\n", 255, false,
                    "is of version 0104"},
        DamagedCase{"WithoutAScriptNobodyIsAsked", kNotASave, nullptr, 255, false, "is not a save of this game"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
