#include "frontend/stage_select.h"

#include <string>

#include "game/game.h"
#include "game/sounds.h"
#include "frontend/menu.h"
#include "game/player_input.h"
#include "game/ghost_shelf.h"
#include "platform/scan_codes.h"
#include "frontend/attack_view.h"
#include "render/text.h"
#include "stage/stage_table.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kCyan{0, 255, 255};
constexpr Color kCurrent{128, 224, 255};
constexpr Color kAllCleared{255, 112, 192};
constexpr Color kRed{255, 0, 0};
constexpr int kLockFrames = 90;
constexpr int kRowYs[] = {200, 240, 280, 320, 360};

int f24(const Game& g) { return hud_font(g, FontSize::s24); }
int f18(const Game& g) { return hud_font(g, FontSize::s18); }

std::string marker(int spaces) { return ">" + std::string(spaces, ' ') + "<"; }

constexpr Color kClearedMark{96, 255, 128};
constexpr Color kLockedMark{128, 128, 128};
constexpr Color kRecordColour{255, 224, 96};
constexpr int kMarkX = 12;         // px, left edge of the cleared/current/locked mark
constexpr int kRecordRight = 628;  // px, right edge of the stars and best time

// Beside a row: whether the stage is cleared, the one to play, or locked;
// and for a stage cleared since records began, the most stars found in one
// clear and the best time.
void draw_row_progress(Game& game, int stage, int reached, int y) {
  const int font = f18(game);
  if (stage < reached) {
    draw_localized(game, kMarkX, y, "クリア", kClearedMark, font);
  } else if (stage == reached) {
    draw_localized(game, kMarkX, y, "挑戦中", kCurrent, font);
  } else {
    draw_localized(game, kMarkX, y, "ロック", kLockedMark, font);
  }
  const StageRecord* r = game.records.find(game.difficulty, stage);
  if (!r || r->best_frames < 0) return;
  const std::string text = "★" + std::to_string(r->most_stars) + " " + clock_text(r->best_frames);
  draw_shown(game, kRecordRight - shown_width(game, text, font), y, text, kRecordColour, font);
}

// The key hint, naming the player's own keys or the controller's buttons.
std::string select_hint(Game& game) {
  const KeyBindings& keys = game.settings.keys;
  const bool en = game.settings.language == Language::en;
  if (game.input_mode == InputMode::keyboard) {
    const bool arrows = on_default_keys(keys, Action::up) && on_default_keys(keys, Action::down);
    if (arrows && on_default_keys(keys, Action::pause)) return "カーソルキーでステージ選択、TABキーで戻る";
    const std::string up_down = keys.of(Action::up)[0] + "/" + keys.of(Action::down)[0];
    if (en) return (arrows ? std::string("Arrows") : up_down) + ": choose a stage   " + keys.of(Action::pause)[0] + ": back";
    const std::string move = arrows ? "カーソルキー" : up_down + "キー";
    const std::string back = on_default_keys(keys, Action::pause) ? "TABキー" : keys.of(Action::pause)[0] + "キー";
    return move + "でステージ選択、" + back + "で戻る";
  }
  // By its name on the controller in use, else its number ("ボタン2" as ever).
  const std::string button = pad_button_text(game, game.settings.pad.of(PadAction::fire));
  if (en) return "D-pad: choose a stage   " + button + ": back";
  return "十字ボタンでステージ選択、" + button + "で戻る";
}

constexpr int kAttackLineY = 392;  // px, under the list
constexpr int kAttackKey = key::kF2;
constexpr int kAttackButton = 4;   // the controller's Y (north) button
constexpr Color kAttackHint{200, 200, 200};
constexpr Color kAttackNote{255, 160, 64};

// How the time attack is started, naming the key or the button.
std::string attack_key_hint(Game& game) {
  if (game.input_mode == InputMode::keyboard) return std::string(localized(game, "F2キーでタイムアタック"));
  return pad_button_text(game, kAttackButton) + std::string(localized(game, "でタイムアタック"));
}

// Under the list, for the stage under the cursor: how to race it, its best
// time attack (the time of its ghost), and why its ghost cannot race when
// it cannot. The ghost is looked at once each time the cursor comes to a stage.
void draw_attack_line(Game& game, int stage, int reached) {
  const int font = f18(game);
  if (stage >= reached) {
    draw_centred(game, "クリアしたステージはタイムアタックで遊べます", kAttackLineY, font, kAttackHint);
    return;
  }
  TimeAttack& a = game.attack;
  if (a.looked_difficulty != game.difficulty || a.looked_stage != stage) {
    a.looked_difficulty = game.difficulty;
    a.looked_stage = stage;
    a.looked_state = look_for_ghost(game, game.difficulty, stage).state;
  }
  const std::string gap = game.settings.language == Language::en ? "   " : "　";
  std::string line = attack_key_hint(game);
  const StageRecord* r = game.records.find(game.difficulty, stage);
  // A ghost that cannot race takes the best's place: that best is its time, and goes with it.
  const std::string note = ghost_note(game, static_cast<int>(a.looked_state));
  if (!note.empty()) {
    line += gap + note;
  } else if (r && r->best_attack_frames >= 0) {
    line += gap + std::string(localized(game, "ベスト")) + " " + clock_text(r->best_attack_frames);
  }
  draw_centred(game, line, kAttackLineY, font, note.empty() ? kRecordColour : kAttackNote);
}

// A fresh press of the time attack key or button, from either device.
bool attack_pressed(Game& game) {
  Platform& p = game.platform;
  const int bits = p.joypad_count() > 0 ? p.joypad_bits() : 0;
  const bool down = p.key_down(kAttackKey) || (bits & pad::button(kAttackButton)) != 0;
  const bool fresh = down && game.menu.attack_held == 0;
  game.menu.attack_held = down ? 1 : 0;
  return fresh;
}

// Draws the list; while the locked note shows, its timer runs down here.
void draw_list_and_run_lock_timer(Game& game) {
  Menu& m = game.menu;
  const int count = kStageCount;
  const int reached = game.progress.reached_stage[game.difficulty];
  draw_centred(game, "ステージを選択してください。", 80, f24(game), kWhite);
  if (m.menu_page == kPageStageSelect) {
    draw_centred(game, select_hint(game), 120, f24(game), kWhite);
  }
  draw_centred(game, "現在の挑戦中のステージ", 156, f18(game), kWhite);
  if (reached <= count) {
    draw_centred(game, stage_names()[reached - 1], 176, f18(game), kCurrent);
  } else {
    draw_centred(game, "全ステージクリア済み", 176, f18(game), kAllCleared);
  }
  if (m.menu_page == kPageStageLocked) {
    draw_centred(game, "このステージはまだ選べません。", game.options.high_quality == 0 ? 160 : 120, f24(game), kRed);
    m.stage_lock_timer -= 1;
    if (m.stage_lock_timer < 0) {
      m.menu_page = kPageStageSelect;
      m.stage_lock_timer = 0;
    }
  }
  // Five rows around the cursor, kept inside the list at its ends.
  const int c = m.menu_cursor;
  int first = c - 2;
  if (first < 0) first = 0;
  if (first > count - 5) first = count - 5;
  const int highlighted = c - first;
  draw_marker(game, marker(48), kRowYs[highlighted], f18(game), kCyan);
  for (int row = 0; row < 5; ++row) {
    draw_centred(game, stage_names()[first + row], kRowYs[row], f18(game), row == highlighted ? kCyan : kWhite);
  }
  for (int row = 0; row < 5; ++row) draw_row_progress(game, first + row + 1, reached, kRowYs[row]);
  draw_attack_line(game, c + 1, reached);
  if (m.menu_page == kPageStageSelect) m.stage_cursor = m.menu_cursor;
}

void draw_replay_question(Game& game) {
  const Menu& m = game.menu;
  clamp_menu_cursor(game, 1);
  const int font = f24(game);
  draw_centred(game, "このステージはクリア済みです。", 120, font, kWhite);
  draw_centred(game, "現在選択したステージをプレイするこになります。", 160, font, kWhite);
  draw_centred(game, "セーブデータは記録されません。", 200, font, kWhite);
  draw_centred(game, "よろしいですか？", 240, font, kWhite);
  draw_marker(game, marker(16), m.menu_cursor == 0 ? 320 : 360, font, kCyan);
  draw_centred(game, "はい", 320, font, m.menu_cursor == 0 ? kCyan : kWhite);
  draw_centred(game, "いいえ", 360, font, m.menu_cursor == 1 ? kCyan : kWhite);
}

// Input of pages 8, 9 and 10.
void stage_select_input(Game& game, int page) {
  Menu& m = game.menu;
  const int reached = game.progress.reached_stage[game.difficulty];
  const bool confirm = menu_input_step(game);
  // A cleared stage starts as a time attack, saving nothing.
  if (attack_pressed(game) && page == kPageStageSelect && m.menu_cursor + 1 < reached) {
    game.attack.requested = 1;
    game.flow.replay_mode = 1;
    m.stage_cursor = m.menu_cursor;
    m.menu_page = kPageStageChosen;
    play_se(game, Sound::select2);
    return;
  }
  if (confirm) {
    if (page == kPageStageSelect) {
      if (m.menu_cursor >= reached) {
        m.stage_lock_timer = kLockFrames;
        m.menu_page = kPageStageLocked;
      } else if (m.menu_cursor + 1 < reached) {
        m.menu_page = kPageReplayConfirm;
        m.menu_cursor = 0;
      } else {
        game.flow.replay_mode = 0;
        m.menu_page = kPageStageChosen;
      }
    } else if (page == kPageReplayConfirm) {
      if (m.menu_cursor == 0) {
        game.flow.replay_mode = 1;
        m.menu_page = kPageStageChosen;
      } else {
        m.menu_page = kPageStageSelect;
        m.menu_cursor = reached - 1;
        game.flow.replay_mode = 0;
      }
    }
    play_se(game, Sound::select2);
  }
  if (menu_back_pressed(game) && m.menu_page >= kPageStageSelect && m.menu_page <= kPageReplayConfirm) {
    m.menu_page = kPageContinue;
    m.menu_cursor = 0;
    play_se(game, Sound::select2);
  }
}

}  // namespace

void run_stage_select_pages(Game& game) {
  Menu& m = game.menu;
  if (m.menu_page == kPageStageSelect || m.menu_page == kPageStageLocked) {
    const int page = m.menu_page;
    clamp_menu_cursor(game, kStageCount - 1);
    draw_list_and_run_lock_timer(game);
    stage_select_input(game, page);
  }
  if (m.menu_page == kPageReplayConfirm) {
    draw_replay_question(game);
    stage_select_input(game, kPageReplayConfirm);
  }
  if (m.menu_page == kPageStageChosen) {
    game.progress.play_stage[game.difficulty] = m.stage_cursor + 1;
    m.menu_page = kPageLeave;
  }
}

}  // namespace petrica
