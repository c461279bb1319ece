// The game installed the usual way and started from somewhere else.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// An environment with no hints from the test: the game must find everything itself.
test::EnvChanges player_environment(const fs::path& root) {
  // With the XDG variables gone, the XDG defaults apply: data under $HOME/.local/share and
  // settings under $HOME/.config. HOME lies inside the test's own folder, so a run never touches
  // the real user's files. The folder need not exist beforehand.
  return {{"PETRICA_DATA", std::nullopt},
          {"PETRICA_SAVE_DIR", std::nullopt},
          {"PETRICA_CONFIG_DIR", std::nullopt},
          {"XDG_DATA_HOME", std::nullopt},
          {"XDG_CONFIG_HOME", std::nullopt},
          {"HOME", (root / "home").string()}};
}

// What a first run must save, compared byte for byte. It equals kSave of the hostile-files test
// except for the eleventh byte, 1 here and 4 there.
const std::vector<uint8_t> kDefaultSave = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 3, 1, 1, 1,
                                           1,   6,   6,   6,   0,   0,   0,   1,   1, 0, 1};

// Installs once for the whole suite and shares the result through prefix_. The tests must treat
// the installed tree as read-only; those that need a broken installation copy the executable into
// a folder of their own.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new test::TempDir;
    // cmake --install copies what has been built and builds nothing itself, so the build must be
    // finished before this test runs. --prefix overrides the prefix chosen at configure time.
    const auto r = test::run_program("cmake", {"--install", PETRICA_BINARY_DIR, "--prefix", prefix_->path().string()},
                                     prefix_->path());
    ASSERT_EQ(r.status, 0) << r.err;
  }
  static void TearDownTestSuite() {
    delete prefix_;
    // Cleared so that a repeated run of the suite in the same process starts from null, not from a
    // deleted folder.
    prefix_ = nullptr;
  }
  // Usable only between the suite's set-up and tear-down, as it dereferences prefix_.
  static fs::path prefix() { return prefix_->path(); }

 private:
  static inline test::TempDir* prefix_ = nullptr;
};

TEST_F(Installed, LaysOutTheDesktopFiles) {
  for (const char* f : {"bin/petrica", "share/petrica/Data/texture/tile.png", "share/petrica/Data/map/map111.fmf",
                        "share/doc/petrica/ペトリカ説明書.html", "share/petrica/ペトリカ説明書.html",
                        "share/doc/petrica/PetricaManual.html", "share/petrica/PetricaManual.html",
                        "share/applications/io.github.petrica.Petrica.desktop",
                        "share/metainfo/io.github.petrica.Petrica.metainfo.xml",
                        "share/icons/hicolor/16x16/apps/petrica.png", "share/icons/hicolor/48x48/apps/petrica.png",
                        "share/icons/hicolor/256x256/apps/petrica.png"}) {
    // For the manual this also means that a link with a missing target fails.
    EXPECT_TRUE(fs::exists(prefix() / f)) << f;  // exists() follows the manual's link
  }
}

TEST_F(Installed, TheDesktopFileAndTheMetainfoValidate) {
  // Both tools are needed; if either is missing the whole test is skipped, not half of it.
  if (!fs::exists("/usr/bin/desktop-file-validate") || !fs::exists("/usr/bin/appstreamcli")) {
    GTEST_SKIP() << "desktop-file-utils or appstream is not installed";
  }
  test::TempDir dir;
  auto r = test::run_program(
      "desktop-file-validate", {(prefix() / "share/applications/io.github.petrica.Petrica.desktop").string()},
      dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // --no-net keeps the validator from fetching the addresses in the file, so the result does not
  // depend on a connection.
  r = test::run_program("appstreamcli",
                        {"validate", "--no-net", (prefix() / "share/metainfo/io.github.petrica.Petrica.metainfo.xml").string()},
                        dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
}

// The entry names the installed executable by its path, so the desktop starts
// it whether or not the prefix's bin/ is on the PATH.
TEST_F(Installed, TheDesktopEntryStartsTheInstalledExecutableByItsPath) {
  std::ifstream entry(prefix() / "share/applications/io.github.petrica.Petrica.desktop");
  std::vector<std::string> execs;
  for (std::string line; std::getline(entry, line);) {
    // 5 is the length of "Exec=", which leaves the bare command.
    if (line.starts_with("Exec=")) execs.push_back(line.substr(5));
  }
  // Exactly one Exec line, without arguments, is accepted. The prefix is a temporary folder known
  // only at install time, so the path must come from --prefix. The check is fatal because execs[0]
  // is read next.
  ASSERT_EQ(execs, std::vector<std::string>{(prefix() / "bin" / "petrica").string()});
  EXPECT_TRUE(fs::exists(execs[0]));
}

TEST_F(Installed, RunsFromAnotherFolderAndSavesInTheXdgFolder) {
  test::TempDir dir;
  // An unrelated, empty Data/ where the player stands must not be taken for ours.
  fs::create_directories(dir.path() / "here" / "Data" / "texture");
  const auto r = test::run_program(prefix() / "bin" / "petrica",
                                   {"--headless", "--keyboard", "--windowed", "--difficulty", "0", "--stage", "1",
                                    "--frames", "120"},
                                   dir.path() / "here", {}, 120, player_environment(dir.path()));
  ASSERT_EQ(r.status, 0) << r.err;
  // Follows from HOME alone, as the XDG variables are unset. The home folder was never made, so
  // the game creates the whole path.
  EXPECT_EQ(test::read_bytes(dir.path() / "home/.local/share/petrica/save.dat"), kDefaultSave);
  EXPECT_FALSE(fs::exists(dir.path() / "here" / "save.dat"));
  EXPECT_FALSE(fs::exists(prefix() / "bin" / "save.dat"));
}

TEST_F(Installed, WithoutItsDataTheGameSaysWhereItLooked) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "bin");
  // Only the executable is copied, so neither bin/ nor share/petrica beside it holds any data.
  fs::copy_file(prefix() / "bin" / "petrica", dir.path() / "bin" / "petrica");
  fs::create_directories(dir.path() / "here" / "Data");
  const auto r = test::run_program(dir.path() / "bin" / "petrica", {"--headless", "--keyboard", "--windowed"},
                                   dir.path() / "here", {}, 60, player_environment(dir.path()));
  EXPECT_EQ(r.status, 255);
  EXPECT_NE(r.err.find((dir.path() / "bin").string()), std::string::npos) << r.err;
  EXPECT_NE(r.err.find((dir.path() / "share" / "petrica").string()), std::string::npos) << r.err;
  // The starting folder has a Data/ of its own, but it is empty and must not even be listed among
  // the places searched.
  EXPECT_EQ(r.err.find((dir.path() / "here").string()), std::string::npos) << r.err;
}

// Even before there is a game, the message is in the player's language:
// the settings file's, or the command line's over it.
TEST_F(Installed, WithoutItsDataTheGameSaysSoInThePlayersLanguage) {
  // Both cases run with "language = en" in the settings file. The first must therefore speak
  // English, which shows the file is read this early; the second asks for ja and must get
  // Japanese, which shows the option wins.
  const struct {
    std::vector<std::string> options;
    const char* first_line;
  } cases[] = {
      {{}, "ペトリカ ver.1.03: The game's data (its Data folder) was not found.\nPlaces searched:\n"},
      {{"--language", "ja"}, "ペトリカ ver.1.03: ゲームのデータ（Dataフォルダー）が見つかりませんでした。\n探した場所:\n"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "bin");
    fs::copy_file(prefix() / "bin" / "petrica", dir.path() / "bin" / "petrica");
    fs::create_directories(dir.path() / "home" / ".config" / "petrica");
    // This is where the game looks once XDG_CONFIG_HOME is unset and HOME points into the test's
    // folder.
    std::ofstream(dir.path() / "home" / ".config" / "petrica" / "settings.ini") << "language = en\n";
    std::vector<std::string> args = {"--headless", "--keyboard", "--windowed"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto r = test::run_program(dir.path() / "bin" / "petrica", args, dir.path(), {}, 60,
                                     player_environment(dir.path()));
    EXPECT_EQ(r.status, 255);
    // The message must be the very first thing on stderr, so nothing may be printed before it.
    EXPECT_EQ(r.err.rfind(c.first_line, 0), 0u) << r.err;
  }
}

// Before the window opens (here: no data anywhere) a fatal error falls back
// to the system's message box, and stderr says it too. SIGTERM must still
// end the game while the box waits.
TEST_F(Installed, WithoutItsDataInADisplayTheBoxStillEndsOnSigterm) {
  if (!fs::exists("/usr/bin/xvfb-run") || !fs::exists("/usr/bin/openbox")) GTEST_SKIP() << "xvfb-run or openbox missing";
  test::TempDir dir;
  fs::create_directories(dir.path() / "bin");
  fs::copy_file(prefix() / "bin" / "petrica", dir.path() / "bin" / "petrica");
  // kill -0 sends no signal and only asks whether the process exists. "waiting" is written if the
  // game is still up after 3 seconds. After SIGTERM the script polls 50 times, 0.1 s apart, so the
  // game has about 5 seconds to end. One that does not is noted and killed, so that it does not
  // outlive the test.
  std::ofstream(dir.path() / "look.sh") << R"SH(#!/bin/bash
openbox >/dev/null 2>&1 &
sleep 1
"$1" --keyboard --windowed 2> err.txt &
game=$!
sleep 3
kill -0 $game && echo "waiting" >> seen.txt
kill -TERM $game
for i in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then echo "still running" >> seen.txt; kill -KILL $game; else echo "ended" >> seen.txt; fi
)SH";
  fs::permissions(dir.path() / "look.sh", fs::perms::owner_all);
  auto env = player_environment(dir.path());
  // The script runs in the test's folder, which is where its relative err.txt and seen.txt land.
  // There is no --headless here, as the box needs a display.
  const auto r = test::run_program("/bin/bash", {"look.sh", (dir.path() / "bin" / "petrica").string()}, dir.path(),
                                   {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, 60, env);
  // Says only that the script ran to its end; it returns 0 whether or not the game stopped. The
  // verdict is in seen.txt.
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir.path() / "seen.txt");
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) seen.push_back(line);
  // A game that quit by itself before the signal would leave only "ended" and fail.
  EXPECT_EQ(seen, (std::vector<std::string>{"waiting", "ended"}));
  std::ifstream e(dir.path() / "err.txt");
  const std::string err((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
  // Read from err.txt because the script redirects the game's stderr there. Japanese is expected,
  // since neither an option nor a settings file names a language.
  EXPECT_EQ(err.rfind("ペトリカ ver.1.03: ゲームのデータ（Dataフォルダー）が見つかりませんでした。", 0), 0u) << err;
}

}  // namespace
}  // namespace petrica
