/*
 * Runs the loading screen on a fake platform that records the requested files and can hold loads
 * back, miss files or close the window. A normal run is judged by the recorded requests, the
 * presented frames and the handles left in the game's assets. A failed load leaves run_loading as
 * a GameExit, whose message is caught and compared.
 */
#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "app/loading_screen.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

const char* kTextureFailed = "テクスチャの読み込みに失敗しました。";
const char* kSoundFailed = "サウンドの読み込みに失敗しました。";

// The order of the fields matters: the game is built on the platform and g refers into the game,
// so p comes first and g last. The font gets a known handle, 4, which the text draw is checked
// against.
struct Fixture {
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  Fixture() { g.assets.fonts.font_28_aa = 4; }
};

// The message's first line: the game's own text (the file, the reason and
// what to do follow).
std::string run_expecting_failure(Fixture& f) {
  // When nothing is thrown the result is empty, which matches neither expected message, so a load
  // that wrongly succeeds fails in the caller's comparison.
  try {
    run_loading(f.g);
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitFatal);
    const std::string message = e.what();
    return message.substr(0, message.find('\n'));
  }
  return "";
}

// Like run_expecting_failure, but keeps the lines after the first and leaves the exit status
// unchecked.
std::string full_failure(Fixture& f) {
  try {
    run_loading(f.g);
  } catch (const GameExit& e) {
    return e.what();
  }
  return "";
}

TEST(Loading, IssuesEveryLoadInTableOrderWithVoiceCounts) {
  Fixture f;
  run_loading(f.g);
  ASSERT_EQ(f.p.loaded_images.size(), static_cast<size_t>(kTextureCount));
  EXPECT_EQ(f.p.loaded_images[0], "Data\\texture\\my_chara.png");
  EXPECT_EQ(f.p.loaded_images[43], "Data\\texture\\bg_08.png");
  EXPECT_EQ(f.p.loaded_images[44], "Data\\texture\\allstageclear.png");
  ASSERT_EQ(f.p.loaded_sounds.size(), 23u);  // 22 files and the hammer's copy
  EXPECT_EQ(f.p.loaded_sounds[0], std::make_pair(std::string("Data\\bgm\\stage1.mp3"), 1));
  EXPECT_EQ(f.p.loaded_sounds[15], std::make_pair(std::string("Data\\sound\\water.mp3"), 1));
  EXPECT_EQ(f.p.loaded_sounds[21], std::make_pair(std::string("Data\\sound\\stageclear.mp3"), 3));
  // Index 22 is the hammer's copy, requested after the 22 files and with 3 voices as well.
  EXPECT_EQ(f.p.loaded_sounds[22].second, 3);
  // A handle of -1 would mean that the entry was not made.
  EXPECT_NE(f.g.assets.hammer_sound_2, -1);
  EXPECT_NE(f.g.assets.boss4_cutout, -1);
}

TEST(Loading, SetsTheSevenMusicTracksToVolume160) {
  Fixture f;
  run_loading(f.g);
  std::vector<int> set;
  for (const auto& c : f.p.sound_calls) {
    if (c.op == test::SoundOp::volume) {
      EXPECT_EQ(c.volume, 160);
      set.push_back(c.handle);
    }
  }
  // Comparing the whole list also proves that each track is set once, in load order, and that no
  // other sound has its volume changed.
  EXPECT_EQ(set, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Loading, BarGrowsWithTheLoadsAndTextIsCentred) {
  Fixture f;
  f.p.load_frames = 4;  // everything finishes on the fourth present
  run_loading(f.g);
  ASSERT_EQ(f.p.presented_frames.size(), 4u);
  const auto& first = f.p.presented_frames[0];
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].text, "読み込み中...");
  EXPECT_EQ(first[0].handle, 4);
  // The fake platform's text is 10 pixels wide per byte, not per character. In UTF-8 this string
  // has 18 bytes, so it is 180 wide and starts at 320 - 90 = 230.
  EXPECT_EQ(first[0].x, 320 - (10 * static_cast<int>(std::string("読み込み中...").size())) / 2);
  EXPECT_EQ(first[0].y, 400);
  EXPECT_EQ(first[1].x2, 0);  // nothing done yet
  EXPECT_EQ(first[1].y, 448);
  EXPECT_EQ(first[1].y2, 480);
  EXPECT_EQ(first[1].color, (Color{0, 255, 192}));
  EXPECT_EQ(f.g.loading.loads_total, kTextureCount + kSoundCount);  // a load per file
}

TEST(Loading, NothingPendingRunsExactlyOneFrame) {
  Fixture f;
  run_loading(f.g);
  EXPECT_EQ(f.p.presents, 1);
  // With no load left over, the bar already spans the full 640 pixels in the single frame.
  EXPECT_EQ(f.p.presented_frames[0][1].x2, 640);
}

TEST(Loading, AMissingTextureIsReportedBeforeAMissingSound) {
  Fixture f;
  // Both kinds are missing at once, so the expected text shows which one is reported first.
  f.p.missing_files = {"Data\\texture\\wind.png", "Data\\sound\\jump.mp3"};
  EXPECT_EQ(run_expecting_failure(f), kTextureFailed);
  Fixture s;
  s.p.missing_files = {"Data\\bgm\\title.mp3"};
  EXPECT_EQ(run_expecting_failure(s), kSoundFailed);
}

// The message names the file, says why, and what to do.
TEST(Loading, AFailedFileIsNamedWithWhatToDo) {
  Fixture f;
  f.p.missing_files = {"Data\\sound\\jump.mp3"};
  const std::string message = full_failure(f);
  // The file is requested with backslashes but named in the message with forward slashes.
  EXPECT_NE(message.find("Data/sound/jump.mp3: "), std::string::npos) << message;
  EXPECT_NE(message.find("\n/"), std::string::npos) << "named from the root: " << message;
  EXPECT_NE(message.find("\nゲームを入れ直すか、ビルドし直してください。"), std::string::npos) << message;
}

TEST(Loading, AFailureIsReportedOnTheFirstFrameWhileOthersStillLoad) {
  Fixture f;
  f.p.load_frames = 0;
  f.p.missing_files = {"Data\\texture\\tile.png"};
  EXPECT_EQ(run_expecting_failure(f), kTextureFailed);
  // The failure is raised before the first present, so the player never sees a loading frame.
  EXPECT_EQ(f.p.presents, 0);
}

TEST(Loading, ClosingTheWindowEndsTheScreenButStillMakesTheDerivedEntries) {
  Fixture f;
  f.p.load_frames = 100;
  f.p.close_after_messages = 3;
  run_loading(f.g);
  EXPECT_LT(f.p.presents, 5);
  // The copy of the hammer's sound is made after the loop, even when the loop was left early.
  EXPECT_NE(f.g.assets.hammer_sound_2, -1);
}

}  // namespace
}  // namespace petrica
