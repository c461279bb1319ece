#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/game_exit.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

const std::string kAskControl =
    "操作方法を選択してください。\nはいボタンはキーボード\nいいえボタンはゲームコントローラー";
const std::string kNoController =
    "ゲームコントローラーを認識できませんでした。\nゲームコントローラーが接続されているか確認してください。\n"
    "操作方法はキーボードになります。";
const std::string kAskFullscreen = "フルスクリーンモードにしますか？";
const std::string kFullscreenFailed = "フルスクリーンモードの切り替えに失敗しました。";

struct StartCase {
  const char* name;
  std::vector<int> answers;  // control, full screen
  int joypads;
  int fullscreen_result;
  InputMode mode;
  std::vector<std::string> boxes;
  std::vector<bool> box_window_visible;
  bool fullscreen;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartupTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartupTest, AsksInOrderAndSettlesTheModes) {
  const StartCase& k = GetParam();
  test::FakePlatform p;
  p.box_answers.assign(k.answers.begin(), k.answers.end());
  p.joypads = k.joypads;
  p.pad = 0x30;
  p.fullscreen_result = k.fullscreen_result;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  run_startup(g);
  EXPECT_EQ(g.input_mode, k.mode);
  ASSERT_EQ(p.boxes.size(), k.boxes.size());
  for (size_t i = 0; i < k.boxes.size(); ++i) {
    EXPECT_EQ(p.boxes[i].text, k.boxes[i]) << i;
    EXPECT_EQ(p.boxes[i].window_visible, k.box_window_visible[i]) << i;
  }
  EXPECT_TRUE(p.visible);
  EXPECT_EQ(p.fullscreen, k.fullscreen);
  EXPECT_EQ(g.options.high_quality, 1);
  EXPECT_EQ(g.difficulty, 0);
  if (k.mode == InputMode::controller) EXPECT_EQ(g.pad_bits, 0x30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupTest,
    ::testing::Values(
        StartCase{"keyboard_windowed", {kAnswerYes, kAnswerNo}, 0, 0, InputMode::keyboard,
                  {kAskControl, kAskFullscreen}, {false, false}, false},
        StartCase{"controller_present", {kAnswerNo, kAnswerNo}, 1, 0, InputMode::controller,
                  {kAskControl, kAskFullscreen}, {false, false}, false},
        StartCase{"controller_missing_falls_back", {kAnswerNo, kAnswerNo}, 0, 0, InputMode::keyboard,
                  {kAskControl, kNoController, kAskFullscreen}, {false, false, false}, false},
        StartCase{"fullscreen", {kAnswerYes, kAnswerYes}, 0, 0, InputMode::keyboard,
                  {kAskControl, kAskFullscreen}, {false, false}, true},
        StartCase{"fullscreen_fails_after_window_shown", {kAnswerYes, kAnswerYes}, 0, -1,
                  InputMode::keyboard, {kAskControl, kAskFullscreen, kFullscreenFailed},
                  {false, false, true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, CommandLineAnswersBothQuestionsButTheJoypadWarningStays) {
  test::FakePlatform p;
  CommandLine cl;
  cl.input_mode = 1;
  cl.fullscreen = false;
  auto game_ptr = std::make_unique<Game>(p, CommandLine(cl)); Game& g = *game_ptr;
  run_startup(g);
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].text, kNoController);
  EXPECT_EQ(g.input_mode, InputMode::keyboard);
}

TEST(Startup, CreatesTheEightFontsInOrder) {
  test::FakePlatform p;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  run_startup(g);
  const std::vector<std::tuple<std::string, int, int>> want = {
      {"Meiryo", 28, 1},  {"Meiryo", 40, 1},  {"Meiryo", 24, 1},  {"Meiryo", 18, 1},
      {"Meiryo", 28, 35}, {"Meiryo", 40, 35}, {"Meiryo", 24, 35}, {"Meiryo", 18, 35}};
  EXPECT_EQ(p.fonts, want);
  EXPECT_EQ(g.assets.fonts.font_28, 0);
  EXPECT_EQ(g.assets.fonts.font_18_aa, 7);
}

TEST(Startup, KitFailureIsFatalBeforeAnyQuestion) {
  test::FakePlatform p;
  p.init_fails = true;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{}); Game& g = *game_ptr;
  try {
    run_startup(g);
    FAIL();
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitFatal);
    EXPECT_STREQ(e.what(), "Direct3Dの初期化に失敗しました。");
  }
  EXPECT_TRUE(p.boxes.empty());
}

}  // namespace
}  // namespace petrica
