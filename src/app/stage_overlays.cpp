/*
 * Runs and draws what lies over a stage in play, one step per frame. step_stage_overlays counts
 * the run, takes the pause key, then goes through pause screen, intro banner, result picture and
 * game over; each checks game.flow to see whether it applies, and the first that ends the stage
 * returns its StageExit at once. Positions, timers and held-key flags live in game.overlays
 * between frames. step_demo_result moves the same result_y for the title demo without drawing.
 */
#include "app/stage_overlays.h"

#include <cstdio>
#include <string>

#include "app/stage_records.h"
#include "game/gates.h"
#include "frontend/settings_screen.h"
#include "game/clear_coast.h"
#include "game/game.h"
#include "game/sounds.h"
#include "game/player_input.h"
#include "render/text.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kCyan{0, 255, 255};
constexpr int kIntroSlideIn = 5;    // px per frame
constexpr int kIntroSlideOut = 16;  // px per frame
constexpr int kIntroHold = 90;      // frames
constexpr int kResultDrop = 8;      // px per frame
constexpr int kResultHold = 90;     // frames
constexpr int kGameOverFadeStep = 15;
constexpr int kGameOverHold = 60;
constexpr int kContinueHp = 6;
constexpr int kContinueImmunity = 240;
constexpr int kLastStage = 20;
constexpr int kControlsLineY = 328;  // px, the player's keys on the pause screen

void pause_input(Game& game) {
  GameFlow& f = game.flow;
  Overlays& o = game.overlays;
  bool down;
  if (keyboard_mode(game)) {
    down = game.platform.key_down(key::kTab);
  } else {
    game.pad_bits = game.platform.joypad_bits();
    down = (game.pad_bits & pad::button(8)) != 0;
  }
  // Pausing needs a live stage that is not lost, a closed settings screen and a player whose
  // pipe_state is 0.
  const bool can_pause =
      game.settings_screen.open == 0 && play_live(f) && !game_lost(f) && game.player.pipe_state == 0;
  if (down && o.pause_key_held == 0 && can_pause) {
    // Once the stage is cleared the key can no longer pause; during the result slide it can still
    // lift a pause.
    if (!is_cleared(f)) {
      play_se(game, Sound::select2);
      f.paused = f.paused == 0 ? 1 : 0;
    } else if (f.stage_cleared == StageClear::result_sliding) {
      f.paused = 0;
    }
  }
  // Updated even when pausing is not allowed, so a key held since then does not pause the moment
  // it becomes allowed. It must be pressed anew.
  o.pause_key_held = down ? 1 : 0;
  // Another window took the focus: the same as a press of the pause key,
  // once, when the key would be taken; the player unpauses as usual.
  if (game.platform.window_focused()) {
    // Armed again once the focus is back. Until then the flag stays set, so a player who unpauses
    // with the window still unfocused is not paused again on the next frame.
    o.focus_pause_taken = 0;
  } else if (game.settings.pause_on_focus_loss && o.focus_pause_taken == 0 && can_pause &&
             !is_cleared(f) && !is_paused(f)) {
    play_se(game, Sound::select2);
    f.paused = 1;
    o.focus_paused = 1;
    o.focus_pause_taken = 1;
  }
  // Cleared however the pause ended. replayable_inputs looks for the step from 0 to 1, so a flag
  // left at 1 would hide the next focus pause from the recording.
  if (!is_paused(f)) o.focus_paused = 0;
}

void draw_stage_name(Game& game, int y_label, int dx) {
  const std::string label = stage_label_text(game);
  draw_centred(game, label, y_label, hud_font(game, FontSize::s40), kWhite, dx);
  draw_centred(game, game.stage.stage_title, y_label + 48, hud_font(game, FontSize::s24), kWhite, dx);
}

bool pause_screen(Game& game) {
  const GameFlow& f = game.flow;
  if (!is_paused(f) || !play_live(f) || game_lost(f)) return false;
  game.platform.draw_image(0, 0, game.assets.tex(Texture::pause), true);
  draw_stage_name(game, 240, 0);
  const bool keyboard = keyboard_mode(game);
  // The key or button by the name the player knows it by.
  const bool en = game.settings.language == Language::en;
  std::string hint = keyboard ? "Tキーでタイトル画面" : "ボタン5でタイトル画面";
  // The fixed text above names T, so it stands while the title action is on its default key; any
  // other key is named from the bindings.
  if (keyboard && !on_default_keys(game.settings.keys, Action::title)) {
    const std::string& k = game.settings.keys.of(Action::title)[0];
    hint = en ? k + ": back to the title" : k + "キーでタイトル画面";
  } else if (!keyboard) {
    // By its name on the controller in use, else its number ("ボタン5" as ever).
    const std::string button = pad_button_text(game, game.settings.pad.of(PadAction::title));
    hint = en ? button + ": back to the title" : button + "でタイトル画面";
  }
  draw_centred(game, hint, 360, hud_font(game, FontSize::s24), kWhite);
  // Keys of the player's own choosing are listed, so they are never a guess.
  const KeyBindings& keys = game.settings.keys;
  // One changed key among the three is enough to list them all.
  if (keyboard && !(on_default_keys(keys, Action::jump) && on_default_keys(keys, Action::fire) &&
                    on_default_keys(keys, Action::pause))) {
    const std::string line =
        en ? "Jump: " + keys.of(Action::jump)[0] + "   Fire: " + keys.of(Action::fire)[0] + "   Pause: " +
                 keys.of(Action::pause)[0]
           : "ジャンプ:" + keys.of(Action::jump)[0] + "　ファイア:" + keys.of(Action::fire)[0] + "　ポーズ:" +
                 keys.of(Action::pause)[0];
    draw_centred(game, line, kControlsLineY, hud_font(game, FontSize::s18), kWhite);
  }
  const PadBindings& pad = game.settings.pad;
  if (!keyboard && pad != PadBindings{}) {
    const std::string jump = pad_button_text(game, pad.of(PadAction::jump));
    const std::string fire = pad_button_text(game, pad.of(PadAction::fire));
    const std::string pause = pad_button_text(game, pad.of(PadAction::pause));
    const std::string line = en ? "Jump: " + jump + "   Fire: " + fire + "   Pause: " + pause
                                : "ジャンプ:" + jump + "　ファイア:" + fire + "　ポーズ:" + pause;
    draw_centred(game, line, kControlsLineY, hud_font(game, FontSize::s18), kWhite);
  }
  // The settings screen opens over the pause screen and takes the input while it is open.
  if (step_settings_screen(game)) return false;
  if (keyboard) return game.platform.key_down(key::kT);
  game.pad_bits = game.platform.joypad_bits();
  return (game.pad_bits & pad::button(5)) != 0;
}

void intro_banner(Game& game) {
  Overlays& o = game.overlays;
  if (play_live(game.flow)) return;
  draw_stage_name(game, 240, o.intro_x);
  // The hold below begins at exactly 0, so intro_x must start at a positive multiple of 5; from 12
  // it would go 7, 2, -3 and slide past.
  if (o.intro_phase == 0) o.intro_x -= kIntroSlideIn;
  if (o.intro_phase == 2) o.intro_x -= kIntroSlideOut;
  if (o.intro_x == 0) {
    o.intro_hold += 1;
    o.intro_phase = 1;
  } else if (o.intro_phase == 1) {
    o.intro_hold += 1;
  }
  // The banner stays at 0 while intro_hold climbs to 91, then phase 2 begins. It leaves by 16 px a
  // frame, and the 41st step, to -656, is the first below -640 and sets the stage live.
  if (o.intro_hold > kIntroHold) o.intro_phase = 2;
  if (o.intro_x < -640) game.flow.play_state = PlayState::live;
}

bool result_picture(Game& game) {
  GameFlow& f = game.flow;
  Overlays& o = game.overlays;
  if (!is_cleared(f)) return false;
  const bool last = game.progress.play_stage[game.difficulty] >= kLastStage;
  const int picture = game.assets.tex(last ? Texture::allstageclear : Texture::stageclear);
  if (f.stage_cleared == StageClear::result_sliding) {
    // result_y is negative during the slide: the picture comes down from above, 8 px a frame. Once
    // it has landed, the same field counts the frames of the hold.
    game.platform.draw_image(0, static_cast<float>(o.result_y), picture, true);
    draw_clear_line(game, o.result_y);
    o.result_y += kResultDrop;
    coast_after_clear(game);
    if (o.result_y < 0) return false;
    // Takes up any overshoot, so the hold counts from 0 whatever the start was. The landing frame
    // falls through and is already the first frame of the hold.
    o.result_y = 0;
    o.credits_volume = kMusicVolume;
    f.stage_cleared = StageClear::result_shown;
  }
  game.platform.draw_image(0, 0, picture, true);
  draw_clear_line(game, 0);
  o.result_y += 1;
  coast_after_clear(game);
  // The landing frame makes result_y 1, so the 90th frame of the hold reaches 90 and ends the
  // stage.
  return o.result_y >= kResultHold;
}

void draw_continue_prompt(Game& game) {
  const Overlays& o = game.overlays;
  const int f24 = hud_font(game, FontSize::s24);
  draw_centred(game, "コンティニューするかい？", 288, f24, kWhite);
  draw_localized(game, 192, 360, "はい", o.continue_choice == 0 ? kCyan : kWhite, f24);
  draw_localized(game, 384, 360, "いいえ", o.continue_choice == 1 ? kCyan : kWhite, f24);
  // Fixed places over the Japanese words; the English ones are measured instead.
  int mark_x = o.continue_choice == 0 ? 206 : 408;
  if (game.settings.language == Language::en) {
    // Over the middle of the English word, whose width is not the Japanese one's.
    const std::string_view word = localized(game, o.continue_choice == 0 ? "はい" : "いいえ");
    const int word_x = o.continue_choice == 0 ? 192 : 384;
    // Centres the mark on the word: a word 50 px wide at 192 and a mark 20 px wide give 192 + (50
    // - 20) / 2 = 207.
    mark_x = word_x + (shown_width(game, word, f24) - shown_width(game, "▼", f24)) / 2;
  }
  draw_shown(game, mark_x, 328, "▼", kWhite, f24);
  draw_shown(game, mark_x, 392, "▲", kWhite, f24);
}

StageExit game_over(Game& game) {
  GameFlow& f = game.flow;
  Overlays& o = game.overlays;
  if (!game_lost(f)) return StageExit::none;
  if (f.game_over_state == GameOverState::fading_in) {
    // While fading in, the timer is the picture's alpha; later it counts the frames of the hold.
    game.platform.set_blend(BlendMode::alpha, o.game_over_timer);
  } else {
    game.platform.set_blend(BlendMode::none, 0);
  }
  game.platform.draw_image(0, 0, game.assets.tex(Texture::gameover), true);
  if (f.game_over_state == GameOverState::fading_in) {
    o.game_over_timer += kGameOverFadeStep;
    // From 0, steps of 15 reach 255 after 17 frames, which is drawn on the next one before the
    // 18th step makes 270 and ends the fade.
    if (o.game_over_timer > 255) {
      f.game_over_state = GameOverState::held;
      o.game_over_timer = 1;
    }
  }
  // A separate if, not an else: the frame that ends the fade also counts towards the hold, taking
  // the timer from 1 to 2. In the same way the prompt is drawn on the very frame the hold ends.
  if (f.game_over_state == GameOverState::held) {
    o.game_over_timer += 1;
    if (o.game_over_timer > kGameOverHold) f.game_over_state = GameOverState::continue_prompt;
  }
  if (f.game_over_state != GameOverState::continue_prompt) return StageExit::none;
  draw_continue_prompt(game);
  const bool keyboard = keyboard_mode(game);
  if (!keyboard) game.pad_bits = game.platform.joypad_bits();
  // Each direction acts only when it changes the choice, so holding it plays the sound once.
  if (o.continue_choice == 1 && left_held(game)) {
    o.continue_choice = 0;
    play_se(game, Sound::select1);
  }
  if (o.continue_choice == 0 && right_held(game)) {
    o.continue_choice = 1;
    play_se(game, Sound::select1);
  }
  if (!control_held(game, key::kEnter, pad::button(1))) return StageExit::none;
  // Giving up returns before anything of the player is changed.
  if (o.continue_choice == 1) return StageExit::give_up;
  f.game_over_state = GameOverState::none;
  Player& p = game.player;
  p.invincible_timer = kContinueImmunity;
  p.invincible = 1;
  // The stage goes on where it was, with 6 hearts and no stars for this difficulty.
  // count_stage_run adds up losses of hearts and gains of stars, so neither reset alters the run's
  // totals.
  game.progress.hp[game.difficulty] = kContinueHp;
  game.progress.stars[game.difficulty] = 0;
  p.air = kAirFull;
  play_se(game, Sound::select2);
  return StageExit::none;
}

}  // namespace

StageExit step_stage_overlays(Game& game) {
  // Comes first, so on the frame of the clear the totals are final before result_picture draws
  // them.
  count_stage_run(game);
  pause_input(game);
  if (pause_screen(game)) return StageExit::to_title;
  intro_banner(game);
  if (result_picture(game)) return StageExit::cleared;
  return game_over(game);
}

bool step_demo_result(Game& game) {
  GameFlow& f = game.flow;
  Overlays& o = game.overlays;
  // True is returned once, on the landing frame; after that the state is result_shown and this
  // line answers false.
  if (f.stage_cleared != StageClear::result_sliding) return false;
  o.result_y += kResultDrop;
  coast_after_clear(game);
  if (o.result_y < 0) return false;
  o.result_y = 0;
  f.stage_cleared = StageClear::result_shown;
  return true;
}

}  // namespace petrica
