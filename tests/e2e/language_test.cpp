// --language chooses the run's language; the trace says which, and the
// settings file keeps its own.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// One run of the game. The test looks at the first character of `settings`, `said` and `traced` to
// see whether they are empty, so these must be "" and not null.
struct LanguageCase {
  const char* name;
  std::vector<std::string> options;
  const char* settings;  // settings.ini before the run; "" none
  // Not only the expected result: 255 also makes the test plant a damaged save.
  int status;
  const char* said;      // part of stderr; "" nothing
  const char* traced;    // the trace's language; "" no trace
};

// Lets GoogleTest print a case by its name when it fails.
std::ostream& operator<<(std::ostream& out, const LanguageCase& c) { return out << c.name; }

class LanguageOption : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageOption, ChoosesTheRunsLanguage) {
  const LanguageCase& k = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  if (*k.settings) std::ofstream(dir.path() / "settings.ini") << k.settings;
  if (k.status == 255) std::ofstream(dir.path() / "save.dat") << "not a save";
  std::vector<std::string> args = {"--headless", "--keyboard", "--windowed", "--frames", "3", "--trace", "t.jsonl"};
  // The case's options must come last: that leaves a lone --language as the final argument, with
  // no word after it to be taken as its value.
  args.insert(args.end(), k.options.begin(), k.options.end());
  const auto r = test::run_program(test::game_executable(), args, dir.path());
  EXPECT_EQ(r.status, k.status) << r.err;
  // An empty `said` skips the check; it does not demand a silent stderr.
  if (*k.said) {
    EXPECT_NE(r.err.find(k.said), std::string::npos) << r.err;
  }
  // The refused runs stop here, as they have no trace to look at.
  if (!*k.traced) return;
  std::ifstream trace(dir.path() / "t.jsonl");
  std::string line;
  // The language stands in the trace's first line. If the file is missing, the line stays empty
  // and the next check fails.
  std::getline(trace, line);
  EXPECT_NE(line.find(std::string("\"language\":\"") + k.traced + "\""), std::string::npos) << line.substr(0, 120);
  if (*k.settings) {
    std::ifstream in(dir.path() / "settings.ini");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With --language ja over "language = en", the file must still say en: the option holds for
    // one run and is not saved.
    EXPECT_EQ(text, k.settings) << "the settings file is left as it was";
  }
}

// Japanese is the default, so the row with English in the settings and no option proves that the
// file is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOption,
    ::testing::Values(LanguageCase{"JapaneseByDefault", {}, "", 0, "", "ja"},
                      LanguageCase{"EnglishAsked", {"--language", "en"}, "", 0, "", "en"},
                      LanguageCase{"TheOptionOverTheSettings", {"--language", "ja"}, "language = en\n", 0, "", "ja"},
                      LanguageCase{"TheSettingsWithoutTheOption", {}, "language = en\n", 0, "", "en"},
                      LanguageCase{"ADamagedSaveIsToldInEnglish", {"--language", "en"}, "", 255,
                                   "ペトリカ ver.1.03: The save data could not be read or written.\n", ""},
                      LanguageCase{"AnUnknownLanguageIsAUsageError", {"--language", "fr"}, "", 2,
                                   "--language takes ja or en, not fr", ""},
                      LanguageCase{"AMissingLanguageIsAUsageError", {"--language"}, "", 2,
                                   "--language needs ja or en", ""}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
