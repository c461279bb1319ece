/*
 * Drives the stage selection pages through simulated key frames, then checks the menu state they
 * leave and the text they draw. The fixture builds a game on a fake platform at difficulty 1 with
 * a chosen reached stage, against which a stage counts as cleared, current or locked. Keys go in
 * through frame() or press(); the page and cursor are read back from the game, the rows and
 * coloured lines from the platform's record of the frame. Stages count from 1 and the cursor from
 * 0, so stage 7 is cursor 6.
 */
#include "frontend/stage_select.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "frontend/menu.h"
#include "platform/scan_codes.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

constexpr Color kCyan{0, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kPink{255, 112, 192};

struct Select {
  // Members are built in declaration order: the game takes the platform and g refers to the game,
  // so p and game must stay above g.
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  explicit Select(int reached) {
    for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
    g.assets.fonts = {1, 2, 3, 4, 5, 6, 7, 8};
    g.difficulty = 1;
    g.progress.reached_stage[1] = reached;
    g.menu.menu_page = kPageStageSelect;
    g.menu.menu_cursor = reached - 1;
  }
  void frame(std::set<int> keys = {}) {
    p.held_keys = std::move(keys);
    p.clear_screen();
    run_stage_select_pages(g);
  }
  // The second, keyless frame releases the key so that the next press of it is a new one; each
  // call therefore costs two frames.
  void press(int key) {
    frame({key});
    frame();
  }
  // The list rows drawn this frame, top to bottom, and which was highlighted.
  std::pair<std::vector<std::string>, int> rows() const {
    std::vector<std::string> out;
    int highlighted = -1;
    for (const auto& c : p.frame) {
      // Titles carry a hyphen, as in 1-5. The find test comes before text[0], so an empty text is
      // never indexed.
      if (c.y >= 200 && c.y <= 360 && c.text.find('-') != std::string::npos && c.text[0] != '>') {
        // Taken before the push, the size is the index this row is about to get.
        if (c.color == kCyan) highlighted = static_cast<int>(out.size());
        out.push_back(c.text);
      }
    }
    return {out, highlighted};
  }
  bool drew(const std::string& text, Color color) const {
    for (const auto& c : p.frame) {
      if (c.text == text && c.color == color) return true;
    }
    return false;
  }
};

TEST(StageSelect, OpensOnTheReachedStageInTheMiddleRow) {
  Select s(7);
  s.frame();
  auto [rows, highlighted] = s.rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "1-5(ボス) 巨大モグラとの戦い");
  EXPECT_EQ(rows[2], "2-2 時間で消えるブロック");
  EXPECT_EQ(rows[4], "2-4 動く床に注意しよう！！");
  EXPECT_EQ(highlighted, 2);
}

TEST(StageSelect, RowsAtTheEndsOfTheList) {
  struct Case {
    int cursor;
    const char* first;
    int highlighted;
  };
  // The five-row window stops at the ends of the list: cursor 18 still starts at index 15, stage
  // 4-1, so the highlight is row 18 - 15 = 3.
  for (const Case& k : {Case{0, "1-1 出発の始まり", 0}, Case{1, "1-1 出発の始まり", 1}, Case{18, "4-1 マグマに気をつけろ！！", 3},
                        Case{19, "4-1 マグマに気をつけろ！！", 4}}) {
    Select s(21);
    s.g.menu.menu_cursor = k.cursor;
    s.frame();
    auto [rows, highlighted] = s.rows();
    EXPECT_EQ(rows[0], k.first) << k.cursor;
    EXPECT_EQ(highlighted, k.highlighted) << k.cursor;
  }
}

TEST(StageSelect, ALockedStageShowsItsMessageFor91Frames) {
  Select s(7);
  s.press(key::kDown);  // 2-3, after the reached stage
  s.frame({key::kEnter});
  EXPECT_EQ(s.g.menu.menu_page, kPageStageLocked);
  int shown = 0;
  s.frame();
  while (s.g.menu.menu_page == kPageStageLocked && shown < 200) {
    shown += s.drew("このステージはまだ選べません。", kRed) ? 1 : 0;
    // Up is held for one frame only, as the count moves on to 11 in the next pass; it takes the
    // cursor from 7 to 6 without closing the message.
    s.frame(shown == 10 ? std::set<int>{key::kUp} : std::set<int>{});
  }
  EXPECT_EQ(shown + 1, 91);  // the frame of the confirm itself counts too
  EXPECT_EQ(s.g.menu.menu_cursor, 6);  // the cursor moved meanwhile
}

TEST(StageSelect, AClearedStageAsksBeforeAReplay) {
  Select s(7);
  for (int i = 0; i < 3; ++i) s.press(key::kUp);  // 1-4
  s.press(key::kEnter);
  EXPECT_EQ(s.g.menu.menu_page, kPageReplayConfirm);
  s.press(key::kDown);
  s.press(key::kEnter);  // いいえ
  EXPECT_EQ(s.g.menu.menu_page, kPageStageSelect);
  // Refusing puts the cursor back on the reached stage, not on stage 4, so the three steps up are
  // needed again below.
  EXPECT_EQ(s.g.menu.menu_cursor, 6);
  for (int i = 0; i < 3; ++i) s.press(key::kUp);
  s.press(key::kEnter);
  s.press(key::kEnter);  // はい
  EXPECT_EQ(s.g.menu.menu_page, kPageLeave);
  EXPECT_EQ(s.g.progress.play_stage[1], 4);
  EXPECT_EQ(s.g.flow.replay_mode, 1);
}

TEST(StageSelect, TheReachedStageIsPlayedForReal) {
  Select s(7);
  // Starts at the opposite value, so the 0 expected below must have been written by the confirm.
  s.g.flow.replay_mode = 1;
  s.press(key::kEnter);
  EXPECT_EQ(s.g.menu.menu_page, kPageLeave);
  EXPECT_EQ(s.g.progress.play_stage[1], 7);
  EXPECT_EQ(s.g.flow.replay_mode, 0);
}

TEST(StageSelect, AllStagesClearedShowsThePinkLineAndEveryStageIsAReplay) {
  Select s(21);
  s.frame();
  EXPECT_TRUE(s.drew("全ステージクリア済み", kPink));
  // Reached stage 21 is one past the twenty listed, so the fixture's cursor of 20 has been pulled
  // back to the last row.
  EXPECT_EQ(s.g.menu.menu_cursor, 19);
  s.press(key::kEnter);
  EXPECT_EQ(s.g.menu.menu_page, kPageReplayConfirm);
}

TEST(StageSelect, TabGoesBackFromTheListAndTheReplayQuestion) {
  for (bool from_question : {false, true}) {
    Select s(7);
    if (from_question) {
      s.press(key::kUp);
      s.press(key::kEnter);
      ASSERT_EQ(s.g.menu.menu_page, kPageReplayConfirm);
    }
    s.press(key::kTab);
    EXPECT_EQ(s.g.menu.menu_page, kPageContinue);
    EXPECT_EQ(s.g.menu.menu_cursor, 0);
  }
}

TEST(StageSelect, EachRowIsMarkedClearedCurrentOrLockedWithItsRecord) {
  Select s(7);
  // 2520 frames at 60 a second make 42 seconds, and the 3 becomes the star count in the text
  // expected below.
  add_clear(s.g.records, 1, 5, 2520, 3, 1);  // 42 seconds
  add_clear(s.g.records, 0, 6, 600, 9, 0);   // another difficulty's: not shown
  s.frame();
  // Rows 5..9 at y 200..360: stages 5 and 6 cleared, 7 the current, 8 and 9 locked.
  std::vector<std::pair<int, std::string>> marks;
  std::vector<std::pair<int, std::string>> records;
  for (const auto& c : s.p.frame) {
    if (c.text == "クリア" || c.text == "挑戦中" || c.text == "ロック") marks.emplace_back(static_cast<int>(c.y), c.text);
    if (c.text.starts_with("★")) records.emplace_back(static_cast<int>(c.y), c.text);
  }
  const std::vector<std::pair<int, std::string>> want_marks = {
      {200, "クリア"}, {240, "クリア"}, {280, "挑戦中"}, {320, "ロック"}, {360, "ロック"}};
  EXPECT_EQ(marks, want_marks);
  const std::vector<std::pair<int, std::string>> want_records = {{200, "★3 0:42.00"}};
  EXPECT_EQ(records, want_records);
}

}  // namespace
}  // namespace petrica
