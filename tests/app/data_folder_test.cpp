/*
 * Builds small folder trees in a temporary directory and checks which place find_data_folder picks
 * and how many it looked at. The parameterised test runs one body over a table of cases, where the
 * tried count proves that the search stops at the first hit. Two further tests cover the message
 * for missing data and a relative PETRICA_DATA. Current directory and folder permissions are real
 * process and disk state, so steps that change them matter to what follows.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// Places inside the case's temporary folder: "var" (named by PETRICA_DATA),
// "prefix/bin" (the executable's folder), "prefix/share/petrica" (the
// installed data) and "here" (the current directory).
struct DataCase {
  const char* name;
  std::set<std::string> with_data;  // the places that hold a Data folder
  bool variable_set;
  bool read_only_prefix;
  const char* want;  // the place found, or "" for none
  // Counts the place that was found as well.
  size_t tried;      // how many places were looked at
};

// Lets GoogleTest print a case by its name.
std::ostream& operator<<(std::ostream& out, const DataCase& c) { return out << c.name; }

class DataFolderTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataFolderTest, SearchesInItsOrderAndNeverTheCurrentDirectory) {
  const DataCase& k = GetParam();
  test::TempDir dir;
  const fs::path root = dir.path();
  for (const char* place : {"var", "prefix/bin", "prefix/share/petrica", "here"}) {
    fs::create_directories(root / place);
    if (k.with_data.count(place)) fs::create_directories(root / place / "Data" / "texture");
  }
  // Makes "here" the current directory, so that a search which looked there would find its Data
  // folder and fail the case.
  fs::current_path(root / "here");
  if (k.read_only_prefix) {
    for (const char* p : {"prefix/share/petrica", "prefix/share", "prefix/bin", "prefix"}) {
      chmod((root / p).c_str(), 0555);
    }
  }
  DataSearch s;
  if (k.variable_set) s.variable = root / "var";
  s.executable_dir = root / "prefix" / "bin";
  // The first path goes through "..", yet the expected one does not. Paths compare by their text,
  // so the search must return it normalised. The second does not exist and adds to the count when
  // nothing is found earlier.
  s.installed = {root / "prefix" / "bin" / ".." / "share" / "petrica", "/nonexistent/share/petrica"};
  const DataFolder d = find_data_folder(s);
  if (k.read_only_prefix) chmod((root / "prefix").c_str(), 0755);
  // An empty want means that no folder may be found.
  if (*k.want) {
    ASSERT_TRUE(d.found);
    EXPECT_EQ(*d.found, root / k.want);
  } else {
    EXPECT_FALSE(d.found);
  }
  EXPECT_EQ(d.tried.size(), k.tried);
  for (const fs::path& p : d.tried) EXPECT_NE(p, root / "here");
  // Gives write permission back, without which the folders' contents could not be deleted.
  for (const char* p : {"prefix/share/petrica", "prefix/share", "prefix/bin", "prefix"}) chmod((root / p).c_str(), 0755);
}

// With nothing found, the count is the variable, the executable's folder and two installed places,
// so 4, or 3 when the variable is unset. A hit in the first installed place without a variable
// gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderTest,
    ::testing::Values(
        DataCase{"variable_first", {"var", "prefix/bin", "prefix/share/petrica"}, true, false, "var", 1},
        DataCase{"variable_without_data_falls_through", {"prefix/bin"}, true, false, "prefix/bin", 2},
        DataCase{"beside_the_executable", {"prefix/bin", "prefix/share/petrica"}, false, false, "prefix/bin", 1},
        DataCase{"installed_prefix", {"prefix/share/petrica"}, false, false, "prefix/share/petrica", 2},
        DataCase{"read_only_prefix", {"prefix/share/petrica"}, false, true, "prefix/share/petrica", 2},
        DataCase{"none", {}, true, false, "", 4},
        DataCase{"unrelated_data_in_the_current_directory", {"here"}, false, false, "", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, TheMissingMessageNamesEveryPlaceTried) {
  // The variable's name must appear too, as it tells the player how to point to the data.
  const std::string text = missing_data_message({"/a/var", "/usr/bin", "/usr/share/petrica"});
  for (const char* p : {"/a/var", "/usr/bin", "/usr/share/petrica", "PETRICA_DATA"}) {
    EXPECT_NE(text.find(p), std::string::npos) << p;
  }
}

TEST(DataFolder, ARelativeVariableIsTakenFromTheCurrentDirectoryAndMadeAbsolute) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "games" / "Data");
  DataSearch s;
  // Nothing here sets the current directory, so the expected path counts on the temporary folder
  // being it.
  s.variable = "games";
  const DataFolder d = find_data_folder(s);
  ASSERT_TRUE(d.found);
  EXPECT_TRUE(d.found->is_absolute());
  EXPECT_EQ(*d.found, dir.path() / "games");
}

}  // namespace
}  // namespace petrica
