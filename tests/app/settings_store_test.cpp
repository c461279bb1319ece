/*
 * Checks how settings travel between the game, the platform's display choice and the settings file
 * on disk. load_settings comes first and ties a game to its file; after that keep_settings writes
 * changes made in the game, and follow_display_choice takes over changes made on the platform. The
 * cases compare the file's text afterwards, including lines that the player wrote and that must
 * survive.
 */
#include "app/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/app_records.h"
#include "game/game.h"
#include "game/save_game.h"
#include "save/settings_file.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& file) {
  const auto bytes = test::read_bytes(file);
  return std::string(bytes.begin(), bytes.end());
}

TEST(SettingsStore, AMissingFolderIsMadeWhenASettingChanges) {
  test::TempDir dir;
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  // Neither config nor petrica exists yet, so the write has to create two levels of folders.
  const fs::path file = dir.path() / "config" / "petrica" / "settings.ini";
  load_settings(*game, file, dir.path() / "display.txt");
  EXPECT_FALSE(fs::exists(file)) << "nothing changed yet";
  game->settings.music_volume = 4;
  // Loading alone creates nothing; the first changed setting does.
  keep_settings(*game);
  EXPECT_NE(text_of(file).find("music_volume = 4\n"), std::string::npos);
}

TEST(SettingsStore, TheOldDisplayFileMovesInOnce) {
  test::TempDir dir;
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  std::ofstream(dir.path() / "display.txt") << "window 800 600\nscaling fill\n";
  const fs::path file = dir.path() / "settings.ini";
  load_settings(*game, file, dir.path() / "display.txt");
  EXPECT_EQ(p.display_choice(), (DisplayChoice{800, 600, Scaling::fill}));
  // The file is read without a call to keep_settings, so load_settings itself has to write the
  // values it took over.
  const std::string moved = text_of(file);
  EXPECT_NE(moved.find("window_size = 800x600\n"), std::string::npos);
  EXPECT_NE(moved.find("scaling = fill\n"), std::string::npos);

  // From now on the old file is not read again.
  std::ofstream(dir.path() / "display.txt") << "window 1024 768\nscaling sharp\n";
  // A new game stands for the next run. The settings file now exists, so its 800 wins over the
  // 1024 just written to display.txt.
  auto again = std::make_unique<Game>(p, CommandLine{});
  load_settings(*again, file, dir.path() / "display.txt");
  EXPECT_EQ(again->settings.window_w, 800);
  EXPECT_EQ(again->settings.scaling, Scaling::fill);
}

TEST(SettingsStore, AScalingChosenOnThePlatformIsKeptAtOnce) {
  test::TempDir dir;
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  const fs::path file = dir.path() / "settings.ini";
  std::ofstream(file) << "# mine\nscaling = fill\n";
  load_settings(*game, file, {});
  // The platform's choice still equals the loaded one, and the file must keep its exact bytes,
  // without the other settings being added.
  follow_display_choice(*game, false);
  EXPECT_EQ(text_of(file), "# mine\nscaling = fill\n") << "nothing changed, nothing written";
  p.set_display_choice({640, 480, Scaling::sharp});
  follow_display_choice(*game, false);
  EXPECT_EQ(game->settings.scaling, Scaling::sharp);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text. The scaling line is changed in place under the player's comment, and more lines
  // may follow it.
  EXPECT_EQ(text_of(file).rfind("# mine\nscaling = sharp\n", 0), 0u) << text_of(file);
}

// Two games on one settings file, each started before the other wrote:
// each writes what it changed into the file as it is now, so neither loses
// the other's setting, nor the player's own lines.
TEST(SettingsStore, TwoGamesOnOneFileKeepEachOthersChanges) {
  test::TempDir dir;
  const fs::path file = dir.path() / "settings.ini";
  std::ofstream(file) << "# mine\nkey_jump = Space\n";
  test::FakePlatform p;
  auto first = std::make_unique<Game>(p, CommandLine{});
  auto second = std::make_unique<Game>(p, CommandLine{});
  load_settings(*first, file, {});
  // Both games now hold the same old values. When the second one saves, its music volume is out of
  // date, so it may write only what it changed itself or the first game's 3 would be lost.
  load_settings(*second, file, {});
  first->settings.music_volume = 3;
  keep_settings(*first);
  second->settings.language = Language::en;
  second->settings.keys.keys[static_cast<int>(Action::fire)] = {"C", ""};
  keep_settings(*second);
  // The other direction: the first game has never seen the language or the fire key that the
  // second one wrote, and its second save must leave both in the file.
  first->settings.effects_volume = 5;
  keep_settings(*first);
  const std::string text = text_of(file);
  EXPECT_EQ(text.rfind("# mine\nkey_jump = Space\n", 0), 0u) << text;
  // The fire key was set with an empty second binding, and the line then holds just the one key.
  for (const char* line : {"music_volume = 3\n", "effects_volume = 5\n", "language = en\n", "key_fire = C\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
}

// A settings file that is there but cannot be read is never written over,
// whatever changes in the run.
TEST(SettingsStore, AFileThatCannotBeReadIsNeverWrittenOver) {
  test::TempDir dir;
  const fs::path file = dir.path() / "settings.ini";
  // One valid line of 17 bytes and then the full limit, so the file is 17 bytes too long. The
  // valid start shows that the length alone is enough for refusal.
  const std::string huge = "key_jump = Space\n" + std::string(kMaxSettingsBytes, '#');
  std::ofstream(file) << huge;
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  testing::internal::CaptureStderr();
  load_settings(*game, file, {});
  game->settings.music_volume = 2;
  keep_settings(*game);
  follow_display_choice(*game, true);
  // The capture spans the load and both later calls, so the exact match also proves that the
  // warning comes once and that the skipped writes are silent.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "petrica: ignoring the settings " + file.string() + ": is longer than 65536 bytes; it is kept as it is\n");
  EXPECT_EQ(text_of(file), huge);
}

}  // namespace
}  // namespace petrica
