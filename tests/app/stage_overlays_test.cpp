/*
 * Steps a stage frame by frame through its overlays: the opening banner, the pause screen, the
 * result picture and the game over prompt. Each case puts the flow state and the held inputs in
 * place, runs one or more frames, and reads the outcome from the flow fields, the sounds played
 * and the draws of the last frame. Presses are noticed as changes between frames, so a key has to
 * be released for a frame before it can count again.
 */
#include "app/stage_overlays.h"

#include <gtest/gtest.h>

#include "app/frame_orders.h"
#include "platform/scan_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using test::Scenario;

// Solid ground in row 12 over the full width of 60, with the player starting in the row directly
// above it, and no goal or boss to end the stage unasked.
FmfMap ground_map() {
  FmfMap m = FmfMap::blank(60, 15);
  test::fill_row(m, 12, 0, 59, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  return m;
}

// A scenario at the start of a stage: the banner runs, play is not live yet.
struct StageStart : Scenario {
  StageStart() : Scenario(ground_map()) {
    g.flow.play_state = PlayState::intro;
    g.overlays = Overlays{};
    // Each font gets a different handle, which lets banner_x tell the banner's text from the other
    // texts.
    g.assets.fonts = {1, 2, 3, 4, 5, 6, 7, 8};
    g.options.high_quality = 1;
  }
  StageExit play() {
    // Without this the draws of earlier frames would pile up, and the searches through p.frame
    // would find old ones.
    p.clear_screen();
    return run_play_frame(g);
  }
  // x of the first text drawn with the 40-point font in the last frame.
  std::optional<float> banner_x() {
    for (const auto& c : p.frame) {
      if (c.kind == test::CallKind::text && c.handle == g.assets.fonts.font_40_aa) return c.x;
    }
    return std::nullopt;
  }
};

TEST(IntroBanner, SlidesInHoldsAndSlidesOutThenPlayGoesLive) {
  StageStart s;
  // The fake platform's text width is 10 per byte. The text has 16 bytes in UTF-8, so it is 160
  // wide and rests at x = 320 - 80 = 240. The offsets are measured from there.
  const int width = 10 * static_cast<int>(std::string("ステージ:1-1").size());
  std::vector<int> offsets;
  while (s.g.flow.play_state == PlayState::intro) {
    s.play();
    auto x = s.banner_x();
    ASSERT_TRUE(x);
    offsets.push_back(static_cast<int>(*x) - (320 - width / 2));
  }
  // In from 640 by 5 a frame makes 128 frames, the last at 640 - 5 * 127 = 5. Then come 91 frames
  // at 0 and 40 frames out by 16 each, the last at -640.
  ASSERT_EQ(offsets.size(), 128u + 91u + 40u);
  EXPECT_EQ(offsets[0], 640);
  EXPECT_EQ(offsets[127], 5);
  EXPECT_EQ(offsets[128], 0);
  EXPECT_EQ(offsets[218], 0);
  EXPECT_EQ(offsets[219], -16);
  EXPECT_EQ(offsets[258], -640);
  // The position is moved on after drawing, so it ends one step of 16 past the last drawn offset.
  EXPECT_EQ(s.g.overlays.intro_x, -656);
  s.play();
  EXPECT_FALSE(s.banner_x());
}

TEST(Pause, TabIsIgnoredDuringTheBannerGameOverAndPipes) {
  struct Case {
    const char* name;
    PlayState play_state;
    GameOverState game_over;
    int pipe_state;
  };
  constexpr auto kIntro = PlayState::intro;
  constexpr auto kLive = PlayState::live;
  constexpr auto kHeld = GameOverState::held;
  constexpr auto kNone = GameOverState::none;
  for (const Case& k : {Case{"banner", kIntro, kNone, 0}, Case{"game over", kLive, kHeld, 0}, Case{"pipe", kLive, kNone, 5}}) {
    StageStart s;
    s.g.flow.play_state = k.play_state;
    s.g.flow.game_over_state = k.game_over;
    s.player().pipe_state = k.pipe_state;
    s.player().pipe_timer = 0;
    // The key is newly pressed in this frame, so the state of the case is what keeps the pause
    // from starting.
    s.p.held_keys = {key::kTab};
    s.play();
    EXPECT_EQ(s.g.flow.paused, 0) << k.name;
  }
}

TEST(Pause, TabTogglesOnAPressAndCancelsDuringTheResultSlide) {
  StageStart s;
  s.g.flow.play_state = PlayState::live;
  s.p.held_keys = {key::kTab};
  s.play();
  EXPECT_EQ(s.g.flow.paused, 1);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::select2)), 1);
  s.play();  // still held: no second toggle
  EXPECT_EQ(s.g.flow.paused, 1);
  s.g.flow.stage_cleared = StageClear::result_sliding;
  s.g.overlays.result_y = -480;
  s.p.held_keys.clear();
  // One frame with the key up, so that the next Tab is a new press and not the one still held.
  s.play();
  s.p.held_keys = {key::kTab};
  s.play();
  EXPECT_EQ(s.g.flow.paused, 0);
  // The count is still the 1 from the first pause.
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::select2)), 1);  // cancelled without a sound
  s.g.flow.stage_cleared = StageClear::result_shown;
  s.g.overlays.result_y = 10;
  s.p.held_keys.clear();
  s.play();
  s.p.held_keys = {key::kTab};
  s.play();
  // Once the result is shown, a new press no longer starts a pause.
  EXPECT_EQ(s.g.flow.paused, 0);
}

TEST(Pause, LosingTheFocusPausesOnceLikeThePauseKeyAndThePlayerUnpauses) {
  StageStart s;
  s.g.flow.play_state = PlayState::live;
  s.play();
  EXPECT_EQ(s.g.flow.paused, 0);
  s.p.focused = false;
  s.play();
  EXPECT_EQ(s.g.flow.paused, 1);
  EXPECT_EQ(s.g.overlays.focus_paused, 1);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::select2)), 1);
  s.p.focused = true;
  s.play();
  // The focus returning does not undo the pause; it takes a press from the player, which also
  // clears focus_paused below.
  EXPECT_EQ(s.g.flow.paused, 1) << "stays paused when the focus comes back";
  s.p.held_keys = {key::kTab};
  s.play();
  EXPECT_EQ(s.g.flow.paused, 0);
  EXPECT_EQ(s.g.overlays.focus_paused, 0);
  // Unpaused while the focus is still elsewhere: no second pause until it came back once.
  s.p.held_keys.clear();
  s.p.focused = false;
  s.play();
  EXPECT_EQ(s.g.flow.paused, 1);
  s.p.held_keys = {key::kTab};
  s.play();
  s.p.held_keys.clear();
  // The focus is still away and no key is held in this frame. A test for the missing focus alone
  // would pause again here, so the pause must depend on the moment of losing it.
  s.play();
  EXPECT_EQ(s.g.flow.paused, 0);
}

TEST(Pause, LosingTheFocusIsPassedOverWhenTheSettingIsOffOrThePauseKeyWouldBe) {
  struct Case {
    const char* name;
    bool setting;
    PlayState play_state;
    GameOverState game_over;
    int pipe_state;
    StageClear cleared;
  };
  constexpr auto kIntro = PlayState::intro;
  constexpr auto kLive = PlayState::live;
  constexpr auto kHeld = GameOverState::held;
  constexpr auto kNone = GameOverState::none;
  constexpr auto kPlaying = StageClear::not_cleared;
  // Each case spoils one condition and leaves the others fit for a pause. The banner, game over
  // and pipe states are the ones that also block Tab; the setting and the cleared stage are added
  // to them.
  for (const Case& k : {Case{"setting off", false, kLive, kNone, 0, kPlaying}, Case{"banner", true, kIntro, kNone, 0, kPlaying},
                        Case{"game over", true, kLive, kHeld, 0, kPlaying}, Case{"pipe", true, kLive, kNone, 5, kPlaying},
                        Case{"cleared", true, kLive, kNone, 0, StageClear::result_shown}}) {
    StageStart s;
    s.g.settings.pause_on_focus_loss = k.setting;
    s.g.flow.play_state = k.play_state;
    s.g.flow.game_over_state = k.game_over;
    s.g.flow.stage_cleared = k.cleared;
    s.g.overlays.result_y = 10;
    s.player().pipe_state = k.pipe_state;
    s.player().pipe_timer = 0;
    s.p.focused = false;
    s.play();
    EXPECT_EQ(s.g.flow.paused, 0) << k.name;
    EXPECT_EQ(s.g.overlays.focus_paused, 0) << k.name;
  }
}

TEST(Pause, TheHintFollowsTheInputModeAndBothDevicesLeave) {
  for (InputMode mode : {InputMode::keyboard, InputMode::controller}) {
    StageStart s;
    s.g.input_mode = mode;
    s.g.flow.play_state = PlayState::live;
    s.g.flow.paused = 1;
    // The exit is asked for in the same frame whose draws are searched, so the hint has to be
    // drawn even in the frame that leaves.
    s.p.held_keys = {key::kT};
    const StageExit exit = s.play();
    bool keyboard_hint = false, button_hint = false;
    for (const auto& c : s.p.frame) {
      keyboard_hint |= c.text == "Tキーでタイトル画面";
      button_hint |= c.text == "ボタン5でタイトル画面";
    }
    EXPECT_EQ(keyboard_hint, mode == InputMode::keyboard);
    EXPECT_EQ(button_hint, mode == InputMode::controller);
    EXPECT_EQ(exit, StageExit::to_title);  // the keyboard works in controller mode too
    StageStart t;
    t.g.input_mode = mode;
    t.g.flow.play_state = PlayState::live;
    t.g.flow.paused = 1;
    t.p.joypads = 1;
    // Button 5 is the one that the controller hint names.
    t.p.pad = pad::button(5);
    EXPECT_EQ(t.play(), StageExit::to_title);  // and the pad in keyboard mode
  }
}

struct PadHintCase {
  const char* name;
  Language language;
  std::array<int, kPadActionCount> buttons;  // jump, fire, pause, title
  std::map<int, std::string> names;          // the controller's own names, when its type is known
  const char* hint;
  const char* controls;                      // the line listing buttons of the player's choosing; "" none
};

// Lets the test framework print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const PadHintCase& c) { return out << c.name; }

class PausePadHint : public ::testing::TestWithParam<PadHintCase> {};

TEST_P(PausePadHint, NamesTheBoundButtonAsThePlayerKnowsIt) {
  const PadHintCase& k = GetParam();
  StageStart s;
  s.g.input_mode = InputMode::controller;
  s.g.settings.language = k.language;
  s.g.settings.pad.buttons = k.buttons;
  s.p.button_names = k.names;
  s.g.flow.play_state = PlayState::live;
  s.g.flow.paused = 1;
  s.play();
  std::set<std::string> drawn;
  for (const auto& c : s.p.frame) drawn.insert(c.text);
  EXPECT_TRUE(drawn.contains(k.hint)) << k.hint;
  // An empty text means that no controls line is expected. Its absence is then checked through the
  // label of the pause button, which is part of that line.
  if (*k.controls) {
    EXPECT_TRUE(drawn.contains(k.controls)) << k.controls;
  } else {
    for (const std::string& t : drawn) EXPECT_EQ(t.find("ポーズ:"), std::string::npos) << t;
  }
}

// Buttons 1, 2, 8, 5 are the game's own and draw no controls line; changing one of them, as in 3,
// 2, 8, 6, brings it up. A button without a known name falls back to its number, so the English
// case mixes A with Button 2 and Button 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, PausePadHint,
    ::testing::Values(
        PadHintCase{"TheGamesOwnButtonByNumber", Language::ja, {1, 2, 8, 5}, {}, "ボタン5でタイトル画面", ""},
        PadHintCase{"ABoundButtonByNumber", Language::ja, {3, 2, 8, 6}, {}, "ボタン6でタイトル画面",
                    "ジャンプ:ボタン3　ファイア:ボタン2　ポーズ:ボタン8"},
        PadHintCase{"ByTheControllersOwnName", Language::ja, {1, 2, 8, 5}, {{5, "LB"}}, "LBでタイトル画面", ""},
        PadHintCase{"InEnglish", Language::en, {1, 2, 8, 6}, {{6, "RB"}, {1, "A"}}, "RB: back to the title",
                    "Jump: A   Fire: Button 2   Pause: Button 8"}),
    [](const ::testing::TestParamInfo<PadHintCase>& info) { return std::string(info.param.name); });

TEST(Result, DropsIn60FramesHolds90AndEndsTheStage) {
  StageStart s;
  s.g.flow.play_state = PlayState::live;
  // The player stands in the goal's column, so the stage is cleared without any input.
  s.player().x = 10 * 32;
  s.g.stage.goal_present = 1;
  s.g.stage.goal_x = 10 * 32;
  s.g.stage.goal_y = 320 - 288 + 64;
  int frames = 0;
  StageExit exit = StageExit::none;
  // The limit of 1000 turns a stage that never ends into a failed check instead of an endless
  // loop.
  while (exit == StageExit::none && frames < 1000) {
    exit = s.play();
    ++frames;
  }
  EXPECT_EQ(exit, StageExit::cleared);
  // 60 frames of the drop, the last of them already the first of the 90 held.
  EXPECT_EQ(frames, 60 + 89);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::stageclear)), 1);
}

TEST(Result, GoalAndBeatenBossInOneFrameClearOnce) {
  StageStart s;
  s.g.flow.play_state = PlayState::live;
  s.g.stage.goal_present = 1;
  s.g.stage.goal_x = static_cast<int>(s.player().x);
  s.g.stage.goal_y = static_cast<int>(s.player().y) - 100;
  // Both bosses are put in the beaten state in the same frame in which the player is at the goal,
  // so several reasons to clear the stage meet.
  s.g.bosses.boss2_state = -1;
  s.g.bosses.boss4_state = -1;
  s.play();
  EXPECT_EQ(s.g.flow.stage_cleared, StageClear::result_sliding);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::stageclear)), 1);
  // One step of 8 from the start at -480. A second clear in the frame would show in this value or
  // in the sound count above.
  EXPECT_EQ(s.g.overlays.result_y, -480 + 8);
}

// The opacities at which gameover.png was drawn while fading in.
std::vector<int> fade_in_opacities(StageStart& s) {
  std::vector<int> out;
  // Stops when the continue prompt comes up, or after 100 frames if it never does. The frame that
  // switches to the prompt is still searched, because the state is tested before the next call to
  // play.
  for (int i = 0; i < 100 && s.g.flow.game_over_state != GameOverState::continue_prompt; ++i) {
    s.play();
    for (const auto& c : s.p.frame) {
      if (c.handle == s.g.assets.tex(Texture::gameover) && c.blend == BlendMode::alpha) out.push_back(c.blend_param);
    }
  }
  return out;
}

TEST(GameOver, ContinueRestoresTheRunAndASecondGameOverFadesFrom61) {
  StageStart s;
  s.g.flow.play_state = PlayState::live;
  s.g.progress.hp[0] = 0;
  s.g.progress.stars[0] = 42;
  s.player().air = 12;
  const auto first = fade_in_opacities(s);
  // The opacity rises by 15 a frame from 0, so 255 is reached after 17 steps, in the 18th frame.
  ASSERT_EQ(first.size(), 18u);
  EXPECT_EQ(first.front(), 0);
  EXPECT_EQ(first.back(), 255);
  s.p.held_keys = {key::kEnter};
  s.play();
  EXPECT_EQ(s.g.flow.game_over_state, GameOverState::none);
  EXPECT_EQ(s.hp(), 6);
  EXPECT_EQ(s.g.progress.stars[0], 0);
  EXPECT_EQ(s.player().air, 256);
  EXPECT_EQ(s.player().invincible, 1);
  EXPECT_EQ(s.player().invincible_timer, 240);
  // The timer is not set back to 0 by continuing, and the next fade starts from the value left
  // here.
  EXPECT_EQ(s.g.overlays.game_over_timer, 61);
  s.p.held_keys.clear();
  // Having no hit points is what brings on the game over, here for the second time.
  s.g.progress.hp[0] = 0;
  const auto second = fade_in_opacities(s);
  // From 61 by 15 a frame, the 13th frame has 61 + 15 * 12 = 241. One more step would be 256, past
  // full opacity, so the fade ends below 255.
  ASSERT_EQ(second.size(), 13u);
  EXPECT_EQ(second.front(), 61);
  EXPECT_EQ(second.back(), 241);
}

TEST(GameOver, ChoosingNoGivesUp) {
  StageStart s;
  s.g.flow.play_state = PlayState::live;
  // Set directly, which skips the fade and starts at the prompt.
  s.g.flow.game_over_state = GameOverState::continue_prompt;
  s.p.held_keys = {key::kRight};
  s.play();
  EXPECT_EQ(s.g.overlays.continue_choice, 1);
  EXPECT_EQ(s.p.played(s.sound_handle(Sound::select1)), 1);
  // Enter replaces the right key in the held set, so it is a new press, and it confirms the choice
  // made in the frame before.
  s.p.held_keys = {key::kEnter};
  EXPECT_EQ(s.play(), StageExit::give_up);
}

}  // namespace
}  // namespace petrica
