/*
 * Runs read_save and write_save against a real save.dat in a temporary folder and checks three
 * things: the state of the Game, the GameExit thrown, and the bytes left on disk. Most tests start
 * from one known image, kFirstSave, change or cut bytes at fixed offsets, write it out and read it
 * back through a new Fixture. The rule running through them is that a save which is refused,
 * unreadable or only half replaced stays as it was. The last tests cover moving a damaged save to
 * a free name and the time stamp used in that name.
 */
#include "game/save_game.h"
#include "app/app_records.h"
#include "save/save_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/small_files.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

using test::read_bytes;
using test::write_bytes;

// The tests patch this by offset. Bytes 0 to 7 are the magic, 8 and 9 the version with its low
// byte first (0x0103), 10 to 12 the stages reached, 13 to 15 the hit points, 16 to 18 the stars
// and 19 to 22 the options, 23 bytes in all. A change of layout has to be carried into every
// offset used below.
const std::vector<uint8_t> kFirstSave = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 0x03, 0x01, 1, 1,
                                         1,   6,   6,   6,   0,   0,   0,   1,   1,    0,    1};

// The order of the members matters. The folder comes first, so it exists before the Game is built
// and outlives it, and the platform must be there before the Game that is constructed with it.
struct Fixture {
  test::TempDir dir;
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
};

// Returns the text of the GameExit that read_save throws. If nothing is thrown the result is
// empty, which matches none of the expected messages, so a read that wrongly succeeds fails the
// caller's check.
std::string fatal_message(Game& g) {
  try {
    read_save(g);
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitFatal);
    return e.what();
  }
  return "";
}

// The game's own line, then the save's name and the reason, then what to do:
// a damaged save can be moved aside, a save that cannot be read or written
// needs its folder checked.
std::string save_error(const std::string& reason) {
  return std::string("セーブデータの読み書きに失敗しました。\nsave.dat: ") + reason +
         "\nこのファイルを別の場所へ移すと、新しいセーブで始められます。";
}
std::string save_io_error(const std::string& reason) {
  return std::string("セーブデータの読み書きに失敗しました。\nsave.dat: ") + reason +
         "\nセーブのフォルダーに書き込めるか、ディスクに空きがあるかを確かめてください。";
}

TEST(SaveFile, FirstStartWritesTheDefaultsAndReadsThemBack) {
  Fixture f;
  // Set before the first read, because the expected file and the last check both count on a 1
  // here.
  f.g.options.high_quality = 1;
  read_save(f.g);
  EXPECT_EQ(read_bytes("save.dat"), kFirstSave);
  EXPECT_EQ(f.g.progress.reached_stage, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(f.g.progress.hp, (std::array<int, 3>{6, 6, 6}));
  EXPECT_EQ(f.g.options.music_on, 1);
  EXPECT_EQ(f.g.options.se_on, 1);
  EXPECT_EQ(f.g.options.show_fps, 0);
  EXPECT_EQ(f.g.options.high_quality, 1);
}

TEST(SaveFile, AcceptsVersions0100To0103AndRefusesOthersLeavingTheFile) {
  struct Case {
    uint8_t lo, hi;
    bool accepted;
  };
  // The low byte comes first, so these are 0x0100, 0x0103, 0x0104, 0x00FF and 0x0200: both ends of
  // the accepted range, its two neighbours, and a higher version whose low byte alone would look
  // fine.
  for (const Case& k : {Case{0x00, 0x01, true}, Case{0x03, 0x01, true}, Case{0x04, 0x01, false},
                        Case{0xFF, 0x00, false}, Case{0x00, 0x02, false}}) {
    Fixture f;
    auto bytes = kFirstSave;
    bytes[8] = k.lo;
    bytes[9] = k.hi;
    write_bytes("save.dat", bytes);
    if (k.accepted) {
      EXPECT_NO_THROW(read_save(f.g));
    } else {
      // Searching backwards from position 0 can match at the start only, so this tests the
      // beginning of the message and leaves the version number after it open.
      EXPECT_EQ(fatal_message(f.g).rfind(std::string("セーブデータの読み書きに失敗しました。\nsave.dat: is of version "), 0), 0u) << fatal_message(f.g);
    }
    // This holds for accepted saves too: reading an older version does not rewrite the file.
    EXPECT_EQ(read_bytes("save.dat"), bytes);
  }
}

TEST(SaveFile, RefusesABadMagicOrAStageOutsideTheTable) {
  struct Case {
    int offset;
    uint8_t value;
    const char* reason;
  };
  // Offsets 3 and 7 are in the magic and 10 to 12 are the three stages. 0 and 22 are the nearest
  // values outside the range, and 200 must be reported as 200, which shows that stages are read as
  // unsigned bytes, unlike hit points.
  for (const Case& k : {Case{3, 'F', "is not a save of this game"}, Case{7, '1', "is not a save of this game"},
                        Case{10, 0, "holds stage 0 as reached, outside 1 to 21"},
                        Case{11, 22, "holds stage 22 as reached, outside 1 to 21"},
                        Case{12, 200, "holds stage 200 as reached, outside 1 to 21"}}) {
    Fixture f;
    auto bytes = kFirstSave;
    bytes[k.offset] = k.value;
    write_bytes("save.dat", bytes);
    EXPECT_EQ(fatal_message(f.g), save_error(k.reason)) << k.offset;
    EXPECT_EQ(read_bytes("save.dat"), bytes);
  }
}

TEST(SaveFile, AShortFileKeepsTheFieldsItLacks) {
  Fixture f;
  // Ten bytes are the magic and the version and nothing else, so every value set below has to
  // survive the read.
  write_bytes("save.dat", std::vector<uint8_t>(kFirstSave.begin(), kFirstSave.begin() + 10));
  f.g.options.high_quality = 1;
  f.g.progress.reached_stage = {7, 1, 21};
  read_save(f.g);
  EXPECT_EQ(f.g.options.high_quality, 1);
  EXPECT_EQ(f.g.progress.reached_stage, (std::array<int, 3>{7, 1, 21}));
  // Fourteen bytes reach as far as the first hit points. The third stage therefore changes from 21
  // to the file's 1.
  auto partial = std::vector<uint8_t>(kFirstSave.begin(), kFirstSave.begin() + 14);
  partial[13] = 0xFF;  // hit points are signed
  write_bytes("save.dat", partial);
  read_save(f.g);
  EXPECT_EQ(f.g.progress.hp[0], -1);
  EXPECT_EQ(f.g.progress.reached_stage[2], 1);
}

// At start-up nothing has been read yet: a header-only save must not leave
// the stage reached at 0, which the stage select would look up as stage -1.
TEST(SaveFile, AShortFileAtStartUpStillGivesAStageInsideTheTable) {
  // These sizes hold none, one and two of the three stages. The ones left out are still 0 from the
  // line below and have to be brought into range by the read itself.
  for (size_t size : {10u, 11u, 12u}) {
    Fixture f;
    write_bytes("save.dat", std::vector<uint8_t>(kFirstSave.begin(), kFirstSave.begin() + size));
    f.g.progress.reached_stage = {0, 0, 0};
    read_save(f.g);
    for (int reached : f.g.progress.reached_stage) {
      EXPECT_GE(reached, 1) << size << " bytes";
      EXPECT_LE(reached, 21) << size << " bytes";
    }
  }
}

TEST(SaveFile, ASaveThatCannotBeReadIsAnErrorAndIsNeverReplaced) {
  {
    Fixture f;
    std::filesystem::create_symlink("save.dat", "save.dat");  // a link to itself cannot be opened
    EXPECT_EQ(fatal_message(f.g), save_io_error(std::strerror(ELOOP)));
    // This asks about the link itself without following it, so it proves that the read did not put
    // a new file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink("save.dat"));
  }
  if (::geteuid() != 0) {  // permissions do not hold back root
    Fixture f;
    write_bytes("save.dat", kFirstSave);
    std::filesystem::permissions("save.dat", std::filesystem::perms::none);
    EXPECT_EQ(fatal_message(f.g), save_io_error(std::strerror(EACCES)));
    // The test needs its own right to read back before it can compare the bytes.
    std::filesystem::permissions("save.dat", std::filesystem::perms::owner_read);
    EXPECT_EQ(read_bytes("save.dat"), kFirstSave);
  }
}

TEST(SaveFile, ALinkPlantedAsTheNewFileIsNeverWrittenThrough) {
  Fixture f;
  read_save(f.g);
  const std::vector<uint8_t> victim = {'k', 'e', 'e', 'p'};
  write_bytes("victim.png", victim);
  // The link sits at the name under which the new save is first written. Opening that name without
  // care would follow it and overwrite victim.png.
  std::filesystem::create_symlink("victim.png", small_file_temp_name(kSaveFileName));
  f.g.progress.reached_stage[1] = 5;
  write_save(f.g);
  EXPECT_EQ(read_bytes("victim.png"), victim);
  EXPECT_FALSE(std::filesystem::is_symlink("save.dat"));
  EXPECT_EQ(read_bytes("save.dat"), save_bytes(f.g));
  // symlink_status looks at the name itself. A plain exists would follow the link and answer for
  // its target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(small_file_temp_name(kSaveFileName))));
}

TEST(SaveFile, WritesTheCurrentVersionWhateverWasRead) {
  Fixture f;
  auto bytes = kFirstSave;
  // Makes the file version 0x0100, so the 0x03 found after writing must come from the writer and
  // not from the bytes that were read.
  bytes[8] = 0x00;
  write_bytes("save.dat", bytes);
  read_save(f.g);
  f.g.progress.reached_stage[1] = 4;
  f.g.progress.stars[2] = 99;
  write_save(f.g);
  const auto out = read_bytes("save.dat");
  // This stops the test if the size is wrong, because the lines below index into the bytes.
  ASSERT_EQ(out.size(), 23u);
  EXPECT_EQ(out[8], 0x03);
  EXPECT_EQ(out[11], 4);
  EXPECT_EQ(out[18], 99);
}

TEST(SaveFile, AFailedWriteLeavesThePreviousFileWhole) {
  Fixture f;
  read_save(f.g);
  // A directory in the way of the new file stands for a write that cannot finish.
  std::filesystem::create_directory(small_file_temp_name(kSaveFileName));
  // An empty directory could be cleared away by a simple remove. With something inside it that
  // fails, and the name stays blocked.
  std::filesystem::create_directory(small_file_temp_name(kSaveFileName) + "/x");
  f.g.progress.reached_stage[0] = 9;
  try {
    write_save(f.g);
    // Control gets here when write_save returns normally, which would mean the failure went
    // unnoticed.
    FAIL() << "the failed write must be reported";
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitFatal);
  }
  EXPECT_EQ(read_bytes("save.dat"), kFirstSave);
}

TEST(SaveFile, ASaveThatCanBeNeitherReadNorWrittenEndsTheGame) {
  Fixture f;
  std::filesystem::create_directory("save.dat");  // in the way of both reading and replacing
  // The reason is the program's own wording and not a system error text, unlike in the tests with
  // ELOOP and EACCES.
  EXPECT_EQ(fatal_message(f.g), save_io_error("is a folder"));
  EXPECT_THROW(write_save(f.g), GameExit);
  EXPECT_TRUE(std::filesystem::is_directory("save.dat"));
}

// A damaged save kept aside is renamed, never copied over another file:
// a name already taken gets the next number.
TEST(SaveFile, KeepingADamagedSaveAsideNeverReplacesAFile) {
  test::TempDir dir;
  const std::vector<uint8_t> damaged = {'x', 'y'};
  const std::vector<uint8_t> earlier = {'o', 'l', 'd'};
  write_bytes("save.dat", damaged);
  // Takes the very name the stamp would give, so the damaged save has to go to the one ending in
  // -2.
  write_bytes("save.dat.bad-20261217-101500", earlier);
  std::string why;
  const auto aside = keep_save_aside("save.dat", "20261217-101500", &why);
  ASSERT_TRUE(aside) << why;
  EXPECT_EQ(*aside, "save.dat.bad-20261217-101500-2");
  EXPECT_EQ(read_bytes(*aside), damaged);
  EXPECT_EQ(read_bytes("save.dat.bad-20261217-101500"), earlier);
  EXPECT_FALSE(std::filesystem::exists("save.dat"));
  // Nothing to keep aside: it says why, and nothing appears.
  EXPECT_FALSE(keep_save_aside("save.dat", "20261217-101501", &why));
  EXPECT_EQ(why, std::strerror(ENOENT));
  EXPECT_FALSE(std::filesystem::exists("save.dat.bad-20261217-101501"));
}

TEST(SaveFile, TheStampIsTheLocalDateAndTime) {
  const std::string stamp = save_aside_stamp();
  // Eight digits of date, a dash and six digits of time make 15 characters. The value is not
  // compared with the clock, so the test cannot fail when a second passes in between.
  ASSERT_EQ(stamp.size(), 15u) << stamp;
  EXPECT_EQ(stamp[8], '-');
  EXPECT_TRUE(stamp.starts_with("20")) << stamp;
}

}  // namespace
}  // namespace petrica
