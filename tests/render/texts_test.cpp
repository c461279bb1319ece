/*
 * Checks the table of Japanese and English wordings and the screens that draw from it. The first
 * tests look at the table itself: unique ids, English that fits, and settings rows that name
 * existing ids. The next ones cover the choice of font and the translation of messages line by
 * line. The last ones run the loading screen, the credits, the menus and the settings screen on a
 * fake platform in English and look for Japanese in each text drawn.
 */
#include "render/texts.h"

#include <gtest/gtest.h>

#include <set>

#include "app/app_records.h"
#include "app/credits.h"
#include "app/data_folder.h"
#include "app/loading_screen.h"
#include "frontend/menu.h"
#include "frontend/settings_screen.h"
#include "platform/platform.h"
#include "platform/scan_codes.h"
#include "render/text.h"
#include "save/save_file.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

// Works on bytes: in UTF-8 every byte of a character outside ASCII is 0x80 or more. The loop
// variable has to be unsigned, as a signed char never reaches 0x80. An empty string passes, so
// emptiness needs a check of its own.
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
    // The Japanese wording has to be unique because localized() is given the Japanese text itself,
    // not an id; two entries with one wording could not be told apart.
    EXPECT_TRUE(japanese.insert(t.ja).second) << t.id << ": its Japanese wording is another id's";
    EXPECT_FALSE(std::string_view(t.en).empty()) << t.id;
    EXPECT_TRUE(plain_english(t.en)) << t.id << ": " << t.en;
    // The widest place a text goes is the screen less its margins, 600 px of
    // a 24-point font, about 14 px a letter and 8 px a space. The lines of
    // an error message are broken to fit by the screen that shows them.
    size_t width = 0;
    // "Start Game" counts as 9 * 14 + 8 = 134 px.
    for (const char c : std::string_view(t.en)) width += c == ' ' ? 8 : 14;
    if (!std::string_view(t.id).starts_with("error.")) {
      EXPECT_LE(width, 600u) << t.id << ": " << t.en;
    }
  }
}

TEST(Texts, EveryShownSettingNamesTextsThatExist) {
  std::set<std::string> ids;
  for (const TextEntry& t : text_table()) ids.insert(t.id);
  for (const SettingRow& row : setting_rows()) {
    if (row.kind == SettingRowKind::hidden) continue;
    // Fatal, since the lookup below builds a std::string from the label and that must not be done
    // from a null pointer. Null entries in shown are skipped for the same reason.
    ASSERT_NE(row.label, nullptr);
    EXPECT_TRUE(ids.count(row.label)) << row.label;
    for (const char* shown : row.shown) {
      if (shown) {
        EXPECT_TRUE(ids.count(shown)) << row.label << ": " << shown;
      }
    }
    // In a choice row, words and shown are parallel arrays: slot i is either filled in both or
    // null in both.
    if (row.kind == SettingRowKind::choice) {
      for (int i = 0; i < kMostSettingWords; ++i) {
        EXPECT_EQ(row.words[i] == nullptr, row.shown[i] == nullptr) << row.label << ": a word without its text";
      }
    }
  }
  EXPECT_STREQ(text_wording("settings.scaling"), "拡大");
  // An unknown id comes back as its own wording, so a misspelt one raises no error and would
  // simply appear on the screen. That is why the rows are checked against the table above.
  EXPECT_STREQ(text_wording("no.such.text"), "no.such.text");
}

// The Japanese fonts as the game makes them, and their English twins.
constexpr Fonts kBothFaces{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};

// With kBothFaces an English twin's handle is the Japanese one plus 10, so font 3 becomes 13 and
// font 8 becomes 18.
struct FontCase {
  const char* name;
  Language language;
  const char* shown;
  int font;  // as the caller names it: font_24 (3) or font_18_aa (8)
  int want;
};

// gtest prints a parameter with this, so a failure names the case instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const FontCase& c) { return out << c.name; }

class ShownFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(ShownFont, EnglishIsWrittenInItsOwnFaceAndJapaneseInTheJapanese) {
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  game->assets.fonts = kBothFaces;
  game->settings.language = GetParam().language;
  EXPECT_EQ(shown_font(*game, GetParam().shown, GetParam().font), GetParam().want);
}

// Both the language and the text decide: an English run still keeps the Japanese face for text
// with Japanese or full-width characters. A star symbol is outside ASCII but does not count as
// Japanese, so a test for bytes of 0x80 and up would not do here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownFont,
    ::testing::Values(FontCase{"JapaneseRunsKeepEveryFont", Language::ja, "ver.1.03", 3, 3},
                      FontCase{"AnEnglishTextInItsTwin", Language::en, "Start Game", 3, 13},
                      FontCase{"TheTwinKeepsTheSizeAndStyle", Language::en, "Stage 1-1", 8, 18},
                      FontCase{"AJapaneseTextInAnEnglishRunKeepsItsFace", Language::en, "日本語", 3, 3},
                      FontCase{"FullWidthFormsAreJapanese", Language::en, "ＡＢ", 8, 8},
                      FontCase{"SymbolsAreNotJapanese", Language::en, "★3 0:16.58", 8, 18},
                      FontCase{"AFontWithoutATwinStays", Language::en, "Start Game", 99, 99}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

// The game's messages (the fatal errors and the damaged save) read wholly
// in English line by line; in Japanese they stay exactly as they were.
TEST(Texts, TheGamesMessagesReadInEnglishLineByLine) {
  // Some messages come from the functions that build them and some are spelled out here. If a
  // spelled-out line changes in the game or the table, it has to be changed here too. Paths and
  // system reasons are plain ASCII, so any Japanese left over is a line without a translation.
  const std::string messages[] = {
      missing_data_message({"/opt/petrica/share/petrica", "/usr/share/petrica"}),
      save_error_message("/home/p/.local/share/petrica/save.dat: Permission denied"),
      damaged_save_message("/home/p/.local/share/petrica/save.dat", "is not a save of this game"),
      std::string("テクスチャの読み込みに失敗しました。\n/x/Data/texture/tile.png: No such file\n") + kReinstallHint,
      std::string("サウンドの読み込みに失敗しました。\n/x/Data/sound/jump.mp3: No such file\n") + kReinstallHint,
      std::string("ステージの読み込みに失敗しました。\n/x/Data/map/map111.fmf: is too short\n") + kReinstallHint,
      "セーブデータの読み書きに失敗しました。\n/s/save.dat\nis not a save of this game\n"
      "壊れたファイルを別の名前で残して、\n新しいセーブで始めますか？",
      "入力スクリプトが起動時の質問に答えませんでした。\n--headless: nothing answers the question",
  };
  for (const std::string& m : messages) {
    EXPECT_TRUE(plain_english(localized_lines(Language::en, m))) << localized_lines(Language::en, m);
    EXPECT_EQ(localized_lines(Language::ja, m), m);
  }
  EXPECT_EQ(localized_lines(Language::en, "ステージの読み込みに失敗しました。\n/x/マップ.fmf: gone"),
            "A stage could not be loaded.\n/x/マップ.fmf: gone")
      << "a line that is not the game's own (a file's name) stays as it is";
}

// Drawn in English: the loading screen and the whole staff roll, each text
// in the English face.
TEST(Texts, TheLoadingScreenAndTheCreditsAreWhollyEnglish) {
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  g.assets.fonts = kBothFaces;
  g.settings.language = Language::en;
  run_loading(g);
  run_credits(g);
  std::set<std::string> drawn;
  for (const auto& frame : p.presented_frames) {
    for (const auto& c : frame) {
      if (c.kind != test::CallKind::text) continue;
      EXPECT_TRUE(plain_english(c.text)) << c.text;
      // The English faces are handles 11 to 18, the Japanese ones 1 to 8.
      EXPECT_GT(c.handle, 10) << c.text << ": in the English face";
      drawn.insert(c.text);
    }
  }
  // These also prove that both runs presented frames with text; the loops above would pass on an
  // empty recording.
  EXPECT_TRUE(drawn.contains("Loading..."));
  EXPECT_TRUE(drawn.contains("[ Staff Credits ]"));
  EXPECT_TRUE(drawn.contains("                          by [The Petrica Team]"));
}

TEST(Texts, TheJapaneseStaysAsItIsByDefault) {
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  // Runs before the language is set, so it also pins Japanese as the default.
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
  // Plays one frame with exactly the given keys held. Called without keys it releases them all, so
  // a key counts as newly pressed the next time it is passed.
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
    MenuPage page;
    int items;
  };
  // The number beside each page is how many cursor positions to try, since the text drawn may
  // depend on the selected item. An item added to a page needs its count raised here, or it goes
  // unchecked.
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
  // Fatal, because with the settings screen closed the loop below would only draw the title menu
  // again and pass without testing anything.
  ASSERT_EQ(g.settings_screen.open, 1);
  for (int page = 0; page < 3; ++page) {
    g.settings_screen.controls_page = page;
    frame();
  }
}

}  // namespace
}  // namespace petrica
