/*
 * Drives the title menus on a fake platform and checks the cursor, the page, what was drawn and
 * played, and the bytes of save.dat. Each test builds a Menus, which reads the save first, then
 * feeds sets of held keys through frame() into update_and_draw_title_menus(). Sounds and opened
 * documents add up over a test, so expected counts are running totals. Where the confirming frame
 * itself matters, a test calls frame() with the key instead of press(), whose released frame would
 * run the menus once more.
 */
#include "frontend/menu.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "game/save_game.h"
#include "save/save_file.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

// The title menus on a fake platform, one frame per call of press().
struct Menus {
  // Declared first, so it exists before the game is built and goes away after it.
  test::TempDir dir;
  test::FakePlatform p;
  // Built from p, so p has to stay declared above it.
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  Menus() {
    // A different handle for each sound lets sounds() count one of them alone; starting at 100
    // keeps them clear of the font handles 1 to 8.
    for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
    g.assets.fonts = {1, 2, 3, 4, 5, 6, 7, 8};
    // Has to leave a save.dat behind: the toggle test takes the file's bytes straight after
    // construction.
    read_save(g);
    g.flow.title_demo = 1;
  }
  // One frame with these keys held.
  void frame(std::set<int> keys = {}) {
    p.held_keys = std::move(keys);
    p.clear_screen();
    update_and_draw_title_menus(g);
  }
  // A fresh press: one frame held, one released.
  void press(int key) {
    // The released frame is what makes the next press of the same key count, since a held key acts
    // once.
    frame({key});
    frame();
  }
  int sounds(Sound s) const { return p.played(g.assets.snd(s)); }
  bool drew(const std::string& text, Color color) const {
    for (const auto& c : p.frame) {
      if (c.text == text && c.color == color) return true;
    }
    return false;
  }
  bool drew(const std::string& text) const {
    for (const auto& c : p.frame) {
      if (c.text == text) return true;
    }
    return false;
  }
};

// The colour the row under the cursor is expected in.
constexpr Color kCyan{0, 255, 255};

TEST(TitleMenu, TheCursorStopsAtTheEndsButTheSoundPlays) {
  Menus m;
  m.press(key::kUp);
  EXPECT_EQ(m.g.menu.menu_cursor, 0);
  EXPECT_EQ(m.sounds(Sound::select1), 1);
  // Six presses for three possible steps: the cursor stops at 3, yet all six sound, which with the
  // earlier Up makes seven.
  for (int i = 0; i < 6; ++i) m.press(key::kDown);
  EXPECT_EQ(m.g.menu.menu_cursor, 3);
  EXPECT_EQ(m.sounds(Sound::select1), 7);
}

TEST(TitleMenu, AHeldKeyMovesOnceUntilReleased) {
  Menus m;
  // Ten held frames move one step, from 0 to 1; the empty frame after them lets the next press
  // move to 2.
  for (int i = 0; i < 10; ++i) m.frame({key::kDown});
  EXPECT_EQ(m.g.menu.menu_cursor, 1);
  m.frame();
  m.frame({key::kDown});
  EXPECT_EQ(m.g.menu.menu_cursor, 2);
}

TEST(TitleMenu, TheControllerDrivesTheMenusWithItsOwnBitsAndTheKeyboardStillWorks) {
  // The same steps must work in both input modes: the pad moves 0 to 1, the keys go to 2 and back
  // to 1, and button 1 confirms row 1, the manual.
  for (InputMode mode : {InputMode::controller, InputMode::keyboard}) {
    Menus m;
    m.g.input_mode = mode;
    m.p.joypads = 1;
    m.p.pad = pad::kDown;
    m.frame();
    m.p.pad = 0;
    m.frame();
    EXPECT_EQ(m.g.menu.menu_cursor, 1);
    m.press(key::kDown);
    m.press(key::kUp);
    EXPECT_EQ(m.g.menu.menu_cursor, 1);
    m.p.pad = pad::button(1);
    m.frame();
    EXPECT_TRUE(!m.p.opened_documents.empty());
  }
}

TEST(TitleMenu, HowToPlayOpensTheManualAndStaysOnThePage) {
  Menus m;
  m.press(key::kDown);
  m.press(key::kEnter);
  m.press(key::kEnter);
  EXPECT_EQ(m.p.opened_documents, (std::vector<std::string>{"ペトリカ説明書.html", "ペトリカ説明書.html"}));
  EXPECT_EQ(m.g.menu.menu_page, kPageTitle);
  m.g.settings.language = Language::en;
  m.press(key::kEnter);
  EXPECT_EQ(m.p.opened_documents.back(), "PetricaManual.html") << "the page of the player's language";
}

TEST(TitleMenu, QuittingEndsTheProgramNormally) {
  Menus m;
  for (int i = 0; i < 3; ++i) m.press(key::kDown);
  try {
    // GameExit leaves from inside this frame, so FAIL() is reached only if nothing was thrown.
    m.frame({key::kEnter});
    FAIL();
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitNormal);
  }
}

TEST(TitleMenu, StartingOverWithUntouchedDataStartsAtOnce) {
  Menus m;
  m.press(key::kEnter);  // ゲームスタート
  m.press(key::kDown);   // ふつう
  m.press(key::kEnter);
  EXPECT_EQ(m.g.difficulty, 1);
  EXPECT_EQ(m.g.menu.menu_page, kPageContinue);
  m.press(key::kDown);   // はじめから
  m.frame({key::kEnter});
  EXPECT_EQ(m.g.menu.menu_page, kPageLeave);
  EXPECT_EQ(m.g.progress.play_stage[1], 1);
}

TEST(TitleMenu, StartingOverWithProgressAsksAndNoGoesBack) {
  Menus m;
  m.g.progress.reached_stage[0] = 4;
  // Puts the progress in the file too: byte 10 holds the reached stage of difficulty 0, so it
  // reads 4 until the erase sets it back to 1.
  write_save(m.g);
  m.press(key::kEnter);
  m.press(key::kEnter);  // やさしい
  m.press(key::kDown);
  m.press(key::kEnter);  // はじめから
  EXPECT_EQ(m.g.menu.menu_page, kPageEraseConfirm);
  EXPECT_EQ(m.g.menu.menu_cursor, 1);  // opens on いいえ
  EXPECT_TRUE(m.drew("いいえ", kCyan));
  m.press(key::kEnter);
  EXPECT_EQ(m.g.menu.menu_page, kPageContinue);
  EXPECT_EQ(m.g.menu.menu_cursor, 0);
  EXPECT_EQ(test::read_bytes("save.dat")[10], 4);
  // The refusal put the cursor back on row 0, so starting over has to be chosen again before Up
  // can move from いいえ to はい.
  m.press(key::kDown);
  m.press(key::kEnter);
  m.press(key::kUp);
  m.frame({key::kEnter});  // はい: the difficulty's save data is erased
  EXPECT_EQ(m.g.menu.menu_page, kPageLeave);
  EXPECT_EQ(test::read_bytes("save.dat")[10], 1);
}

TEST(Options, TogglesTakeEffectAtOnceAndQualityChangesTheFontNextFrame) {
  Menus m;
  m.press(key::kDown);
  m.press(key::kDown);
  m.press(key::kEnter);  // オプション
  EXPECT_EQ(m.g.menu.menu_page, kPageOptions);
  for (int i = 0; i < 3; ++i) m.press(key::kDown);
  // Handle of the first drawn text that matches; -1 if it was not drawn, which equals none of the
  // font handles 1 to 8.
  auto font_of = [&](const std::string& text) {
    for (const auto& c : m.p.frame) {
      if (c.text == text) return c.handle;
    }
    return -1;
  };
  m.frame();
  const int font_before = font_of("もどる");
  EXPECT_EQ(font_before, m.g.assets.fonts.font_24_aa);
  m.frame({key::kEnter});
  EXPECT_EQ(m.g.options.high_quality, 0);
  EXPECT_EQ(font_of("もどる"), font_before);  // the page was drawn before the toggle
  m.frame();
  EXPECT_EQ(font_of("もどる"), m.g.assets.fonts.font_24);
  EXPECT_TRUE(m.drew("低画質"));
}

// The new setting already holds when the confirm sound is due: switching off adds no select2,
// switching on adds one.
TEST(Options, TurningSoundEffectsOffIsSilentAndOnIsHeard) {
  Menus m;
  m.g.menu.menu_page = kPageOptions;
  m.g.menu.menu_cursor = 1;
  const int before = m.sounds(Sound::select2);
  m.press(key::kEnter);
  EXPECT_EQ(m.g.options.se_on, 0);
  EXPECT_EQ(m.sounds(Sound::select2), before);
  m.press(key::kEnter);
  EXPECT_EQ(m.sounds(Sound::select2), before + 1);
}

TEST(Options, MusicRestartsTheTitleTune) {
  Menus m;
  m.g.menu.menu_page = kPageOptions;
  m.press(key::kEnter);
  EXPECT_EQ(m.g.options.music_on, 0);
  EXPECT_EQ(m.p.sound_calls[m.p.sound_calls.size() - 1].op, test::SoundOp::play);  // the confirm sound
  m.press(key::kEnter);
  EXPECT_EQ(m.p.played(m.g.assets.snd(Sound::title)), 1);
  // From row 0, the music toggle, four steps down reach もどる on row 4; leaving puts the title
  // cursor on row 2, the options entry.
  for (int i = 0; i < 4; ++i) m.press(key::kDown);
  m.press(key::kEnter);  // もどる
  EXPECT_EQ(m.g.menu.menu_page, kPageTitle);
  EXPECT_EQ(m.g.menu.menu_cursor, 2);
}

TEST(Options, EveryToggleIsSavedAtOnceAndSurvivesTheNextRead) {
  // Option bytes at offsets 19..22: music, effects, frame rate, picture quality.
  for (int item = 0; item < 4; ++item) {
    Menus m;
    const std::vector<uint8_t> before = test::read_bytes("save.dat");
    m.g.menu.menu_page = kPageOptions;
    m.g.menu.menu_cursor = item;
    m.press(key::kEnter);
    std::vector<uint8_t> want = before;
    // Flips the one byte between 0 and 1, for example byte 21 for item 2. Comparing the whole file
    // also proves that no other byte moved.
    want[19 + item] ^= 1;
    EXPECT_EQ(test::read_bytes("save.dat"), want) << item;
    read_save(m.g);  // what returning to the title does
    EXPECT_EQ(test::read_bytes("save.dat"), want) << item;
  }
}

TEST(Options, LeavingTheOptionsWritesNothing) {
  Menus m;
  m.g.menu.menu_page = kPageOptions;
  m.g.menu.menu_cursor = 4;
  // With the file gone, a write on the way out would show by creating it again.
  std::remove("save.dat");
  m.press(key::kEnter);  // もどる
  EXPECT_FALSE(std::filesystem::exists("save.dat"));
}

}  // namespace
}  // namespace petrica
