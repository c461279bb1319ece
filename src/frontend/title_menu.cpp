// The title menu, the difficulty choice, continue or start over, the erase
// confirmation and the options.
#include <array>
#include <string>

#include "game/game.h"
#include "game/sounds.h"
#include "platform/game_exit.h"
#include "frontend/menu.h"
#include "frontend/pack_list.h"
#include "frontend/settings_screen.h"
#include "frontend/stage_select.h"
#include "render/text.h"
#include "game/save_game.h"
#include "save/save_file.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kCyan{0, 255, 255};
constexpr const char* kMarker = ">                  <";
constexpr const char* kWideMarker = ">                              <";
constexpr const char* kManual = "ペトリカ説明書.html";
constexpr const char* kEnglishManual = "PetricaManual.html";
constexpr const char* kCreditLine = "みんなで楽しく遊んでね！ ペトリカ制作チーム";
constexpr const char* kVersion = "ver.1.03";

int f24(const Game& g) { return hud_font(g, FontSize::s24); }
int f18(const Game& g) { return hud_font(g, FontSize::s18); }

struct Item {
  const char* text;
  int y;
};

// The cursor marker at the chosen item's y, then the items, the chosen one cyan.
void draw_items(Game& game, const Item* items, int count, const char* marker = kMarker) {
  // The cursor must already be inside the list, because it picks the marker's row before any input
  // is read. Each page clamps it after its input step, and a page that opens another leaves it on
  // a row the other one has.
  const int chosen = game.menu.menu_cursor;
  draw_marker(game, marker, items[chosen].y, f24(game), kCyan);
  for (int i = 0; i < count; ++i) draw_centred(game, items[i].text, items[i].y, f24(game), i == chosen ? kCyan : kWhite);
}

// The pages with a list share this order: draw, take the input step, clamp the cursor, then act
// only if the choice was confirmed.
void title_page(Game& game) {
  Menu& m = game.menu;
  static constexpr Item kItems[] = {
      {"ゲームスタート", 200}, {"あそびかた", 240}, {"オプション", 280}, {"おしまい", 320}, {"ユーザーステージ", 360}};
  draw_items(game, kItems, 5);
  const bool confirm = menu_input_step(game);
  // Comes before the switch, so a step off either end cannot reach the default case, which quits.
  clamp_menu_cursor(game, 4);
  if (!confirm) return;
  switch (m.menu_cursor) {
    case 0:
      m.menu_page = kPageDifficulty;
      break;
    case 1:
      // The manual's page in the player's language; nothing changes if it cannot be opened.
      game.platform.open_document(game.settings.language == Language::en ? kEnglishManual : kManual);
      break;
    case 2:
      m.menu_page = kPageOptions;
      // The cursor is 2 here and would otherwise open the options on their third row. The
      // difficulty case needs no reset, as its cursor is already 0.
      m.menu_cursor = 0;
      break;
    case 4:
      open_user_stages(game);
      break;
    default:
      // Only item 3 gets here, since the clamp allows 0 to 4 and the others have cases.
      quit_game();
  }
  play_se(game, Sound::select2);
}

void difficulty_page(Game& game) {
  Menu& m = game.menu;
  static constexpr Item kItems[] = {{"やさしい", 200}, {"ふつう", 240}, {"むずかしい", 280}, {"もどる", 360}};
  // Every difficulty holds 20 stages with 4 bosses.
  static constexpr std::array<std::array<const char*, 3>, 4> kDescriptions = {{
      {"敵は少ない、アイテム入手はかんたん。", "ボスは弱い。初心者向け。", "全20ステージ(ボス面4ステージ)。"},
      {"敵は普通、アイテム入手は普通レベル。", "中級者向け。", "全20ステージ(ボス面4ステージ)。"},
      {"敵は最多、アイテム入手は困難。", "ボスは強い。上級者向け。", "全20ステージ(ボス面4ステージ)。"},
      {"タイトルへ戻ります。", nullptr, nullptr},
  }};
  draw_centred(game, "難易度を選択してください。", 100, f24(game), kWhite);
  // Read before this frame's input, so the text, like the marker, belongs to the row the cursor
  // was on when the frame began.
  const auto& lines = kDescriptions[m.menu_cursor];
  for (int i = 0; i < 3; ++i) {
    // The Back row has a single line; its other two are null and are passed over.
    if (lines[i]) draw_centred(game, lines[i], 130 + 20 * i, f18(game), kWhite);
  }
  draw_items(game, kItems, 4);
  const bool confirm = menu_input_step(game);
  clamp_menu_cursor(game, 3);
  if (!confirm) return;
  if (m.menu_cursor <= 2) {
    // The first three rows are in the order of the difficulty numbers, so the cursor is stored as
    // it is and then picks the entry in each Progress array. Reordering the rows would mix up the
    // saves.
    game.difficulty = m.menu_cursor;
    m.menu_page = kPageContinue;
  } else {
    m.menu_page = kPageTitle;
  }
  m.menu_cursor = 0;
  play_se(game, Sound::select2);
}

void continue_page(Game& game) {
  Menu& m = game.menu;
  Progress& pr = game.progress;
  const int d = game.difficulty;
  static constexpr Item kItems[] = {{"つづきから", 200}, {"はじめから", 240}, {"もどる", 280}};
  draw_items(game, kItems, 3);
  const bool confirm = menu_input_step(game);
  clamp_menu_cursor(game, 2);
  if (!confirm) return;
  switch (m.menu_cursor) {
    case 0:
      m.menu_page = kPageStageSelect;
      // Stages count from 1 and the cursor from 0, so reached stage 7 puts it on 6. When every
      // stage is cleared this can pass the end of the list; run_stage_select_pages clamps it
      // before drawing.
      m.menu_cursor = pr.reached_stage[d] - 1;
      break;
    case 1:
      // The cursor stays on 1, so the question opens on "いいえ".
      read_save(game);
      // These are the same values that erase_confirm_page writes, so a match means there is no
      // progress to lose and the question is skipped. The test comes after read_save, so it judges
      // what that call left in game.progress.
      if (pr.reached_stage[d] == 1 && pr.hp[d] == 6 && pr.stars[d] == 0) {
        m.menu_page = kPageStartOver;
      } else {
        m.menu_page = kPageEraseConfirm;
      }
      break;
    default:
      m.menu_page = kPageDifficulty;
      m.menu_cursor = 0;
  }
  play_se(game, Sound::select2);
}

// Yes resets the chosen difficulty alone; the entries of the others are not touched. No goes back
// to the continue page with nothing written.
void erase_confirm_page(Game& game) {
  Menu& m = game.menu;
  Progress& pr = game.progress;
  const int d = game.difficulty;
  static constexpr Item kItems[] = {{"はい", 200}, {"いいえ", 240}};
  draw_centred(game, "セーブデータが残ってます。消去していいですか？", 140, f24(game), kWhite);
  draw_items(game, kItems, 2);
  const bool confirm = menu_input_step(game);
  clamp_menu_cursor(game, 1);
  if (!confirm) return;
  if (m.menu_cursor == 0) {
    pr.reached_stage[d] = 1;
    pr.hp[d] = 6;
    pr.stars[d] = 0;
    pr.play_stage[d] = 1;
    // After all four fields are set, so the save gets the complete reset before the menu is left.
    write_save(game);
    m.menu_page = kPageLeave;
  } else {
    m.menu_page = kPageContinue;
  }
  m.menu_cursor = 0;
  play_se(game, Sound::select2);
}

// Draws nothing and waits for no input. It is called after continue_page, so it runs in the same
// frame as the choice. The reached stage is 1 on that path, so stage 1 is played.
void start_over_page(Game& game) {
  const int d = game.difficulty;
  game.progress.play_stage[d] = game.progress.reached_stage[d];
  game.menu.menu_page = kPageLeave;
}

void draw_options(Game& game) {
  const Menu& m = game.menu;
  const Options& o = game.options;
  struct Row {
    const char* label;
    int y;
    int value;
    const char* off;
    const char* on;
  };
  const Row rows[] = {{"音楽", 200, o.music_on, "オフ", "オン"},
                      {"効果音", 240, o.se_on, "オフ", "オン"},
                      {"FPS表示", 280, o.show_fps, "オフ", "オン"},
                      {"テクスチャ画質", 320, o.high_quality, "低画質", "高画質"}};
  const int font = f24(game);
  // There are four rows but five cursor places; 4 is Back, which has no entry in rows, so its y is
  // given here instead of reading past the array.
  draw_marker(game, kWideMarker, m.menu_cursor < 4 ? rows[m.menu_cursor].y : 360, font, kCyan);
  // Every value starts where a value as wide as "音楽" centred on 400 would.
  const int value_x = 400 - shown_width(game, localized(game, "音楽"), font) / 2;
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    // The last argument shifts the text from the screen's middle, 320 of 640, to a centre at 200:
    // 200 - 320 = -120.
    draw_centred(game, r.label, r.y, font, i == m.menu_cursor ? kCyan : kWhite, 200 - 320);
    // Only 1 counts as on; any other value shows as off, and the toggles in options_page turn it
    // into 1.
    draw_localized(game, value_x, r.y, r.value == 1 ? r.on : r.off, kWhite, font);
  }
  draw_centred(game, "もどる", 360, font, m.menu_cursor == 4 ? kCyan : kWhite);
}

void options_page(Game& game) {
  Menu& m = game.menu;
  Options& o = game.options;
  draw_options(game);
  const bool confirm = menu_input_step(game);
  clamp_menu_cursor(game, 4);
  if (!confirm) return;
  switch (m.menu_cursor) {
    case 0: {
      // Remembered before the flag flips, because the title music has to be stopped only if it was
      // on. play_music is called either way, after the flag has its new value.
      const bool was_on = o.music_on == 1;
      o.music_on = was_on ? 0 : 1;
      if (was_on) stop_sound(game, Sound::title);
      play_music(game, Sound::title);
      break;
    }
    case 1: o.se_on = o.se_on == 1 ? 0 : 1; break;
    case 2: o.show_fps = o.show_fps == 1 ? 0 : 1; break;
    case 3: o.high_quality = o.high_quality == 1 ? 0 : 1; break;
    default:
      m.menu_page = kPageTitle;
      // The place of the options row in the title's list, so the player returns to the row they
      // came from.
      m.menu_cursor = 2;
  }
  // A changed option is kept at once, not only when a stage is next cleared.
  if (m.menu_page == kPageOptions) write_save(game);
  // After the toggle: switching sound effects off is silent, on is heard.
  play_se(game, Sound::select2);
}

}  // namespace

void update_and_draw_title_menus(Game& game) {
  Menu& m = game.menu;
  game.platform.draw_image(0, 0, game.assets.tex(Texture::gametitle), true);
  if (step_settings_screen(game)) return;  // open over the title: it takes the input
  if (game.input_mode == InputMode::controller) game.pad_bits = game.platform.joypad_bits();
  // Each page draws itself, then reads the input. The pages run in this
  // order, so a page entered from a page before it takes over in the same frame.
  if (m.menu_page == kPageTitle) title_page(game);
  // Going back works differently: when this page returns to the title, title_page has already been
  // passed, so the title is drawn from the next frame on.
  if (m.menu_page == kPageDifficulty) difficulty_page(game);
  if (m.menu_page == kPageContinue) continue_page(game);
  if (m.menu_page == kPageEraseConfirm) erase_confirm_page(game);
  if (m.menu_page == kPageStartOver) start_over_page(game);
  if (m.menu_page == kPageOptions) options_page(game);
  // Called without a test because it checks for its own pages. It stands after continue_page so
  // that the stage list can open in the frame it is chosen.
  run_stage_select_pages(game);
  if (m.menu_page == kPageUserStages) user_stages_page(game);
  draw_centred(game, kCreditLine, 420, f18(game), kWhite);
  draw_centred(game, kVersion, 444, f18(game), kWhite);
}

}  // namespace petrica
