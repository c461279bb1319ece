/*
 * Runs three pages of settings (main, keys, controller) on top of whatever page is under them.
 * Each frame step_settings_screen reads the fresh presses, opens or closes the screen, draws it,
 * then hands the presses to input, so a change made by input shows on the next frame. What lasts
 * between frames is in game.settings_screen: the page, the cursor, the note, the held flags, and
 * the row waiting for a key or button (binding, -1 when none). A changed value is put in
 * game.settings first, then passed to the sound or platform where it matters, then kept with
 * keep_settings.
 */
#include "frontend/settings_screen.h"

#include <algorithm>
#include <string>

#include "game/game.h"
#include "game/save_game.h"
#include "game/sounds.h"
#include "platform/scan_codes.h"
#include "render/text.h"
#include "render/texts.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kCyan{0, 255, 255};
constexpr Color kNoteColour{255, 224, 96};
constexpr Color kDim{0, 0, 0};
constexpr int kDimAlpha = 208;
constexpr int kNoteFrames = 180;
constexpr int kTitleY = 36;
constexpr int kFirstRowY = 90;
constexpr int kRowStep = 38;
constexpr int kKeysFirstRowY = 80;
constexpr int kKeysRowStep = 32;
constexpr int kLabelX = 40;
constexpr int kValueX = 420;
constexpr int kKeyX[kKeysPerAction] = {300, 460};
constexpr int kNoteY = 446;

enum Page { kMainPage = 0, kKeysPage = 1, kPadPage = 2 };

// The first page: the rows of the settings that show (save/settings.h), each
// at its place, then "もどる".
constexpr int count_main_rows() {
  int n = 0;
  for (const SettingRow& r : kSettingRows) n += r.place >= 0 ? 1 : 0;
  return n;
}
// Places count from 0, so the number of shown rows is also the index of the row after them: with 3
// rows at places 0 to 2, the Back row is 3.
constexpr int kBackRow = count_main_rows();
constexpr int kMainRowCount = kBackRow + 1;

// Gives null for a place no row holds, which includes kBackRow; change_main_row relies on that to
// leave the Back row alone.
constexpr const SettingRow* main_row(int place) {
  for (const SettingRow& r : kSettingRows) {
    if (r.place >= 0 && r.place == place) return &r;
  }
  return nullptr;
}

// Gives the first row of that kind, so it suits only a kind that a single row has, such as the two
// page rows. Level or choice would stop at the first match.
constexpr int place_of(SettingRowKind kind) {
  for (const SettingRow& r : kSettingRows) {
    if (r.kind == kind) return r.place;
  }
  return -1;
}

// Checked while compiling. kBackRow is the count of placed rows, so when each place below it is
// held exactly once there is no gap, no double and no place beyond it. That is what lets draw use
// main_row for those places without a null test.
constexpr bool every_place_held_once() {
  for (int place = 0; place < kBackRow; ++place) {
    int n = 0;
    for (const SettingRow& r : kSettingRows) n += r.place == place ? 1 : 0;
    if (n != 1) return false;
  }
  for (const SettingRow& r : kSettingRows) {
    if ((r.place >= 0) != (r.kind != SettingRowKind::hidden)) return false;
  }
  return true;
}
static_assert(every_place_held_once(), "each row of the first page has one place, and only shown rows have one");

constexpr int kKeysRow = place_of(SettingRowKind::keys_page);
constexpr int kPadRow = place_of(SettingRowKind::pad_page);

// The words end at the first null or at the end of the array. The bound is tested before the read,
// so a row that fills all kMostSettingWords needs no null at its end.
int value_count(const SettingRow& r) {
  int n = 0;
  while (n < kMostSettingWords && r.words[n]) ++n;
  return n;
}

// The labels' text ids, in Action order.
constexpr const char* kActionLabels[kActionCount] = {"action.left", "action.right", "action.up",
                                                      "action.down", "action.jump", "action.fire",
                                                      "action.pause", "action.title", "action.confirm"};
const char* action_label(int a) { return text_wording(kActionLabels[a]); }
constexpr int kKeysDefaultsRow = kActionCount;
constexpr int kKeysBackRow = kActionCount + 1;
constexpr int kKeysRowCount = kActionCount + 2;

// The controller's buttons of the actions that have one (the d-pad moves).
constexpr const char* kPadLabels[kPadActionCount] = {"action.jump_confirm", "action.fire_back", "action.pause",
                                                     "action.title"};
const char* pad_label(int a) { return text_wording(kPadLabels[a]); }
constexpr int kPadDefaultsRow = kPadActionCount;
constexpr int kPadBackRow = kPadActionCount + 1;
constexpr int kPadRowCount = kPadActionCount + 2;
constexpr int kPadValueX = 400;

int rows_of(int page) { return page == kMainPage ? kMainRowCount : page == kKeysPage ? kKeysRowCount : kPadRowCount; }
// The main page has its own start and spacing; the other two share theirs. Main row 2 is at 90 +
// 38 * 2 = 166, keys row 2 at 80 + 32 * 2 = 144. Drawing and the mouse both use this, so a click
// meets the row that is seen.
int row_y(int page, int row) {
  return page == kMainPage ? kFirstRowY + kRowStep * row : kKeysFirstRowY + kKeysRowStep * row;
}

struct Presses {
  bool up = false, down = false, left = false, right = false, confirm = false, toggle = false;
};

// True only on the first frame of a press: an input down for three frames gives true, false,
// false. The flag has to be updated on every frame, also when the answer is not used, or a release
// would be missed.
bool fresh(bool now, int& held) {
  const bool pressed = now && held == 0;
  held = now ? 1 : 0;
  return pressed;
}

// Both devices whatever the input mode: the keyboard through the player's
// keys, the controller's d-pad and buttons.
Presses read_presses(Game& game) {
  SettingsScreen& s = game.settings_screen;
  Platform& p = game.platform;
  // With no controller connected the bits stay 0, so only the keyboard half of the toggle can
  // answer.
  const int bits = p.joypad_count() > 0 ? p.joypad_bits() : 0;
  Presses out;
  out.up = fresh(p.key_down(key::kUp), s.up_held);
  out.down = fresh(p.key_down(key::kDown), s.down_held);
  out.left = fresh(p.key_down(key::kLeft), s.left_held);
  out.right = fresh(p.key_down(key::kRight), s.right_held);
  out.confirm = fresh(p.key_down(key::kEnter) || p.key_down(key::kZ), s.confirm_held);
  // The key and the button share one held flag, so pressing one while the other is still down does
  // not toggle again.
  out.toggle = fresh(p.key_down(kSettingsKey) || (bits & pad::button(kSettingsButton)) != 0, s.toggle_held);
  return out;
}

// Replaces the note on show and restarts its time. A prompt that must stay longer sets note_timer
// after this call, not before it.
void say(Game& game, std::string note) {
  game.settings_screen.note = std::move(note);
  game.settings_screen.note_timer = kNoteFrames;
}

// The text in a main row's value column: the number for a level, a word for a choice, and a fixed
// word for the rows that open a page.
std::string main_value(const Settings& s, const SettingRow& r) {
  switch (r.kind) {
    case SettingRowKind::level: return std::to_string(r.get(s));
    // The index is held to the row's words, so a stored value outside them shows the first or the
    // last word instead of reading past the list. With 3 words, a stored 7 shows word 2.
    case SettingRowKind::choice: return text_wording(r.shown[std::clamp(r.get(s), 0, value_count(r) - 1)]);
    case SettingRowKind::keys_page:
    case SettingRowKind::pad_page: return text_wording(r.shown[0]);
    case SettingRowKind::hidden: break;
  }
  return {};
}

void apply_display(Game& game) {
  // Starts from the platform's current choice so that only the scaling changes and its other parts
  // go back as they were.
  DisplayChoice c = game.platform.display_choice();
  c.scaling = game.settings.scaling;
  game.platform.set_display_choice(c);
}

// Tells the game what a row's new value changes, and keeps the settings.
void follow_change(Game& game, const SettingRow& r) {
  switch (r.effect) {
    case SettingEffect::sound_levels: apply_sound_levels(game); break;
    case SettingEffect::display: apply_display(game); break;
    case SettingEffect::none: break;
  }
  // Reached for each effect, including none: a row that nothing else has to hear about is still
  // kept.
  keep_settings(game);
}

// Changes a main row's value by `step` (confirm steps forward). True when something changed.
bool change_main_row(Game& game, int row, int step) {
  const SettingRow* r = main_row(row);
  if (!r) return false;
  Settings& s = game.settings;
  if (r->kind == SettingRowKind::level) {
    // Left and right stop a level at 0 and kFullSoundLevel; going round from full to 0 is done in
    // confirm_row only.
    r->set(s, std::clamp(r->get(s) + step, 0, kFullSoundLevel));
  } else if (r->kind == SettingRowKind::choice) {
    const int n = value_count(*r);
    // Wraps both ways. The second + n is needed because % keeps the sign in C++: with n = 3,
    // stepping back from 0 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2; stepping on from 2 gives 0.
    r->set(s, ((r->get(s) + step) % n + n) % n);
  } else {
    return false;
  }
  follow_change(game, *r);
  return true;
}

void close_screen(Game& game) {
  SettingsScreen& s = game.settings_screen;
  s.open = 0;
  s.binding = -1;
  play_se(game, Sound::select2);
}

// Acts on the row under the cursor, whether Enter, Z or a click chose it. Each branch but the main
// page's Back row falls through to the sound at the end.
void confirm_row(Game& game) {
  SettingsScreen& s = game.settings_screen;
  if (s.controls_page == kMainPage) {
    if (s.cursor == kKeysRow || s.cursor == kPadRow) {
      s.controls_page = s.cursor == kKeysRow ? kKeysPage : kPadPage;
      s.cursor = 0;
      // The slot may be left at 1 from an earlier visit to the keys page, so both the cursor and
      // the slot start over.
      s.binding_slot = 0;
    } else if (s.cursor == kBackRow) {
      close_screen(game);
      // Leaves early because close_screen has already played the same sound.
      return;
    } else if (const SettingRow* r = main_row(s.cursor); r && r->kind == SettingRowKind::level) {
      const int v = r->get(game.settings);
      r->set(game.settings, v == kFullSoundLevel ? 0 : v + 1);  // round and round from a click or a confirm
      follow_change(game, *r);
    } else {
      change_main_row(game, s.cursor, 1);
    }
  } else if (s.controls_page == kKeysPage) {
    if (s.cursor < kActionCount) {
      s.binding = s.cursor;
      game.platform.take_pressed_key();  // the press that chose the row is not the key
      say(game, game.settings.language == Language::en
                    ? "Press a key for " + std::string(localized(game, action_label(s.cursor))) + " (Esc: cancel)"
                    : std::string("「") + action_label(s.cursor) + "」に使うキーを押してください（Escでやめる）");
      // Stretches the 180 frames that say has just set, so the prompt stays until the player
      // answers. Every way out of a binding says something else, which puts the normal time back.
      s.note_timer = 1 << 30;
    } else if (s.cursor == kKeysDefaultsRow) {
      game.settings.keys = default_key_bindings();
      // The platform is given the bindings separately from game.settings, so both have to be set
      // or the old keys would stay in use.
      game.platform.set_key_bindings(game.settings.keys);
      keep_settings(game);
      say(game, "キーを初期設定に戻しました");
    } else {
      s.controls_page = kMainPage;
      // Returns the cursor to the row that opened this page, not to the top.
      s.cursor = kKeysRow;
    }
  } else if (s.cursor < kPadActionCount) {
    s.binding = s.cursor;
    game.platform.take_pressed_button();  // the press that chose the row is not the button
    // take_pad_binding also watches the keyboard for Esc, so a key pressed before the prompt is
    // dropped as well.
    game.platform.take_pressed_key();
    say(game, game.settings.language == Language::en
                  ? "Press a button for " + std::string(localized(game, pad_label(s.cursor))) + " (Back: cancel)"
                  : std::string("「") + pad_label(s.cursor) + "」に使うボタンを押してください（Backでやめる）");
    s.note_timer = 1 << 30;
  } else if (s.cursor == kPadDefaultsRow) {
    game.settings.pad = PadBindings{};
    game.platform.set_pad_bindings(game.settings.pad);
    keep_settings(game);
    say(game, "ボタンを初期設定に戻しました");
  } else {
    s.controls_page = kMainPage;
    s.cursor = kPadRow;
  }
  play_se(game, Sound::select2);
}

// While a controller button is being bound: the next button pressed, or
// Back (or Esc) to stop. Back opens the settings and is never bound.
void take_pad_binding(Game& game) {
  SettingsScreen& s = game.settings_screen;
  // Both devices are read before either is judged, so Esc and a button that come in the same frame
  // are both used up, and Esc wins.
  const bool escape = game.platform.take_pressed_key() == "Escape";
  const int button = game.platform.take_pressed_button();
  if (!escape && button == 0) return;
  const PadAction action = static_cast<PadAction>(s.binding);
  // Cleared before the outcome is known, so each way out ends the wait. After a refused button the
  // player has to choose the row again. The action is copied out first because binding holds it.
  s.binding = -1;
  const bool en = game.settings.language == Language::en;
  if (escape || button == kSettingsPadButton) {
    say(game, "やめました");
    return;
  }
  const std::string name = pad_button_text(game, button);
  // A result here names the action that already has the button. The new binding is then refused:
  // nothing goes to the platform and nothing is kept.
  if (const auto other = bind_button(game.settings.pad, action, button)) {
    const char* other_label = pad_label(static_cast<int>(*other));
    say(game, en ? name + " is already the button for " + std::string(localized(game, other_label))
                 : name + "はもう「" + other_label + "」に使われています");
    play_se(game, Sound::select1);
    return;
  }
  game.platform.set_pad_bindings(game.settings.pad);
  keep_settings(game);
  const char* label = pad_label(static_cast<int>(action));
  say(game, en ? std::string(localized(game, label)) + " is now " + name
               : std::string("「") + label + "」は " + name + " になりました");
  play_se(game, Sound::select2);
}

// While a key is being bound: the next key pressed, or Esc to stop.
void take_binding(Game& game) {
  SettingsScreen& s = game.settings_screen;
  const std::string key = game.platform.take_pressed_key();
  // No key yet: binding stays set, and the same question is asked again on the next frame.
  if (key.empty()) return;
  const Action action = static_cast<Action>(s.binding);
  s.binding = -1;
  if (key == "Escape") {
    say(game, "やめました");
    return;
  }
  // The row gives the action and binding_slot says which of its keys is replaced. The slot was
  // settled before the prompt and cannot move while the wait lasts, since input returns early.
  if (const auto other = bind_key(game.settings.keys, action, s.binding_slot, key)) {
    const char* other_label = action_label(static_cast<int>(*other));
    say(game, game.settings.language == Language::en
                  ? key + " is already the key for " + std::string(localized(game, other_label))
                  : key + "キーはもう「" + other_label + "」に使われています");
    play_se(game, Sound::select1);
    return;
  }
  game.platform.set_key_bindings(game.settings.keys);
  keep_settings(game);
  const char* label = action_label(static_cast<int>(action));
  say(game, game.settings.language == Language::en
                ? std::string(localized(game, label)) + " is now " + key
                : std::string("「") + label + "」は " + key + " キーになりました");
  play_se(game, Sound::select2);
}

// Leaves clicked true only for a click that lands on a row, and moves the cursor there, so
// confirm_row can treat it just like Enter. The click is taken even when it hits nothing.
void read_mouse(Game& game, bool& clicked) {
  SettingsScreen& s = game.settings_screen;
  clicked = game.platform.take_mouse_click();
  int x = 0, y = 0;
  if (!clicked || !game.platform.mouse_at(x, y)) {
    clicked = false;
    return;
  }
  for (int row = 0; row < rows_of(s.controls_page); ++row) {
    const int top = row_y(s.controls_page, row);
    // The lower edge belongs to the next row: main row 0 covers y 90 to 127 and row 1 begins at
    // 128. Only the height is tested, so a click anywhere across the row counts.
    if (y >= top && y < top + (s.controls_page == kMainPage ? kRowStep : kKeysRowStep)) {
      s.cursor = row;
      // From x = 460 on the second key is meant; everything to the left, the label included, means
      // the first.
      if (s.controls_page == kKeysPage && row < kActionCount) s.binding_slot = x >= kKeyX[1] ? 1 : 0;
      return;
    }
  }
  clicked = false;
}

void input(Game& game, const Presses& in) {
  SettingsScreen& s = game.settings_screen;
  // While a key or button is awaited the normal presses are ignored, so pressing an arrow key to
  // bind it does not also move the cursor.
  if (s.binding >= 0) {
    if (s.controls_page == kPadPage) {
      take_pad_binding(game);
    } else {
      take_binding(game);
    }
    return;
  }
  bool clicked = false;
  read_mouse(game, clicked);
  const int rows = rows_of(s.controls_page);
  if (in.up || in.down) {
    // The cursor stops at the first and last rows and does not wrap; up wins if both are pressed.
    s.cursor = std::clamp(s.cursor + (in.up ? -1 : 1), 0, rows - 1);
    play_se(game, Sound::select1);
  }
  if (in.left || in.right) {
    if (s.controls_page == kMainPage) {
      // Rows without a value of their own, which are Back and the two page rows, return false and
      // stay silent.
      if (change_main_row(game, s.cursor, in.left ? -1 : 1)) play_se(game, Sound::select1);
    } else if (s.controls_page == kKeysPage) {
      s.binding_slot = in.left ? 0 : 1;
      play_se(game, Sound::select1);
    }
  }
  // One call for both, so Enter and a click in the same frame act once.
  if (in.confirm || clicked) confirm_row(game);
}

void draw_dim(Game& game) {
  game.platform.set_blend(BlendMode::alpha, kDimAlpha);
  game.platform.draw_box(0, 0, 640, 480, kDim, true);
  // Put back before the text is drawn, or the blend would still be set for everything after the
  // box.
  game.platform.set_blend(BlendMode::none, 0);
}

void draw(Game& game) {
  const SettingsScreen& s = game.settings_screen;
  Platform& p = game.platform;
  const int f24 = hud_font(game, FontSize::s24);
  const int f18 = hud_font(game, FontSize::s18);
  draw_dim(game);
  const char* title = s.controls_page == kMainPage ? "設定"
                      : s.controls_page == kKeysPage ? text_wording(main_row(kKeysRow)->label)
                                                     : text_wording(main_row(kPadRow)->label);
  draw_centred(game, title, kTitleY, hud_font(game, FontSize::s28), kWhite);
  if (s.controls_page == kMainPage) {
    for (int row = 0; row < kMainRowCount; ++row) {
      const Color c = row == s.cursor ? kCyan : kWhite;
      const int y = row_y(kMainPage, row);
      if (row == kBackRow) {
        draw_centred(game, text_wording("menu.back"), y, f24, c);
        continue;
      }
      // Never null here: the loop has passed over kBackRow, and the static_assert promises a row
      // for each place below it.
      const SettingRow& r = *main_row(row);
      draw_localized(game, kLabelX, y, text_wording(r.label), c, f24);
      draw_localized(game, kValueX, y, main_value(game.settings, r), c, f24);
    }
  } else if (s.controls_page == kKeysPage) {
    for (int a = 0; a < kActionCount; ++a) {
      const int y = row_y(kKeysPage, a);
      draw_localized(game, kLabelX + 20, y, action_label(a), a == s.cursor ? kCyan : kWhite, f24);
      for (int k = 0; k < kKeysPerAction; ++k) {
        const bool chosen = a == s.cursor && k == s.binding_slot;
        const std::string& name = game.settings.keys.keys[a][k];
        // Only the slot being bound shows "?"; the action's other key stays readable. An empty
        // slot shows "-".
        const std::string shown = s.binding == a && chosen ? "?" : name.empty() ? "-" : name;
        draw_shown(game, kKeyX[k], y, shown, chosen ? kCyan : kWhite, f24);
      }
    }
    draw_centred(game, "初期設定に戻す", row_y(kKeysPage, kKeysDefaultsRow), f24,
                 s.cursor == kKeysDefaultsRow ? kCyan : kWhite);
    draw_centred(game, "もどる", row_y(kKeysPage, kKeysBackRow), f24, s.cursor == kKeysBackRow ? kCyan : kWhite);
  } else {
    for (int i = 0; i < kPadActionCount; ++i) {
      const int y = row_y(kPadPage, i);
      const int button = game.settings.pad.buttons[i];
      // The number, and the name on the controller in use when it is known: "ボタン1 (A)".
      const std::string name = p.pad_button_name(button);
      // Numbers below 1 stand for no button, as in take_pad_binding, where 0 means nothing was
      // pressed.
      const std::string number = button < 1 ? "-"
                                 : std::string(game.settings.language == Language::en ? "Button " : "ボタン") +
                                       std::to_string(button);
      const std::string shown = s.binding == i ? "?" : number + (name.empty() ? "" : " (" + name + ")");
      draw_localized(game, kLabelX + 20, y, pad_label(i), i == s.cursor ? kCyan : kWhite, f24);
      draw_shown(game, kPadValueX, y, shown, i == s.cursor ? kCyan : kWhite, f24);
    }
    draw_centred(game, "初期設定に戻す", row_y(kPadPage, kPadDefaultsRow), f24,
                 s.cursor == kPadDefaultsRow ? kCyan : kWhite);
    draw_centred(game, "もどる", row_y(kPadPage, kPadBackRow), f24, s.cursor == kPadBackRow ? kCyan : kWhite);
  }
  if (s.note_timer > 0) draw_centred(game, s.note, kNoteY, f18, kNoteColour);
}

}  // namespace

bool step_settings_screen(Game& game) {
  SettingsScreen& s = game.settings_screen;
  const Presses in = read_presses(game);
  // The toggle does nothing during a binding. Back stops a controller binding, and without this
  // test the same press would close the whole screen too.
  if (in.toggle && s.binding < 0) {
    if (s.open == 0) {
      s.open = 1;
      s.controls_page = kMainPage;
      s.cursor = 0;
      // The timer does not run while the screen is closed, so a note cut short by closing would
      // otherwise come back here.
      s.note_timer = 0;
      // Drops a click made before the screen opened, so that it does not choose a row.
      game.platform.take_mouse_click();
      play_se(game, Sound::select2);
    } else {
      close_screen(game);
    }
  }
  // read_presses has already run, so the held flags follow the keys while the screen is closed,
  // and a key held since before opening is not a fresh press.
  if (s.open == 0) return false;
  if (s.note_timer > 0) s.note_timer -= 1;
  draw(game);
  input(game, in);
  // Still true when input has just closed the screen, so the press that chose Back does not also
  // reach the page under it in this frame.
  return true;
}

bool escape_quits(Game& game) {
  SettingsScreen& s = game.settings_screen;
  if (!game.platform.key_down(key::kEscape)) {
    s.escape_held = 0;
    return false;
  }
  if (s.open == 1) {
    if (s.binding < 0 && s.escape_held == 0) close_screen(game);  // a binding sees the Esc itself
    // Set while Esc is down with the screen open, so after the screen closes the same press still
    // counts as held, and the last line answers false until the key is released.
    s.escape_held = 1;
    return false;
  }
  return s.escape_held == 0;
}

}  // namespace petrica
