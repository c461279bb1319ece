/*
 * Runs the start-up sequence against a fake platform and checks what it drew, which modes it
 * settled and how it ended. Key presses become an InputScript through presses(), the platform
 * feeds them to run_startup(), and screens_shown() reads the question screens back out of the
 * recorded frames. The script and the platform's failure switches have to be set before
 * run_startup(), which returns once the questions are settled and otherwise throws GameExit with a
 * status. Start-up frames have negative numbers, so a script has -kFirstStartupFrame frames in
 * which to answer before frame 0.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/input_script.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

// Yes means keyboard and No means controller, so a script picks the controller by moving down once
// before it confirms.
const std::string kAskControl =
    "操作方法を選択してください。\nはいボタンはキーボード\nいいえボタンはゲームコントローラー";
// Shown when the controller was chosen but none is found. It is a note to confirm, not a question,
// so it costs a script one extra ENTER, and the mode falls back to keyboard.
const std::string kNoController =
    "ゲームコントローラーを認識できませんでした。\nゲームコントローラーが接続されているか確認してください。\n"
    "操作方法はキーボードになります。";
const std::string kAskFullscreen = "フルスクリーンモードにしますか？";
const std::string kFullscreenFailed = "フルスクリーンモードの切り替えに失敗しました。";

// Screens are drawn line by line, so a whole multi-line text never matches one draw call; its
// first line stands for the screen. Without a newline, find gives npos and substr returns the
// whole string.
std::string first_line(const std::string& s) { return s.substr(0, s.find('\n')); }

// A script for the question screens: each word is pressed for one frame and
// let go for one, from the first start-up frame on.
InputScript presses(const std::vector<std::string>& words) {
  // The opening line holds no key, so nothing is down for the first two frames and the first word
  // counts as a new press. With F as the first frame, {"ENTER", "DOWN"} becomes F, F+2 ENTER, F+3,
  // F+4 DOWN, F+5. The empty line after each word is the release; without it, two ENTERs in a row
  // would read as one long hold.
  std::string text = std::to_string(kFirstStartupFrame) + "\n";
  int f = kFirstStartupFrame + 2;
  for (const std::string& w : words) {
    text += std::to_string(f) + " " + w + "\n" + std::to_string(f + 1) + "\n";
    f += 2;
  }
  std::string error;
  auto script = InputScript::parse(text, &error);
  EXPECT_TRUE(script) << error;
  return *script;
}

// The first lines of the question screens in the order they were shown.
std::vector<std::string> screens_shown(const test::FakePlatform& p) {
  // Matches against the Japanese texts only, so a run in English would give an empty list.
  std::vector<std::string> out;
  for (const auto& frame : p.presented_frames) {
    for (const test::DrawCall& c : frame) {
      if (c.kind != test::CallKind::text) continue;
      for (const std::string* t : {&kAskControl, &kNoController, &kAskFullscreen, &kFullscreenFailed}) {
        // A screen stays up for many frames, so a text equal to the last one found is skipped.
        // Only neighbours are compared: a screen that came back after a different one would be
        // listed again.
        if (c.text == first_line(*t) && (out.empty() || out.back() != c.text)) out.push_back(c.text);
      }
    }
  }
  return out;
}

struct StartCase {
  const char* name;
  std::vector<std::string> presses;
  // What the fake answers to a switch to full screen: 0 lets it succeed, -1 makes it fail.
  int fullscreen_result;
  InputMode mode;
  // Held as whole texts; the test cuts them to their first lines before comparing.
  std::vector<std::string> screens;
  bool fullscreen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartupTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartupTest, AsksInTheWindowInOrderAndSettlesTheModes) {
  const StartCase& k = GetParam();
  test::FakePlatform p;
  const InputScript script = presses(k.presses);
  p.set_input_script(&script);
  p.fullscreen_result = k.fullscreen_result;
  p.close_after_messages = 200;  // a case that misses an answer ends instead of waiting
  auto game_ptr = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game_ptr;
  run_startup(g);
  EXPECT_EQ(g.input_mode, k.mode);
  std::vector<std::string> want;
  for (const std::string& s : k.screens) want.push_back(first_line(s));
  EXPECT_EQ(screens_shown(p), want);
  EXPECT_TRUE(p.boxes.empty());  // no system message box any more
  EXPECT_TRUE(p.visible);
  EXPECT_EQ(p.fullscreen, k.fullscreen);
  // These two hold whatever was answered, since no start-up question asks about quality or
  // difficulty.
  EXPECT_EQ(g.options.high_quality, 1);
  EXPECT_EQ(g.difficulty, 0);
}

// ENTER alone takes Yes and DOWN then ENTER takes No. In controller_missing_falls_back, DOWN,
// ENTER picks the controller, the next ENTER dismisses the note, and DOWN, ENTER declines full
// screen. controller_present sets up the platform no differently: only the PAD words in its script
// make a controller count as found. fullscreen_fails needs a third ENTER to dismiss the failure
// note, and the window stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupTest,
    ::testing::Values(
        StartCase{"keyboard_windowed", {"ENTER", "DOWN", "ENTER"}, 0, InputMode::keyboard,
                  {kAskControl, kAskFullscreen}, false},
        StartCase{"z_confirms_too", {"Z", "DOWN", "Z"}, 0, InputMode::keyboard, {kAskControl, kAskFullscreen},
                  false},
        StartCase{"controller_present", {"PAD_DOWN", "PAD_1", "PAD_DOWN", "PAD_1"}, 0, InputMode::controller,
                  {kAskControl, kAskFullscreen}, false},
        StartCase{"controller_missing_falls_back", {"DOWN", "ENTER", "ENTER", "DOWN", "ENTER"}, 0,
                  InputMode::keyboard, {kAskControl, kNoController, kAskFullscreen}, false},
        StartCase{"cursor_stops_at_the_ends", {"UP", "DOWN", "DOWN", "ENTER", "UP", "ENTER", "DOWN", "ENTER"}, 0,
                  InputMode::keyboard, {kAskControl, kNoController, kAskFullscreen}, false},
        StartCase{"fullscreen", {"ENTER", "ENTER"}, 0, InputMode::keyboard, {kAskControl, kAskFullscreen}, true},
        StartCase{"fullscreen_fails", {"ENTER", "ENTER", "ENTER"}, -1, InputMode::keyboard,
                  {kAskControl, kAskFullscreen, kFullscreenFailed}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, TheQuestionIsDrawnWithTheCursorOnYes) {
  test::FakePlatform p;
  const InputScript script = presses({"ENTER", "ENTER"});
  p.set_input_script(&script);
  auto game_ptr = std::make_unique<Game>(p, CommandLine{});
  run_startup(*game_ptr);
  ASSERT_FALSE(p.presented_frames.empty());
  // The first press comes two frames after the start, so this frame still shows the cursor where
  // it began.
  const auto& first = p.presented_frames.front();
  // Compares the whole text, so "はい" does not match the longer line that begins with the same
  // word. A text that was not drawn is reported as a failure, and the default colour is returned
  // only so that the lambda has a value.
  auto colour_of = [&](const std::string& text) {
    for (const test::DrawCall& c : first) {
      if (c.kind == test::CallKind::text && c.text == text) return c.color;
    }
    ADD_FAILURE() << text << " not drawn";
    return Color{};
  };
  EXPECT_EQ(colour_of("操作方法を選択してください。"), (Color{255, 255, 255}));
  EXPECT_EQ(colour_of("いいえボタンはゲームコントローラー"), (Color{255, 255, 255}));
  EXPECT_EQ(colour_of("はい"), (Color{0, 255, 255}));
  EXPECT_EQ(colour_of("いいえ"), (Color{255, 255, 255}));
  // Written with the game's anti-aliased 24-point font.
  for (const test::DrawCall& c : first) EXPECT_EQ(c.handle, game_ptr->assets.fonts.font_24_aa);
}

// In English every question and note reads in English, in the English
// face; only the cursor marker keeps the face its spacing is made for.
TEST(Startup, InEnglishTheQuestionsAreEnglishInTheEnglishFace) {
  test::FakePlatform p;
  // One run through all four screens: DOWN, ENTER picks the controller, ENTER dismisses the note
  // that none was found, ENTER asks for full screen, and the last ENTER dismisses the note that
  // the switch failed.
  const InputScript script = presses({"DOWN", "ENTER", "ENTER", "ENTER", "ENTER"});
  p.set_input_script(&script);
  p.fullscreen_result = -1;
  p.joypads = 0;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game_ptr;
  g.settings.language = Language::en;
  run_startup(g);
  std::set<std::string> lines;
  for (const auto& frame : p.presented_frames) {
    for (const test::DrawCall& c : frame) {
      if (c.kind != test::CallKind::text) continue;
      // The bytes are read as unsigned because plain char may be signed; a byte of Japanese UTF-8
      // would then be negative and pass the test for being below 0x80.
      for (const unsigned char ch : c.text) EXPECT_LT(ch, 0x80) << c.text;
      const bool marker = c.text.front() == '>';
      EXPECT_EQ(c.handle, marker ? g.assets.fonts.font_24_aa : g.assets.fonts.en_24_aa) << c.text;
      lines.insert(c.text);
    }
  }
  for (const char* want : {"How would you like to play?", "No: with a game controller", "No game controller was found.",
                           "Play in full screen?", "Could not switch to full screen.", "Yes", "No", "OK"}) {
    EXPECT_TRUE(lines.contains(want)) << want;
  }
}

TEST(Startup, AConfirmHeldFromBeforeTheWindowOpenedAnswersNothing) {
  test::FakePlatform p;
  std::string error;
  // ENTER is down from the first frame and no later line releases it, so there is never a change
  // from up to down for a question to take as an answer.
  const auto script = InputScript::parse(std::to_string(kFirstStartupFrame) + " ENTER\n", &error);
  ASSERT_TRUE(script);
  p.set_input_script(&*script);
  p.close_after_messages = 30;
  auto game_ptr = std::make_unique<Game>(p, CommandLine{});
  try {
    run_startup(*game_ptr);
    FAIL() << "answered by a held key";
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitNormal);  // the window was closed while asking
  }
  EXPECT_EQ(p.presents, 30);
}

TEST(Startup, AHeadlessScriptThatNeverAnswersEndsTheGame) {
  test::FakePlatform p;
  // DOWN moves the cursor but confirms nothing, so the first question stays open until the
  // start-up frames run out.
  const InputScript script = presses({"DOWN"});
  p.set_input_script(&script);
  CommandLine cl;
  cl.headless = true;
  auto game_ptr = std::make_unique<Game>(p, std::move(cl));
  try {
    run_startup(*game_ptr);
    FAIL();
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitFatal);
  }
  // Frames kFirstStartupFrame to -1 were presented; the run ended on reaching frame 0.
  EXPECT_EQ(p.presents, -kFirstStartupFrame);
}

// A window changes nothing for a script that misses a question: the script
// stands for the keyboard, so it ends as a headless run does; and the frames
// spent waiting at a question count toward --frames.
TEST(Startup, AWindowedRunThatNeverAnswersEndsAsAHeadlessOneDoes) {
  struct Case {
    const char* name;
    bool scripted;
    std::optional<long> frames;
    int presents;
  };
  // Whichever limit comes first ends the run. With 5000 frames allowed the script's own limit is
  // still reached first, while 120 falls inside the questions and wins. Without a script only
  // --frames applies, hence 50.
  for (const Case& k : {Case{"a script in a window", true, std::nullopt, -kFirstStartupFrame},
                        Case{"a script in a window and --frames past the questions", true, 5000, -kFirstStartupFrame},
                        Case{"--frames in a window, no script", false, 50, 50},
                        Case{"a script and --frames inside the questions", true, 120, 120}}) {
    test::FakePlatform p;
    const InputScript script = presses({"DOWN"});
    CommandLine cl;
    if (k.scripted) {
      p.set_input_script(&script);
      cl.input_file = "in.txt";
    }
    cl.frames = k.frames;
    p.close_after_messages = 100000;  // a safety net: the run must end long before
    auto game_ptr = std::make_unique<Game>(p, std::move(cl));
    try {
      run_startup(*game_ptr);
      ADD_FAILURE() << k.name << ": answered";
    } catch (const GameExit& e) {
      EXPECT_EQ(e.status(), kExitFatal) << k.name;
      // The same message is expected even in the case that has no script.
      EXPECT_NE(std::string(e.what()).find("入力スクリプトが起動時の質問に答えませんでした。"), std::string::npos)
          << k.name << ": " << e.what();
    }
    EXPECT_EQ(p.presents, k.presents) << k.name;
  }
}

TEST(Startup, EscDuringAQuestionEndsTheGameNormally) {
  test::FakePlatform p;
  const InputScript script = presses({"ESC"});
  p.set_input_script(&script);
  auto game_ptr = std::make_unique<Game>(p, CommandLine{});
  try {
    run_startup(*game_ptr);
    FAIL();
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitNormal);
  }
}

TEST(Startup, CommandLineAnswersBothQuestionsButTheJoypadWarningStays) {
  test::FakePlatform p;
  // The single ENTER is for the note: the command line chose the controller, but none is
  // connected.
  const InputScript script = presses({"ENTER"});
  p.set_input_script(&script);
  CommandLine cl;
  cl.input_mode = 1;
  cl.fullscreen = false;
  auto game_ptr = std::make_unique<Game>(p, CommandLine(cl)); Game& g = *game_ptr;
  run_startup(g);
  EXPECT_EQ(screens_shown(p), std::vector<std::string>{first_line(kNoController)});
  EXPECT_EQ(g.input_mode, InputMode::keyboard);
}

TEST(Startup, CommandLineAnswersShowNoScreenAtAll) {
  test::FakePlatform p;
  p.joypads = 1;
  // With no screen shown, the pad state must still reach g.pad_bits before run_startup() returns.
  p.pad = 0x30;
  CommandLine cl;
  cl.input_mode = 1;
  cl.fullscreen = true;
  auto game_ptr = std::make_unique<Game>(p, CommandLine(cl)); Game& g = *game_ptr;
  run_startup(g);
  EXPECT_EQ(p.presents, 0);
  EXPECT_EQ(g.input_mode, InputMode::controller);
  EXPECT_EQ(g.pad_bits, 0x30);
  EXPECT_TRUE(p.fullscreen);
}

TEST(Startup, RememberedAnswersAreUsedAndFreshOnesKept) {
  struct Case {
    const char* name;
    bool remember;
    // -1 means no answer is stored yet. For the device 0 is the keyboard; for full screen 0 is
    // windowed and 1 is full screen.
    int input_device, fullscreen;     // in the settings before the start
    std::vector<std::string> asked;   // the screens shown
    int kept_device, kept_fullscreen;  // in the settings afterwards
  };
  for (const Case& k : {Case{"ask every time", false, 0, 0, {first_line(kAskControl), first_line(kAskFullscreen)}, 0, 0},
                        Case{"remember both", true, 0, 1, {}, 0, 1},
                        Case{"remember, none yet", true, -1, -1,
                             {first_line(kAskControl), first_line(kAskFullscreen)}, 0, 0}}) {
    test::FakePlatform p;
    const InputScript script = presses({"ENTER", "DOWN", "ENTER"});  // keyboard, then windowed
    p.set_input_script(&script);
    auto game_ptr = std::make_unique<Game>(p, CommandLine{});
    Game& g = *game_ptr;
    g.settings.remember_startup_answers = k.remember;
    g.settings.input_device = k.input_device;
    g.settings.fullscreen = k.fullscreen;
    run_startup(g);
    EXPECT_EQ(screens_shown(p), k.asked) << k.name;
    EXPECT_EQ(g.input_mode, InputMode::keyboard) << k.name;
    // Full screen comes only from the remembered 1; in the other two cases the script's DOWN,
    // ENTER declines it.
    EXPECT_EQ(p.fullscreen, k.fullscreen == 1) << k.name;
    EXPECT_EQ(g.settings.input_device, k.kept_device) << k.name;
    EXPECT_EQ(g.settings.fullscreen, k.kept_fullscreen) << k.name;
  }
}

TEST(Startup, ThePlayersSoundLevelsReachThePlatform) {
  test::FakePlatform p;
  CommandLine cl;
  cl.input_mode = 0;
  cl.fullscreen = false;
  auto game_ptr = std::make_unique<Game>(p, CommandLine(cl));
  // The two levels differ so that swapping music and effects would show.
  game_ptr->settings.music_volume = 3;
  game_ptr->settings.effects_volume = 0;
  run_startup(*game_ptr);
  EXPECT_EQ(p.music_level, 3);
  EXPECT_EQ(p.effects_level, 0);
}

TEST(Startup, CreatesTheEightFontsInOrderThenTheirEnglishTwins) {
  test::FakePlatform p;
  CommandLine cl;
  cl.input_mode = 0;
  cl.fullscreen = false;
  auto game_ptr = std::make_unique<Game>(p, CommandLine(cl)); Game& g = *game_ptr;
  run_startup(g);
  // The order matters because the fake's handles follow it, counting from 0. Plain faces (1) come
  // before anti-aliased ones (35), and the English block repeats the Japanese one eight places
  // later: font_24_aa is entry 6, so its twin is 14.
  const std::vector<std::tuple<std::string, int, int>> want = {
      {"Meiryo", 28, 1},  {"Meiryo", 40, 1},  {"Meiryo", 24, 1},  {"Meiryo", 18, 1},
      {"Meiryo", 28, 35}, {"Meiryo", 40, 35}, {"Meiryo", 24, 35}, {"Meiryo", 18, 35},
      {"DejaVu Sans", 28, 1},  {"DejaVu Sans", 40, 1},  {"DejaVu Sans", 24, 1},  {"DejaVu Sans", 18, 1},
      {"DejaVu Sans", 28, 35}, {"DejaVu Sans", 40, 35}, {"DejaVu Sans", 24, 35}, {"DejaVu Sans", 18, 35}};
  EXPECT_EQ(p.fonts, want);
  EXPECT_EQ(g.assets.fonts.font_28, 0);
  EXPECT_EQ(g.assets.fonts.font_18_aa, 7);
  EXPECT_EQ(english_twin(g.assets.fonts, g.assets.fonts.font_24_aa), 14);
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
    // The text travels in the exception; start-up itself opens no message box and presents no
    // frame.
    EXPECT_STREQ(e.what(), "Direct3Dの初期化に失敗しました。");
  }
  EXPECT_TRUE(p.boxes.empty());
  EXPECT_EQ(p.presents, 0);
}

}  // namespace
}  // namespace petrica
