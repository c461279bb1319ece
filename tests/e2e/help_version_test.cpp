// --help and --version: they print and end with status 0 before anything
// else starts, and they say what docs/command_line.md and the metainfo say.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/version.h"
#include "support/run_binary.h"

namespace petrica {
namespace {

// status stays -1 when the program can't be started or doesn't exit by itself, so it can't pass
// for an exit status of 0.
struct Output {
  int status = -1;
  std::string out;
};

// Only standard output is collected, as stderr goes to /dev/null; the single quotes keep a path
// with spaces in one piece.
Output run_for_output(const std::string& option) {
  Output o;
  const std::string command = "'" + test::game_executable().string() + "' " + option + " 2>/dev/null";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return o;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
  // pclose waits for the end and gives a wait status, not the exit status: an exit with 2 arrives
  // as 512 on Linux, and WEXITSTATUS turns it back into 2.
  const int status = ::pclose(pipe);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

// An unreadable file gives an empty string, on which the ASSERT in either test fails.
std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CommandLineInfo, VersionPrintsOneLineWithTheMetainfosLatestRelease) {
  const Output o = run_for_output("--version");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, std::string("petrica ") + kVersion + "\n");
  const std::string metainfo =
      read_text(std::string(PETRICA_SOURCE_DIR) + "/content/desktop/io.github.petrica.Petrica.metainfo.xml");
  std::smatch m;
  // The search stops at the first match, so the newest release has to stand first in the metainfo.
  ASSERT_TRUE(std::regex_search(metainfo, m, std::regex("<release version=\"([^\"]+)\"")));
  EXPECT_EQ(m[1].str(), kVersion) << "the newest release of the metainfo";
}

TEST(CommandLineInfo, HelpListsEveryOptionOfTheDocumentedTable) {
  const Output o = run_for_output("--help");
  EXPECT_EQ(o.status, 0);
  const std::string page = read_text(std::string(PETRICA_SOURCE_DIR) + "/docs/command_line.md");
  const auto table = page.find("| option | meaning |");
  ASSERT_NE(table, std::string::npos);
  std::istringstream rows(page.substr(table));
  std::string row;
  int options = 0;
  const std::regex option_name("`(--[a-z]+)");
  std::getline(rows, row);
  std::getline(rows, row);  // the rule under the heading
  // The table ends at the first row that doesn't open with a backquoted name.
  while (std::getline(rows, row) && row.rfind("| `", 0) == 0) {
    // Only the first cell is searched, so options merely mentioned in a meaning don't count.
    const std::string cell = row.substr(0, row.find(" | "));
    // One cell may name several options; group 1 leaves out the backquote.
    for (std::sregex_iterator it(cell.begin(), cell.end(), option_name), end; it != end; ++it) {
      ++options;
      EXPECT_NE(o.out.find((*it)[1].str()), std::string::npos) << (*it)[1].str() << " is missing from --help";
    }
  }
  // Keeps the test from passing on a table that was cut short or no longer matches the pattern.
  EXPECT_GE(options, 12);
}

}  // namespace
}  // namespace petrica
