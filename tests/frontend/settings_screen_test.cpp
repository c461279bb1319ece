/*
 * Runs the settings screen through the title menus that host it, on a fake platform, and checks
 * that each change reaches both the game's settings and the platform. Title feeds held keys one
 * frame at a time, while tests set mouse, pad and newly pressed keys or buttons on the platform
 * before a frame. Binding a control takes two steps: Enter on its row starts waiting, then the
 * next pressed key or button is taken, refused or, for Back, cancels.
 */
#include "frontend/settings_screen.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "frontend/menu.h"
#include "game/game.h"
#include "platform/scan_codes.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

// The title menu with the settings screen over it, one frame at a time.
struct Title {
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  Title() {
    // Nonzero, distinct handles stand in for loaded sounds and fonts.
    for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
    g.assets.fonts = {1, 2, 3, 4, 5, 6, 7, 8};
    frame();  // nothing counts until it was let go once
  }
  void frame(std::set<int> keys = {}) {
    p.held_keys = std::move(keys);
    p.clear_screen();
    update_and_draw_title_menus(g);
  }
  void press(int key) {
    frame({key});
    frame();
  }
  bool drew(const std::string& text) const {
    for (const auto& c : p.frame) {
      if (c.text == text) return true;
    }
    return false;
  }
};

TEST(SettingsScreen, F1OpensItOverTheTitleAndTakesTheInput) {
  Title t;
  t.press(kSettingsKey);
  ASSERT_EQ(t.g.settings_screen.open, 1);
  EXPECT_TRUE(t.drew("設定"));
  EXPECT_FALSE(t.drew("ゲームスタート")) << "the menu under it is not run";
  t.press(key::kDown);
  EXPECT_EQ(t.g.menu.menu_cursor, 0) << "the title menu's cursor stays";
  EXPECT_EQ(t.g.settings_screen.cursor, 1);
  // Row 1 is the music volume; the two presses bring it to 8.
  t.press(key::kLeft);
  t.press(key::kLeft);
  EXPECT_EQ(t.g.settings.music_volume, 8);
  EXPECT_EQ(t.p.music_level, 8) << "applied at once";
  t.press(kSettingsKey);
  EXPECT_EQ(t.g.settings_screen.open, 0);
  t.frame();
  EXPECT_TRUE(t.drew("ゲームスタート"));
}

TEST(SettingsScreen, TheControllersBackButtonOpensItAndEscClosesItWithoutEndingTheGame) {
  Title t;
  t.p.joypads = 1;
  t.p.pad = pad::button(kSettingsButton);
  t.frame();
  t.p.pad = 0;
  t.frame();
  ASSERT_EQ(t.g.settings_screen.open, 1);
  // escape_quits() is called directly, with no frames between, so it has to tell a new press from
  // a held one by itself. The call with no key held shows it the release; only then may Esc end
  // the game.
  t.p.held_keys = {key::kEscape};
  EXPECT_FALSE(escape_quits(t.g));
  EXPECT_EQ(t.g.settings_screen.open, 0);
  EXPECT_FALSE(escape_quits(t.g)) << "the same press, still held";
  t.p.held_keys.clear();
  EXPECT_FALSE(escape_quits(t.g));
  t.p.held_keys = {key::kEscape};
  EXPECT_TRUE(escape_quits(t.g)) << "a new press ends the game as always";
}

TEST(SettingsScreen, KeysAreBoundByPressingDuplicatesAreRefusedAndDefaultsComeBack) {
  Title t;
  t.press(kSettingsKey);
  for (int i = 0; i < 3; ++i) t.press(key::kDown);
  t.press(key::kEnter);  // the keyboard controls
  for (int i = 0; i < 4; ++i) t.press(key::kDown);
  t.press(key::kEnter);  // jump, its first key
  // X already belongs to fire, so it is refused and jump keeps Z. The refusal also ends the
  // waiting, which is why Enter is pressed again before Space.
  t.p.pressed_keys = {"X"};
  t.frame();
  t.frame();  // the note shows from the next frame on
  EXPECT_TRUE(t.drew("Xキーはもう「ファイア」に使われています"));
  EXPECT_EQ(t.g.settings.keys.of(Action::jump)[0], "Z");
  t.press(key::kEnter);
  t.p.pressed_keys = {"Space"};
  t.frame();
  EXPECT_EQ(t.g.settings.keys.of(Action::jump)[0], "Space");
  EXPECT_EQ(t.p.bindings.of(Action::jump)[0], "Space") << "the platform has it at once";
  // Five rows below jump's row 4, so the cursor lands on row 9.
  for (int i = 0; i < 5; ++i) t.press(key::kDown);  // "初期設定に戻す"
  t.press(key::kEnter);
  EXPECT_EQ(t.g.settings.keys, default_key_bindings());
  EXPECT_EQ(t.p.bindings, default_key_bindings());
}

TEST(SettingsScreen, ControllerButtonsAreBoundByPressingDuplicatesAreRefusedAndDefaultsComeBack) {
  Title t;
  t.press(kSettingsKey);
  for (int i = 0; i < 4; ++i) t.press(key::kDown);
  t.press(key::kEnter);  // the controller's buttons
  ASSERT_TRUE(t.drew("ボタン1"));
  t.press(key::kEnter);  // jump and confirm
  EXPECT_TRUE(t.drew("?"));
  t.p.pressed_buttons = {2};
  t.frame();
  t.frame();
  EXPECT_TRUE(t.drew("ボタン2はもう「ファイア・もどる」に使われています"));
  // The refused button must leave the whole set at its defaults, not just jump.
  EXPECT_EQ(t.g.settings.pad, PadBindings{});
  t.press(key::kEnter);
  t.p.pressed_buttons = {kSettingsPadButton};
  t.frame();
  t.frame();
  EXPECT_TRUE(t.drew("やめました")) << "Back stops the binding and is never bound";
  EXPECT_EQ(t.g.settings_screen.open, 1);
  EXPECT_EQ(t.g.settings.pad, PadBindings{});
  t.press(key::kEnter);
  // Only button 3 gets a name, so the messages for button 2 above use its number.
  t.p.button_names = {{3, "X"}};
  t.p.pressed_buttons = {3};
  t.frame();
  t.frame();
  EXPECT_EQ(t.g.settings.pad.of(PadAction::jump), 3);
  EXPECT_EQ(t.p.pad_bindings.of(PadAction::jump), 3) << "the platform has it at once";
  EXPECT_TRUE(t.drew("「ジャンプ・決定」は X になりました")) << "named as the controller labels it";
  EXPECT_TRUE(t.drew("ボタン3 (X)"));
  // Binding left the cursor on row 0, jump, so four steps reach the reset row.
  for (int i = 0; i < 4; ++i) t.press(key::kDown);  // "初期設定に戻す"
  t.press(key::kEnter);
  EXPECT_EQ(t.g.settings.pad, PadBindings{});
  EXPECT_EQ(t.p.pad_bindings, PadBindings{});
}

TEST(SettingsScreen, AClickChoosesTheRowUnderTheMouse) {
  Title t;
  t.press(kSettingsKey);
  t.p.mouse_x = 100;
  // Rows start at y 90 and are 38 high: y is 328, and (328 - 90) / 38 gives row 6, ten pixels
  // below its top edge.
  t.p.mouse_y = 90 + 38 * 6 + 10;  // "ウィンドウが隠れたら一時停止"
  t.p.clicked = true;
  t.frame();
  EXPECT_EQ(t.g.settings_screen.cursor, 6);
  // One click both moves the cursor and switches the row, with no Enter needed.
  EXPECT_FALSE(t.g.settings.pause_on_focus_loss);
}

}  // namespace
}  // namespace petrica
