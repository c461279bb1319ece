#include "save/save_location.h"
#include "save/settings_location.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <pwd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::write_bytes;

const std::vector<uint8_t> kOldSave = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 0x00, 0x01, 7, 3,
                                       1,   5,   6,   6,   42,  0,   0,   0,   1,    1,    0};
const std::vector<uint8_t> kNewerSave = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 0x03, 0x01, 9, 1,
                                         1,   6,   6,   6,   0,   0,   0,   1,   1,    0,    1};

// Inside the case's temporary folder: "game" is the executable's folder,
// "home" the player's home, "xdg" XDG_DATA_HOME and "own" PETRICA_SAVE_DIR.
struct SaveCase {
  const char* name;
  bool variable, xdg, relative_xdg, home;
  bool old_save_beside_executable;
  bool save_already_in_folder;
  const char* want_folder;  // relative to the temporary folder; "" for an error
  bool copied;
};

std::ostream& operator<<(std::ostream& out, const SaveCase& c) { return out << c.name; }

class SaveLocationTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveLocationTest, ChoosesMakesAndBringsOverTheOldSaveOnce) {
  const SaveCase& k = GetParam();
  test::TempDir dir;
  const fs::path root = dir.path();
  fs::create_directories(root / "game");
  fs::create_directories(root / "home");
  if (k.old_save_beside_executable) write_bytes(root / "game" / "save.dat", kOldSave);
  if (k.save_already_in_folder && *k.want_folder) {
    fs::create_directories(root / k.want_folder);
    write_bytes(root / k.want_folder / "save.dat", kNewerSave);
  }
  SaveSearch s;
  if (k.variable) s.save_dir_variable = root / "own";
  if (k.xdg) s.xdg_data_home = root / "xdg";
  if (k.relative_xdg) s.xdg_data_home = fs::path("xdg");
  if (k.home) s.home = root / "home";
  s.executable_dir = root / "game";

  const SaveFolder f = prepare_save_folder(s);
  if (!*k.want_folder) {
    EXPECT_FALSE(f.error.empty());
    return;
  }
  ASSERT_TRUE(f.error.empty()) << f.error;
  EXPECT_EQ(f.folder, root / k.want_folder);
  EXPECT_EQ(f.save_file, root / k.want_folder / "save.dat");
  EXPECT_TRUE(fs::is_directory(f.folder));
  EXPECT_EQ(f.copied_old_save, k.copied);
  if (k.save_already_in_folder) {
    EXPECT_EQ(read_bytes(f.save_file), kNewerSave);  // never overwritten
  } else if (k.copied) {
    EXPECT_EQ(read_bytes(f.save_file), kOldSave);  // the bytes exactly as they were
  } else {
    EXPECT_FALSE(fs::exists(f.save_file));  // read_save makes it later
  }
  if (k.old_save_beside_executable) {
    EXPECT_EQ(read_bytes(root / "game" / "save.dat"), kOldSave);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveLocationTest,
    ::testing::Values(
        SaveCase{"variable_overrides_everything", true, true, false, true, false, false, "own", false},
        SaveCase{"variable_folder_takes_no_old_save", true, true, false, true, true, false, "own", false},
        SaveCase{"xdg_data_home", false, true, false, true, false, false, "xdg/petrica", false},
        SaveCase{"home_default", false, false, false, true, false, false, "home/.local/share/petrica", false},
        SaveCase{"relative_xdg_is_passed_over", false, false, true, true, false, false,
                 "home/.local/share/petrica", false},
        SaveCase{"old_save_beside_the_executable_is_copied", false, true, false, true, true, false,
                 "xdg/petrica", true},
        SaveCase{"a_save_in_the_folder_wins_over_the_old_one", false, true, false, true, true, true,
                 "xdg/petrica", false},
        SaveCase{"nowhere_to_keep_it", false, false, false, false, false, false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveLocation, AFileWhereTheFolderShouldBeIsAnError) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "xdg");
  write_bytes(dir.path() / "xdg" / "petrica", {1, 2, 3});
  SaveSearch s;
  s.xdg_data_home = dir.path() / "xdg";
  const SaveFolder f = prepare_save_folder(s);
  EXPECT_NE(f.error.find("petrica"), std::string::npos) << f.error;
}

TEST(SaveLocation, TheCopyHappensOnlyOnce) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "game");
  write_bytes(dir.path() / "game" / "save.dat", kOldSave);
  SaveSearch s;
  s.xdg_data_home = dir.path() / "xdg";
  s.executable_dir = dir.path() / "game";
  ASSERT_TRUE(prepare_save_folder(s).copied_old_save);
  write_bytes(dir.path() / "xdg" / "petrica" / "save.dat", kNewerSave);  // the game played on
  EXPECT_FALSE(prepare_save_folder(s).copied_old_save);
  EXPECT_EQ(read_bytes(dir.path() / "xdg" / "petrica" / "save.dat"), kNewerSave);
}

// Copying the old save onto a full disk leaves no save at all, so the next
// start, with room again, brings it over whole.
TEST(SaveLocation, AnOldSaveCopiedOntoAFullDiskLeavesNoEmptySave) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "game");
  write_bytes(dir.path() / "game" / "save.dat", kOldSave);
  SaveSearch s;
  s.xdg_data_home = dir.path() / "xdg";
  s.executable_dir = dir.path() / "game";
  fs::create_directories(dir.path() / "xdg" / "petrica");
  const int status = test::on_a_full_disk([&] {
    const SaveFolder f = prepare_save_folder(s);
    return !f.copied_old_save && f.error.find("save.dat: " + std::string(std::strerror(EFBIG))) != std::string::npos;
  });
  EXPECT_EQ(status, 0) << "the copy must fail and say why";
  EXPECT_TRUE(fs::is_empty(dir.path() / "xdg" / "petrica"));
  const SaveFolder again = prepare_save_folder(s);
  ASSERT_TRUE(again.error.empty()) << again.error;
  EXPECT_TRUE(again.copied_old_save);
  EXPECT_EQ(read_bytes(again.save_file), kOldSave);
}

// An old save that is there but cannot be read is said, naming it: passing
// it over would make the player's progress look lost.
TEST(SaveLocation, AnOldSaveThatCannotBeReadIsAnErrorNamingIt) {
  struct Case {
    const char* name;
    void (*plant)(const fs::path& old);
    const char* reason;
  };
  for (const Case& k : {Case{"folder", [](const fs::path& old) { fs::create_directory(old); }, "is a folder"},
                        Case{"named pipe", [](const fs::path& old) { ::mkfifo(old.c_str(), 0600); },
                             "is a named pipe, not a file"}}) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "game");
    const fs::path old = dir.path() / "game" / "save.dat";
    k.plant(old);
    SaveSearch s;
    s.xdg_data_home = dir.path() / "xdg";
    s.executable_dir = dir.path() / "game";
    const SaveFolder f = prepare_save_folder(s);
    EXPECT_EQ(f.error, old.string() + ": " + k.reason) << k.name;
    EXPECT_FALSE(fs::exists(dir.path() / "xdg" / "petrica" / "save.dat")) << k.name;
  }
}

// With HOME unset the save and the settings both start from the home of the
// user's own entry in the system's user list: the settings are found where
// they always were rather than never opened.
TEST(SaveLocation, WithoutHomeTheSaveAndTheSettingsBothTakeTheUsersEntry) {
  const passwd* pw = getpwuid(getuid());
  if (!pw || !pw->pw_dir || !*pw->pw_dir) GTEST_SKIP() << "the user has no entry with a home";
  const fs::path entry = pw->pw_dir;
  const char* home = std::getenv("HOME");
  const std::optional<std::string> kept = home ? std::optional<std::string>(home) : std::nullopt;
  ::unsetenv("HOME");
  const SaveSearch save = save_search_of_process({});
  const ConfigSearch settings = config_search_of_process();
  if (kept) ::setenv("HOME", kept->c_str(), 1);
  EXPECT_EQ(save.home, entry);
  EXPECT_EQ(settings.home, entry);
  ConfigSearch only_home;
  only_home.home = settings.home;
  EXPECT_EQ(choose_config_folder(only_home), entry / ".config" / "petrica");
}

// A save folder's temporary files left by writes that were killed go when
// the folder is prepared at the next start: the save's, the records' and
// the ghosts'.
TEST(SaveLocation, TheTemporaryFilesOfKilledWritesGoAtTheNextStart) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "saves";
  fs::create_directories(folder / "ghosts");
  const std::string dead = ".4194305.new";  // past the largest process id Linux gives
  for (const fs::path& f : {folder / ("save.dat" + dead), folder / ("records.txt" + dead),
                            folder / "ghosts" / ("map111.txt" + dead)}) {
    write_bytes(f, kOldSave);
  }
  SaveSearch s;
  s.save_dir_variable = folder;
  const SaveFolder f = prepare_save_folder(s);
  ASSERT_TRUE(f.error.empty()) << f.error;
  EXPECT_TRUE(fs::is_empty(folder / "ghosts"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "only ghosts/ is left";
}

}  // namespace
}  // namespace petrica
