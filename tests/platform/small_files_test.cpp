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

// A link under the file's name that another user left is not the
// player's: it is replaced, never written through.
TEST(SmallFileWriter, ALinkPlantedAsTheFileIsReplacedNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can leave a link owned by another user";
  test::TempDir dir;
  write_bytes("victim", kOld);
  fs::create_symlink("victim", "f");
  ASSERT_EQ(::lchown("f", 65534, 65534), 0) << std::strerror(errno);
  std::string why;
  ASSERT_TRUE(write_small_file("f", kNew, &why)) << why;
  EXPECT_EQ(read_bytes("victim"), kOld);
  EXPECT_FALSE(fs::is_symlink("f"));
  EXPECT_EQ(read_bytes("f"), kNew);
}

// The player's own link (settings.ini kept in a dotfiles folder) stays a
// link, through a chain of them too: the file at its end is the one
// replaced, written whole beside it, and keeps its permissions.
TEST(SmallFileWriter, ThePlayersOwnLinkStaysALinkAndItsFileIsReplaced) {
  test::TempDir dir;
  fs::create_directories("dotfiles/petrica");
  write_bytes("dotfiles/petrica/settings.ini", kOld);
  ::chmod("dotfiles/petrica/settings.ini", 0600);
  fs::create_symlink("dotfiles/petrica/settings.ini", "middle");
  fs::create_symlink("middle", "f");
  EXPECT_EQ(small_file_target("f"), "./dotfiles/petrica/settings.ini");
  std::string why;
  ASSERT_TRUE(write_small_file("f", kNew, &why)) << why;
  EXPECT_TRUE(fs::is_symlink("f"));
  EXPECT_TRUE(fs::is_symlink("middle"));
  EXPECT_EQ(read_bytes("dotfiles/petrica/settings.ini"), kNew);
  EXPECT_EQ(fs::status("dotfiles/petrica/settings.ini").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(names_in("dotfiles/petrica"), std::vector<std::string>{"settings.ini"});
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"dotfiles", "f", "middle"}));
}

// A link to nothing is the player's place for the file: it is made there.
TEST(SmallFileWriter, ThePlayersLinkToNothingYetGetsItsFile) {
  test::TempDir dir;
  fs::create_directory("dotfiles");
  fs::create_symlink("dotfiles/f", "f");
  ASSERT_TRUE(write_small_file("f", kNew, nullptr));
  EXPECT_TRUE(fs::is_symlink("f"));
  EXPECT_EQ(read_bytes("dotfiles/f"), kNew);
}

struct ModeCase {
  const char* name;
  fs::perms mode;
};

std::ostream& operator<<(std::ostream& out, const ModeCase& k) { return out << k.name; }

class SmallFileModes : public testing::TestWithParam<ModeCase> {};

// The file replaced keeps its permissions: a read-only one stays read-only,
// one of the player's alone stays theirs.
TEST_P(SmallFileModes, AreKeptWhenTheFileIsReplaced) {
  test::TempDir dir;
  write_bytes("f", kOld);
  fs::permissions("f", GetParam().mode);
  std::string why;
  ASSERT_TRUE(write_small_file("f", kNew, &why)) << why;
  EXPECT_EQ(read_bytes("f"), kNew);
  EXPECT_EQ(fs::status("f").permissions() & fs::perms::all, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SmallFileModes,
    testing::Values(ModeCase{"ReadOnly", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
                    ModeCase{"OwnerOnly", fs::perms::owner_read | fs::perms::owner_write},
                    ModeCase{"GroupWritable", fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::group_write}),
    [](const auto& info) { return std::string(info.param.name); });

// A process id that runs no process now: past the largest the system gives.
std::string dead_pid() {
  long most = 4194304;
  if (FILE* f = std::fopen("/proc/sys/kernel/pid_max", "r")) {
    if (std::fscanf(f, "%ld", &most) != 1) most = 4194304;
    std::fclose(f);
  }
  return std::to_string(most + 1);
}

// The temporary files of writes killed before they finished go at the next
// start; those of a game still running, and everything else, stay.
TEST(SmallFileWriter, TheTemporaryFilesOfKilledWritesAreRemovedAtTheNextStart) {
  test::TempDir dir;
  write_bytes("save.dat", kOld);
  const std::string running = std::to_string(::getppid());  // the test's parent runs
  for (const std::string& name : std::vector<std::string>{"save.dat." + dead_pid() + ".new", "save.dat." + running + ".new",
                                                         "records.txt." + dead_pid() + ".new", "save.dat.12x.new",
                                                         "notes.txt"}) {
    write_bytes(name, kNew);
  }
  fs::create_symlink("victim", "save.dat.999999999.new");  // the name goes, never what it points to
  write_bytes("victim", kOld);
  remove_stale_temp_files("save.dat");
  std::vector<std::string> left = {"notes.txt", "records.txt." + dead_pid() + ".new", "save.dat",
                                   "save.dat." + running + ".new", "save.dat.12x.new", "victim"};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(names_in(dir.path()), left);
  EXPECT_EQ(read_bytes("victim"), kOld);
  fs::create_directory("ghosts");
  write_bytes("ghosts/map111.txt." + dead_pid() + ".new", kNew);
  write_bytes("ghosts/map111.txt", kOld);
  remove_stale_temp_files_in("ghosts");
  EXPECT_EQ(names_in("ghosts"), std::vector<std::string>{"map111.txt"});
}

// The read-and-replace of a shared file: the change is made from the file
// as it is now, a file that cannot be read is never written over, and a
// change that leaves the text as it is writes nothing.
TEST(SmallFileUpdate, ChangesTheFileAsItIsNowAndNeverOneItCannotRead) {
  test::TempDir dir;
  const auto append = [](const std::optional<std::string>& now) -> std::optional<std::string> {
    return now.value_or("") + "+";
  };
  std::string why;
  EXPECT_EQ(update_small_file("f", 100, append, &why), FileUpdate::written) << why;
  EXPECT_EQ(update_small_file("f", 100, append, &why), FileUpdate::written) << why;
  EXPECT_EQ(read_bytes("f"), (std::vector<uint8_t>{'+', '+'}));
  const auto same = [](const std::optional<std::string>& now) { return now; };
  EXPECT_EQ(update_small_file("f", 100, same, &why), FileUpdate::unchanged);
  write_bytes("long", std::vector<uint8_t>(101, 'x'));
  EXPECT_EQ(update_small_file("long", 100, append, &why), FileUpdate::unreadable);
  EXPECT_EQ(why, "is longer than 100 bytes");
  EXPECT_EQ(read_bytes("long"), std::vector<uint8_t>(101, 'x'));
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  EXPECT_EQ(update_small_file("pipe", 100, append, &why), FileUpdate::unreadable);
  EXPECT_TRUE(fs::is_fifo("pipe"));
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
