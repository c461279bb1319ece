// Level sources and files that would trip the tools over the file system or
// over whitespace: each is either compiled or refused with a diagnostic.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli.h"
#include "level_text.h"
#include "support/temp_dir.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(PETRICA_FIXTURES_DIR) / "levels";

// Reads the whole file unchanged, line ends included; a file that cannot be opened gives an empty
// string.
std::string fixture_text(const char* name) {
  std::ifstream in(kFixtures / name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct HostileCase {
  const char* name;
  std::string extra_line;  // put at the top of the good stage
  const char* message;     // part of the first diagnostic; empty when it compiles
};

// Lets GoogleTest print a case by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const HostileCase& k) { return out << k.name; }

class HostileSource : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileSource, IsCompiledOrRefusedWithADiagnostic) {
  const HostileCase& k = GetParam();
  // The names below are relative, so dir is made before them and held until the test ends.
  test::TempDir dir;
  fs::copy_file(kFixtures / "tiny.legend", "tiny.legend");
  fs::create_directory("folder");
  // A link may be created before its target exists, so it can name itself; following it then fails
  // in the system.
  fs::create_symlink("loop.legend", "loop.legend");
  ::mkfifo("pipe.legend", 0600);
  std::ofstream("map.txt") << k.extra_line << "\n" << fixture_text("good.txt");
  const CompiledLevel compiled = compile_level("map.txt");
  if (std::string(k.message).empty()) {
    EXPECT_TRUE(compiled.map.has_value());
    EXPECT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
    return;
  }
  EXPECT_FALSE(compiled.map.has_value());
  ASSERT_FALSE(compiled.errors.empty());
  // The blame falls on the map holding the include line, not on the file it names.
  EXPECT_EQ(compiled.errors.front().file, "map.txt");
  EXPECT_EQ(compiled.errors.front().line, 1);
  EXPECT_NE(compiled.errors.front().message.find(k.message), std::string::npos) << compiled.errors.front().text();
}

// The long include asks for a name of 5000 + 7 = 5007 characters, far above usual file system
// limits, and expects the system's own error text. In the byte order mark case the hex escape ends
// before "include" because i is not a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Levels, HostileSource,
    testing::Values(HostileCase{"LineOfOnlyAVerticalTab", "\v", ""},
                    HostileCase{"LineOfOnlyAFormFeed", "\f", ""},
                    HostileCase{"WordsSeparatedByAFormFeed", "include\ftiny.legend", ""},
                    HostileCase{"IncludeOfANameTooLong", "include " + std::string(5000, 'n') + ".legend",
                                "File name too long"},
                    HostileCase{"IncludeOfALinkToItself", "include loop.legend", "cannot read included file"},
                    HostileCase{"IncludeOfAFolder", "include folder", "is a folder"},
                    // Opening a named pipe would wait for a writer forever.
                    HostileCase{"IncludeOfANamedPipe", "include pipe.legend", "pipe.legend': is a named pipe, not a file"},
                    HostileCase{"ByteOrderMarkBeforeTheFirstLine", "\xEF\xBB\xBFinclude tiny.legend", ""}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(LevelTools, AFolderGivenAsAMapIsReportedNotThrown) {
  test::TempDir dir;
  fs::create_directory("in.fmf");
  // Collects the diagnostics of both tools in one file, which must be rewound before it is read
  // back.
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(run_fmf2txt({"in.fmf", "out.txt"}, err), 1);
  EXPECT_EQ(run_levelcheck({"in.fmf"}, stdout, err), 1);
  std::rewind(err);
  char text[512] = {};
  // Reading one byte less than the buffer holds leaves a terminating zero, so text can also be
  // streamed as a C string.
  const size_t n = std::fread(text, 1, sizeof text - 1, err);
  std::fclose(err);
  EXPECT_NE(std::string(text, n).find("in.fmf: cannot read the file: is a folder"), std::string::npos) << text;
}

}  // namespace
}  // namespace petrica::levels
