// The real executable among files a hostile user or a broken disk leaves
// around: named pipes where files should be, links planted under the names
// the game writes, a full disk, a folder that is gone. Every case ends with
// the right status and a message that names the file and the reason, and
// nothing is lost, damaged or written through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "support/full_disk.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// Written as save.dat before the two full-disk cases, so the game finds a save already there when
// its writes start to fail.
const std::vector<uint8_t> kSave = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 0x03, 0x01, 4, 1,
                                    1,   6,   6,   6,   0,   0,   0,   1,   1,    0,    1};
// Not a real picture: the checks only compare bytes, so any write over it or through a link to it
// shows.
const std::vector<uint8_t> kOldPicture = {'o', 'l', 'd'};
const std::string kSettings = "window_size = 800x600\nscaling = fill\n";

// Looks at one fixed path, while xvfb() names the program without a folder. An xvfb-run installed
// elsewhere counts as missing, and the windowed cases are skipped.
bool have_xvfb() { return fs::exists("/usr/bin/xvfb-run"); }

// -a picks a free display number, so runs side by side do not collide. The server's options after
// -s must stay one single argument.
std::vector<std::string> xvfb() { return {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}; }

std::string text_of(const fs::path& file) {
  const auto bytes = test::read_bytes(file);
  return std::string(bytes.begin(), bytes.end());
}

// Every name in the folder that starts with `prefix`, so a temporary file
// left behind shows.
std::vector<std::string> names_starting(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  // A directory iterator gives names in no fixed order; sorting makes the result comparable with a
  // literal list.
  std::sort(names.begin(), names.end());
  return names;
}

// One row of the table below. The test plants, runs the game, then compares the status, stderr and
// the disk in that order. An empty `said` leaves stderr unchecked, and `plant` or `check` may be
// null.
struct HostileCase {
  // Also becomes the test's name in GoogleTest, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // False adds --headless; true runs the game under xvfb-run instead. --windowed is passed either
  // way.
  bool windowed;
  std::vector<std::string> options;           // besides the control and frame ones
  std::function<void(const fs::path&)> plant;  // prepares the game folder
  // Runs the game behind full_disk_wrapper(). The messages expected are "File too large", the
  // system's text for a file over the size limit, not the one for a disk without space.
  bool full_disk;
  // In this table 255 goes with an unusable save, 2 with a screenshot that cannot be written, and
  // 0 with trouble the game reports and plays on through.
  int status;
  std::vector<std::string> said;  // parts of what stderr must say; the folder's path stands for {dir}
  std::function<void(const fs::path&)> check;  // what must be on the disk afterwards
};

// GoogleTest prints a case's parameter with this; without it a failure would show the struct as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const HostileCase& k) { return out << k.name; }

// The instantiated cases run as Cases/HostileFiles. The plain TESTs further down share only the
// name: they form their own suite and take no parameter.
class HostileFiles : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, EndRightNameTheFileAndLoseNothing) {
  const HostileCase& k = GetParam();
  if (k.windowed && !have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  // Planting comes after the game folder is laid out, so the planted file is what the game meets.
  if (k.plant) k.plant(dir.path());
  std::vector<std::string> args = {"--keyboard", "--windowed", "--frames", "30"};
  if (!k.windowed) args.insert(args.begin(), "--headless");
  args.insert(args.end(), k.options.begin(), k.options.end());
  std::vector<std::string> wrapper = k.windowed ? xvfb() : std::vector<std::string>{};
  // The limit goes after xvfb-run, so it binds what xvfb-run starts, the game, and not the X
  // server, which needs to write files of its own.
  if (k.full_disk) {
    const auto limit = test::full_disk_wrapper();
    wrapper.insert(wrapper.end(), limit.begin(), limit.end());
  }
  const auto r = test::run_program(test::game_executable(), args, dir.path(), wrapper, 60);
  // Not fatal, so a wrong status still lets the message and the disk be checked, and one run shows
  // the whole picture.
  EXPECT_EQ(r.status, k.status) << r.err;
  // Taken by value because the placeholder is replaced in it, while the case itself is const.
  for (std::string part : k.said) {
    // The table is built before the folder exists, so its path goes in here. The 5 is the length
    // of "{dir}", and only the first one in a part is replaced: "{dir}/save.dat" becomes the
    // folder's path followed by "/save.dat".
    if (const auto at = part.find("{dir}"); at != std::string::npos) part.replace(at, 5, dir.path().string());
    EXPECT_NE(r.err.find(part), std::string::npos) << "wanted: " << part << "\ngot: " << r.err;
  }
  // The controller database case has no check; calling an empty std::function would throw.
  if (k.check) k.check(dir.path());
}

// Nobody holds the other end of the planted pipes, and a plain open for reading would block until
// a writer came. So these cases also show that the game does not wait on a pipe. Rows with
// `windowed` true are the ones where the settings file may be written back.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFiles,
    testing::Values(
        HostileCase{"SaveIsANamedPipe", false, {},
                    [](const fs::path& d) { ::mkfifo((d / "save.dat").c_str(), 0600); }, false, 255,
                    {"セーブデータの読み書きに失敗しました。\n{dir}/save.dat: is a named pipe, not a file"},
                    [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "save.dat")); }},
        HostileCase{"ScreenshotOnAFullDiskKeepsTheOldPicture", false, {"--screenshot", "5:shot.png"},
                    [](const fs::path& d) {
                      test::write_bytes(d / "save.dat", kSave);
                      test::write_bytes(d / "shot.png", kOldPicture);
                    },
                    true, 2, {"cannot write the screenshot {dir}/shot.png of frame 5: File too large"},
                    [](const fs::path& d) {
                      // The old bytes must survive a failed write, so opening shot.png and
                      // truncating it before the new picture is complete would fail here.
                      EXPECT_EQ(test::read_bytes(d / "shot.png"), kOldPicture);
                      EXPECT_EQ(names_starting(d, "shot.png"), std::vector<std::string>{"shot.png"});
                    }},
        HostileCase{"SettingsIsANamedPipe", true, {},
                    [](const fs::path& d) { ::mkfifo((d / "settings.ini").c_str(), 0600); }, false, 0,
                    {"ignoring the settings {dir}/settings.ini: is a named pipe, not a file; it is kept as it is"},
                    [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "settings.ini")); }},
        HostileCase{"SettingsTooLongToReadAreKeptAsTheyAre", true, {},
                    [](const fs::path& d) {
                      // 17 bytes of a good first line, then 70001 of comment: 70018 in all, over
                      // the limit of 65536. The good line matters, because a reader that stopped
                      // at the limit would have something to accept and could write back a
                      // shortened file.
                      std::ofstream(d / "settings.ini") << "key_jump = Space\n" << std::string(70000, '#') << "\n";
                    },
                    false, 0,
                    {"ignoring the settings {dir}/settings.ini: is longer than 65536 bytes; it is kept as it is"},
                    [](const fs::path& d) {
                      EXPECT_EQ(fs::file_size(d / "settings.ini"), 17u + 70001u);
                      EXPECT_EQ(names_starting(d, "settings.ini"), std::vector<std::string>{"settings.ini"});
                    }},
        HostileCase{"OldDisplaySettingsIsANamedPipe", false, {},
                    [](const fs::path& d) { ::mkfifo((d / "display.txt").c_str(), 0600); }, false, 0,
                    {"ignoring the old display settings {dir}/display.txt: is a named pipe, not a file"},
                    [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "display.txt")); }},
        HostileCase{"ControllerDatabaseIsANamedPipe", true, {},
                    [](const fs::path& d) { ::mkfifo((d / "gamecontrollerdb.txt").c_str(), 0600); }, false, 0,
                    {"ignoring gamecontrollerdb.txt: is a named pipe, not a file"}, nullptr},
        HostileCase{"AKeyNameSdlDoesNotKnowIsNamedByLine", false, {},
                    [](const fs::path& d) {
                      // Only the first line has a misspelt key, so the message must carry line
                      // number 1. The other two use a lower-case letter and a name with a space.
                      std::ofstream(d / "settings.ini") << "key_jump = Spcae\nkey_fire = z\nkey_pause = Left Shift\n";
                    },
                    false, 0,
                    {"{dir}/settings.ini:1: key_jump = Spcae: Spcae is not the name of a key (such as Space, Left "
                     "Shift or Z); the default is used\n"},
                    [](const fs::path& d) {
                      // Compared whole, where the windowed cases search for a line: this headless
                      // run must leave the file alone, misspelling included.
                      EXPECT_EQ(text_of(d / "settings.ini"),
                                "key_jump = Spcae\nkey_fire = z\nkey_pause = Left Shift\n");
                    }},
        HostileCase{"AHugeWindowInTheSettingsIsRefused", true, {},
                    [](const fs::path& d) { std::ofstream(d / "settings.ini") << "window_size = 16384x16384\n"; },
                    false, 0, {"{dir}/settings.ini:1: window_size = 16384x16384: the window size is"},
                    [](const fs::path& d) {
                      // The refused size is replaced by 640x480 in the file as well. The newline
                      // in the search keeps a longer number, such as 640x4800, from matching.
                      EXPECT_NE(text_of(d / "settings.ini").find("window_size = 640x480\n"), std::string::npos);
                    }},
        HostileCase{"ALinkPlantedAsTheSettingsIsReplacedNotFollowed", true, {},
                    [](const fs::path& d) {
                      test::write_bytes(d / "victim.png", kOldPicture);
                      // lchown below changes the owner of the link itself; chown would follow it
                      // and change victim.png instead.
                      fs::create_symlink(d / "victim.png", d / "settings.ini");
                      // Another user's: the player's own link is followed (below).
                      EXPECT_EQ(::lchown((d / "settings.ini").c_str(), 65534, 65534), 0) << "the tests run as root";
                    },
                    false, 0, {},
                    [](const fs::path& d) {
                      EXPECT_EQ(test::read_bytes(d / "victim.png"), kOldPicture);
                      EXPECT_FALSE(fs::is_symlink(d / "settings.ini"));
                      // Shows the settings really were saved, in a new regular file. Without this,
                      // a game that merely removed the link would pass.
                      EXPECT_NE(text_of(d / "settings.ini").find("window_size = "), std::string::npos);
                    }},
        HostileCase{"ThePlayersLinkedReadOnlySettingsStayALinkAndReadOnly", true, {},
                    [](const fs::path& d) {
                      fs::create_directories(d / "dotfiles");
                      std::ofstream(d / "dotfiles" / "petrica.ini") << "# mine\n" << kSettings;
                      fs::permissions(d / "dotfiles" / "petrica.ini",
                                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                      // The target is relative, so it is resolved from the folder that holds the
                      // link, not from where the game runs.
                      fs::create_symlink("dotfiles/petrica.ini", d / "settings.ini");
                    },
                    false, 0, {},
                    [](const fs::path& d) {
                      EXPECT_TRUE(fs::is_symlink(d / "settings.ini"));
                      const std::string text = text_of(d / "dotfiles" / "petrica.ini");
                      // rfind with position 0 is a test of the beginning. The player's comment and
                      // two settings must keep their order, with the missing language line added
                      // after them; more lines may follow.
                      EXPECT_EQ(text.rfind("# mine\nwindow_size = 800x600\nscaling = fill\nlanguage = ja\n", 0), 0u) << text;
                      // The mask keeps the nine read, write and execute bits, which must still be
                      // read-only for everyone after the file was rewritten.
                      EXPECT_EQ(fs::status(d / "dotfiles" / "petrica.ini").permissions() & fs::perms::all,
                                fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                      // An empty prefix matches every name, so a temporary file left beside the
                      // link's target shows too.
                      EXPECT_EQ(names_starting(d / "dotfiles", ""), std::vector<std::string>{"petrica.ini"});
                    }},
        HostileCase{"SettingsOnAFullDiskStayAsTheyWere", true, {},
                    [](const fs::path& d) {
                      test::write_bytes(d / "save.dat", kSave);
                      std::ofstream(d / "settings.ini") << kSettings;
                    },
                    true, 0, {"cannot keep the settings in {dir}/settings.ini: File too large"},
                    [](const fs::path& d) {
                      // A failed save of the settings is only reported, with status 0, but the
                      // file must not be left cut short or half written.
                      EXPECT_EQ(text_of(d / "settings.ini"), kSettings);
                      EXPECT_EQ(names_starting(d, "settings.ini"), std::vector<std::string>{"settings.ini"});
                    }}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A relative PETRICA_SAVE_DIR names a folder from where the player started
// the game, not inside the data folder the game has moved into.
TEST(HostileFiles, ARelativeSaveFolderIsThePlayers) {
  test::TempDir dir;
  test::make_game_dir(dir.path() / "game");
  fs::create_directories(dir.path() / "player");
  // The data folder is given as an absolute path and the save folder as a relative one, so only
  // the latter depends on where the game starts.
  const auto r = test::run_program(test::game_executable(), {"--headless", "--keyboard", "--windowed", "--frames", "5"},
                                   dir.path() / "player", {}, 60,
                                   {{"PETRICA_DATA", (dir.path() / "game").string()}, {"PETRICA_SAVE_DIR", "saves"}});
  EXPECT_EQ(r.status, 0) << r.err;
  // Nothing here makes player/saves, so the game has to create the folder as well as the file.
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "player" / "saves" / "save.dat"));
  EXPECT_FALSE(fs::exists(dir.path() / "game" / "saves"));
}

// Started from a folder that has since been removed, a screenshot's relative
// name cannot be placed: a usage error, not a crash.
TEST(HostileFiles, AScreenshotNamedFromAFolderThatIsGoneIsAUsageError) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  // Bash takes the first argument after the script as $0, which hands over the game's path without
  // quoting it into the script. exec puts the game in the shell's place, so the status is the
  // game's own. The shell removes the folder while standing in it.
  const auto r = test::run_program(
      "/bin/bash",
      {"-c", "mkdir gone && cd gone && rmdir ../gone && exec \"$0\" --headless --keyboard --windowed --frames 5 "
             "--screenshot 2:shot.png",
       test::game_executable().string()},
      dir.path(), {}, 60);
  EXPECT_EQ(r.status, 2) << r.err;
  // Stops at the colon: the reason after it is left open.
  EXPECT_NE(r.err.find("cannot place the screenshot shot.png: "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace petrica
