#include "platform/small_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::write_bytes;

const std::vector<uint8_t> kOld = {'o', 'l', 'd'};
const std::vector<uint8_t> kNew = {'n', 'e', 'w', '!'};

// Every name in the folder, so a temporary file left behind shows.
std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct ReadCase {
  const char* name;
  std::function<std::string()> make;  // makes the thing to read in the current folder, gives its path
  std::size_t cap;
  const char* reason;  // empty: it is read
};

std::ostream& operator<<(std::ostream& out, const ReadCase& k) { return out << k.name; }

class SmallFileReader : public testing::TestWithParam<ReadCase> {};

TEST_P(SmallFileReader, ReadsRegularFilesOnlyAndNamesTheReason) {
  const ReadCase& k = GetParam();
  test::TempDir dir;
  const std::string path = k.make();
  std::string why;
  int system_error = -1;
  const auto bytes = read_small_file(path, k.cap, &why, &system_error);
  if (*k.reason == '\0') {
    ASSERT_TRUE(bytes) << why;
    EXPECT_EQ(*bytes, read_bytes(path));
    EXPECT_EQ(system_error, 0);
  } else {
    EXPECT_FALSE(bytes);
    EXPECT_EQ(why, k.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallFileReader,
    testing::Values(
        ReadCase{"ARegularFile", [] { write_bytes("f", kNew); return std::string("f"); }, 16, ""},
        ReadCase{"AFileAsLongAsTheCap", [] { write_bytes("f", kNew); return std::string("f"); }, 4, ""},
        ReadCase{"AFileLongerThanTheCap", [] { write_bytes("f", kNew); return std::string("f"); }, 3,
                 "is longer than 3 bytes"},
        // Opening a named pipe for reading would wait for a writer forever.
        ReadCase{"ANamedPipe", [] { ::mkfifo("pipe", 0600); return std::string("pipe"); }, 16,
                 "is a named pipe, not a file"},
        ReadCase{"ADeviceThatNeverEnds", [] { return std::string("/dev/zero"); }, 16, "is a device, not a file"},
        ReadCase{"AFolder", [] { fs::create_directory("d"); return std::string("d"); }, 16, "is a folder"},
        ReadCase{"ALinkToAFile", [] { write_bytes("f", kNew); fs::create_symlink("f", "l"); return std::string("l"); },
                 16, ""},
        ReadCase{"NothingThere", [] { return std::string("missing"); }, 16, std::strerror(ENOENT)}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(SmallFileReader, SaysTheSystemErrorBehindAFailure) {
  test::TempDir dir;
  int system_error = 0;
  EXPECT_FALSE(read_small_file("missing", 16, nullptr, &system_error));
  EXPECT_EQ(system_error, ENOENT);
  ::mkfifo("pipe", 0600);
  EXPECT_FALSE(read_small_file("pipe", 16, nullptr, &system_error));
  EXPECT_EQ(system_error, 0);
}

TEST(SmallFileWriter, ReplacesTheFileAndLeavesNothingElse) {
  test::TempDir dir;
  write_bytes("f", kOld);
  std::string why;
  ASSERT_TRUE(write_small_file("f", kNew, &why)) << why;
  EXPECT_EQ(read_bytes("f"), kNew);
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"f"});
  ASSERT_TRUE(write_small_file((dir.path() / "g").string(), std::string_view("text"), &why)) << why;
  EXPECT_EQ(read_bytes("g"), (std::vector<uint8_t>{'t', 'e', 'x', 't'}));
}

TEST(SmallFileWriter, OnAFullDiskKeepsTheOldFileAndRemovesTheTemporaryOne) {
  test::TempDir dir;
  write_bytes("f", kOld);
  std::string why;
  const int status = test::on_a_full_disk([&] {
    const bool ok = write_small_file("f", kNew, &why);
    return !ok && why == std::strerror(EFBIG);
  });
  EXPECT_EQ(status, 0) << "the write must fail with the system's reason";
  EXPECT_EQ(read_bytes("f"), kOld);
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"f"});
}

TEST(SmallFileWriter, OnAFullDiskMakesNoEmptyFileWhereThereWasNone) {
  test::TempDir dir;
  const int status = test::on_a_full_disk([] { return !write_small_file("f", kNew); });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(names_in(dir.path()).empty());
}

TEST(SmallFileWriter, ALinkPlantedUnderTheTemporaryNameIsNeverWrittenThrough) {
  test::TempDir dir;
  write_bytes("victim", kOld);
  write_bytes("f", kOld);
  fs::create_symlink("victim", small_file_temp_name("f"));
  std::string why;
  ASSERT_TRUE(write_small_file("f", kNew, &why)) << why;
  EXPECT_EQ(read_bytes("victim"), kOld);
  EXPECT_EQ(read_bytes("f"), kNew);
  EXPECT_FALSE(fs::is_symlink("f"));
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"f", "victim"}));
}

TEST(SmallFileWriter, ALinkPlantedAsTheFileIsReplacedNotFollowed) {
  test::TempDir dir;
  write_bytes("victim", kOld);
  fs::create_symlink("victim", "f");
  std::string why;
  ASSERT_TRUE(write_small_file("f", kNew, &why)) << why;
  EXPECT_EQ(read_bytes("victim"), kOld);
  EXPECT_FALSE(fs::is_symlink("f"));
  EXPECT_EQ(read_bytes("f"), kNew);
}

TEST(SmallFileWriter, AFolderInTheWayKeepsTheOldFileAndSaysWhy) {
  test::TempDir dir;
  write_bytes("f", kOld);
  fs::create_directories(small_file_temp_name("f") + "/x");  // cannot be removed to make room
  std::string why;
  EXPECT_FALSE(write_small_file("f", kNew, &why));
  EXPECT_NE(why.find("cannot create " + small_file_temp_name("f")), std::string::npos) << why;
  EXPECT_EQ(read_bytes("f"), kOld);
}

}  // namespace
}  // namespace petrica
