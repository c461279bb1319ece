#include "render/texts.h"

#include <gtest/gtest.h>

#include <set>

#include "frontend/menu.h"
#include "frontend/settings_screen.h"
#include "platform/scan_codes.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

bool plain_english(std::string_view s) {
  for (const unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

TEST(Texts, EveryTextHasOneIdAndAPlainEnglishWordingThatFits) {
  std::set<std::string> ids, japanese;
  for (const TextEntry& t : text_table()) {
    EXPECT_TRUE(ids.insert(t.id).second) << "the id " << t.id << " twice";
    EXPECT_TRUE(japanese.insert(t.ja).second) << t.id << ": its Japanese wording is another id's";
    EXPECT_FALSE(std::string_view(t.en).empty()) << t.id;
    EXPECT_TRUE(plain_english(t.en)) << t.id << ": " << t.en;
    // The widest place a text goes is the screen less its margins, 600 px of
    // a 24-point font, about 14 px a letter and 8 px a space.
    size_t width = 0;
    for (const char c : std::string_view(t.en)) width += c == ' ' ? 8 : 14;
    EXPECT_LE(width, 600u) << t.id << ": " << t.en;
  }
}

TEST(Texts, TheJapaneseStaysAsItIsByDefault) {
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  EXPECT_EQ(localized(*game, "ゲームスタート"), "ゲームスタート");
  game->settings.language = Language::en;
  EXPECT_EQ(localized(*game, "ゲームスタート"), "Start Game");
  EXPECT_EQ(localized(*game, "1-1"), "1-1") << "a text without a wording of its own is drawn as it is";
}

// Every page of the title menus and the settings screen, drawn in English,
// writes no Japanese.
TEST(Texts, TheMenusAndTheSettingsScreenAreWhollyEnglish) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game_ptr;
  for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
  g.assets.fonts = {1, 2, 3, 4, 5, 6, 7, 8};
  g.settings.language = Language::en;
  auto frame = [&](std::set<int> keys = {}) {
    p.held_keys = std::move(keys);
    p.clear_screen();
    update_and_draw_title_menus(g);
    for (const auto& c : p.frame) {
      if (c.kind == test::CallKind::text) {
        EXPECT_TRUE(plain_english(c.text)) << c.text;
      }
    }
  };
  frame();
  struct Page {
    int page, items;
  };
  for (const Page page : {Page{kPageTitle, 4}, Page{kPageDifficulty, 4}, Page{kPageContinue, 3},
                          Page{kPageEraseConfirm, 2}, Page{kPageOptions, 5}}) {
    for (int cursor = 0; cursor < page.items; ++cursor) {
      g.menu.menu_page = page.page;
      g.menu.menu_cursor = cursor;
      frame();
    }
  }
  g.menu.menu_page = kPageTitle;
  frame({kSettingsKey});
  frame();
  ASSERT_EQ(g.settings_screen.open, 1);
  for (int page = 0; page < 3; ++page) {
    g.settings_screen.controls_page = page;
    frame();
  }
}

}  // namespace
}  // namespace petrica
