/*
 * Checks the level text compiler against fixture files, from source text to the finished
 * three-layer map. A table of broken fixtures goes through one parameterised test that looks at
 * the first diagnostic, and the other tests compile a good map, look codes up by name, and compile
 * a partial map written on the spot. The last two run the command-line entry point and judge it by
 * exit code, error stream and output file. They share only the fixture directory, and those that
 * write use the system's temporary directory under names of their own.
 */
#include "level_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli.h"
#include "file_io.h"
#include "rules/map_codes.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(PETRICA_FIXTURES_DIR) / "levels";

struct ErrorCase {
  const char* fixture;  // under errors/
  const char* file;     // the file the first error names, under errors/
  // 0 stands for an error that belongs to the file as a whole, as in no_map.txt.
  int line;
  const char* message;  // part of the first error's message
};

// GoogleTest finds this overload when it prints a parameter, so a failing case shows its fixture
// name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.fixture; }

class LevelErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LevelErrorTest, NamesTheFileAndLine) {
  const ErrorCase& c = GetParam();
  const auto compiled = compile_level(kFixtures / "errors" / c.fixture);
  EXPECT_FALSE(compiled.map.has_value());
  // Has to stop the test here, because front() on an empty list is undefined.
  ASSERT_FALSE(compiled.errors.empty());
  const Diagnostic& first = compiled.errors.front();
  // The file named need not be the one compiled: include_cycle.txt is compiled, but the error lies
  // in cycle_b.legend. Both sides are normalised so that different spellings of one path compare
  // equal.
  EXPECT_EQ(fs::path(first.file).lexically_normal(), (kFixtures / "errors" / c.file).lexically_normal());
  EXPECT_EQ(first.line, c.line);
  EXPECT_NE(first.message.find(c.message), std::string::npos) << first.text();
  // The text form leaves out the line number when it is 0: "file: message" instead of "file:4:
  // message".
  EXPECT_EQ(first.text(), c.line ? first.file + ":" + std::to_string(c.line) + ": " + first.message
                                 : first.file + ": " + first.message);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelErrorTest,
    ::testing::Values(
        ErrorCase{"unknown_char.txt", "unknown_char.txt", 4, "unknown character 'x' in column 3"},
        ErrorCase{"ragged_rows.txt", "ragged_rows.txt", 5, "row has 4 characters, the first row has 5"},
        ErrorCase{"no_player.txt", "no_player.txt", 2, "no player start"},
        ErrorCase{"two_players.txt", "two_players.txt", 5, "second player start at cell (0, 2)"},
        ErrorCase{"no_goal.txt", "no_goal.txt", 2, "no goal flag and no boss"},
        ErrorCase{"unknown_name.txt", "unknown_name.txt", 3, "unknown object 'plyer'"},
        ErrorCase{"code_out_of_range.txt", "code_out_of_range.txt", 3, "terrain code 300 is out of range"},
        ErrorCase{"meaningless_code.txt", "meaningless_code.txt", 3, "marker code 200 means nothing"},
        ErrorCase{"duplicate_key.txt", "duplicate_key.txt", 3, "'=' is already in the legend"},
        ErrorCase{"long_key.txt", "long_key.txt", 3, "a legend key is one character"},
        ErrorCase{"too_many_values.txt", "too_many_values.txt", 3, "needs one to three values"},
        ErrorCase{"missing_include.txt", "missing_include.txt", 2, "cannot read included file"},
        ErrorCase{"include_cycle.txt", "cycle_b.legend", 1, "include cycle"},
        ErrorCase{"map_in_legend.txt", "map_in_legend.legend", 1, "'map' belongs in a map file"},
        ErrorCase{"unclosed_map.txt", "unclosed_map.txt", 2, "'map' block is not closed with 'end'"},
        ErrorCase{"unknown_line.txt", "unknown_line.txt", 2, "unknown line 'mapp'"},
        ErrorCase{"no_map.txt", "no_map.txt", 0, "no 'map' block"},
        ErrorCase{"bad_hex.txt", "bad_hex.txt", 4, "'zz' is not a hex byte"},
        ErrorCase{"too_wide.txt", "too_wide.txt", 2, "the game reads at most 1024 cells a side"},
        ErrorCase{"too_many_item_blocks.txt", "too_many_item_blocks.txt", 6, "more than 64 power-item blocks"}),
    [](const auto& info) {
      // Test names may not contain a dot, so the extension is cut: "ragged_rows.txt" becomes
      // "ragged_rows". Fixture names must therefore stay unique before their first dot.
      std::string name = info.param.fixture;
      return name.substr(0, name.find('.'));
    });

TEST(LevelText, GoodMapFillsTheThreeLayers) {
  const auto compiled = compile_level(kFixtures / "good.txt");
  // The streamed part is evaluated only when the assertion fails, that is, when there is an error
  // for front() to return.
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  ASSERT_TRUE(compiled.map.has_value());
  const FmfMap& m = *compiled.map;
  EXPECT_EQ(m.width, 40);
  EXPECT_EQ(m.height, 12);
  EXPECT_EQ(m.at(FmfLayer::objects, 1, 7), object::kPlayerStart);
  EXPECT_EQ(m.at(FmfLayer::terrain, 0, 8), 24);
  EXPECT_EQ(m.at(FmfLayer::terrain, 7, 9), 13);
  EXPECT_EQ(m.at(FmfLayer::markers, 23, 7), marker::kSpring);
  // the fish: water terrain and an object in one cell
  EXPECT_EQ(m.at(FmfLayer::terrain, 27, 10), 10);
  EXPECT_EQ(m.at(FmfLayer::objects, 27, 10), object::kBurnablePatroller);
  // the map file first, then what it includes
  ASSERT_EQ(compiled.sources.size(), 2u);
  EXPECT_EQ(compiled.sources[1].filename(), "tiny.legend");
}

TEST(LevelText, CodeNamesReadBackAsTheirCodes) {
  struct Named {
    FmfLayer layer;
    const char* name;
    int code;
  };
  // Numbered names count up from a base: countdown1 is 33 and countdown31 is 63, so countdownN is
  // 32 + N. Two names may share a code, as countdown1 and mole_rises_left do.
  for (const Named& n : {Named{FmfLayer::objects, "player", 31}, Named{FmfLayer::objects, "witch", 12},
                         Named{FmfLayer::objects, "large_lift_up", 20}, Named{FmfLayer::markers, "spring", 73},
                         Named{FmfLayer::markers, "countdown1", 33}, Named{FmfLayer::markers, "countdown31", 63},
                         Named{FmfLayer::markers, "mole_rises_left", 33}, Named{FmfLayer::markers, "zone_bg9", 15},
                         Named{FmfLayer::markers, "warp_exit7", 31}, Named{FmfLayer::markers, "speed32", 69}}) {
    const auto code = code_by_name(n.layer, n.name);
    ASSERT_TRUE(code.has_value()) << n.name;
    EXPECT_EQ(*code, n.code) << n.name;
  }
  // Numbers just outside a family's range, a leading zero, and a name that exists only in the
  // objects layer must all be refused.
  for (const char* bad : {"countdown0", "countdown32", "zone_bg10", "warp_entry8", "countdown01", "player"})
    EXPECT_FALSE(code_by_name(FmfLayer::markers, bad).has_value()) << bad;
}

TEST(LevelText, PartialMapSkipsTheStageChecksAndRawBytesPass) {
  const fs::path dir = fs::temp_directory_path() / "petrica_level_text_test";
  fs::create_directories(dir);
  const fs::path file = dir / "partial.txt";
  // A map of two cells in one row with neither player start nor goal, which the first line
  // "partial" permits. The values after x go to terrain, objects and markers in that order, and
  // the "!" lets through codes that have no name.
  const std::string text = "partial\nlegend\n  .  .\n  x  !200  !13  !99\nend\nmap\n.x\nend\n";
  ASSERT_TRUE(write_bytes(file, std::vector<std::uint8_t>(text.begin(), text.end()), nullptr));
  const auto compiled = compile_level(file);
  ASSERT_TRUE(compiled.errors.empty()) << compiled.errors.front().text();
  EXPECT_EQ(compiled.map->at(FmfLayer::terrain, 1, 0), 200);
  EXPECT_EQ(compiled.map->at(FmfLayer::objects, 1, 0), 13);
  EXPECT_EQ(compiled.map->at(FmfLayer::markers, 1, 0), 99);
  fs::remove_all(dir);
}

TEST(LevelText, CompilerExitsNonzeroAndWritesNothingOnError) {
  const fs::path out = fs::temp_directory_path() / "petrica_levelc_error_test.fmf";
  // A file left by an earlier run would make the check that nothing was written fail.
  fs::remove(out);
  std::FILE* err = std::tmpfile();
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(run_levelc({(kFixtures / "errors" / "unknown_char.txt").string(), out.string()}, err), 1);
  EXPECT_FALSE(fs::exists(out));
  // The stream was just written to, and C requires a reposition before reading from it; this also
  // goes back to the first diagnostic.
  std::rewind(err);
  char line[512] = {};
  ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
  EXPECT_NE(std::string(line).find("unknown_char.txt:4: unknown character 'x'"), std::string::npos) << line;
  std::fclose(err);
  // A wrong argument count gives 2, which keeps it apart from the 1 of a level that fails to
  // compile.
  EXPECT_EQ(run_levelc({"only-one-argument"}, stderr), 2);
}

TEST(LevelText, CompilerWritesTheMap) {
  const fs::path out = fs::temp_directory_path() / "petrica_levelc_good_test.fmf";
  ASSERT_EQ(run_levelc({(kFixtures / "good.txt").string(), out.string()}, stderr), 0);
  const auto bytes = read_bytes(out);
  ASSERT_TRUE(bytes.has_value());
  const auto map = parse_fmf(*bytes);
  ASSERT_TRUE(map.has_value());
  // Compiles the source a second time in memory, so any cell lost or moved in writing or parsing
  // the file shows up as a difference.
  EXPECT_EQ(*map, *compile_level(kFixtures / "good.txt").map);
  fs::remove(out);
}

}  // namespace
}  // namespace petrica::levels
