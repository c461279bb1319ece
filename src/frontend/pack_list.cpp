/*
 * Shows the user stages as two nested lists, the packs of the shelf and the stages of the open
 * pack. shelf.open_pack selects between them: negative shows the packs, otherwise it is the index
 * of the open pack. Both lists share menu_cursor and put a back row after their last entry, at
 * index count. Each frame draws first and then handles input, so a move or a change of list
 * appears on the next frame. Choosing a stage stores it in the shelf and sets the page that leaves
 * the title.
 */
#include "frontend/pack_list.h"

#include <algorithm>
#include <string>

#include "frontend/menu.h"
#include "game/game.h"
#include "game/sounds.h"
#include "render/text.h"
#include "save/records_file.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kCyan{0, 255, 255};
constexpr Color kGrey{176, 176, 176};
constexpr Color kProblem{255, 128, 128};
constexpr Color kRecordColour{255, 224, 96};
constexpr Color kProvenColour{96, 255, 128};
constexpr int kTop = 120;          // px, the first row
constexpr int kPackRowHeight = 48;  // a pack: its title, then a small line
constexpr int kStageRowHeight = 30;
// Both lists come out 240 px tall: 5 rows of 48 or 8 rows of 30.
constexpr int kPacksShown = 5;
constexpr int kStagesShown = 8;
constexpr int kLeft = 40;
constexpr int kRight = 600;
constexpr Color kPanel{0, 0, 0};
constexpr int kPanelAlpha = 160;

int f24(const Game& g) { return hud_font(g, FontSize::s24); }
int f18(const Game& g) { return hud_font(g, FontSize::s18); }
bool english(const Game& g) { return g.settings.language == Language::en; }

// The first row shown of a list of `count` rows, `shown` at a time, so the cursor is on screen.
int first_shown(int cursor, int count, int shown) {
  // With 10 rows and 5 shown, cursor 6 gives 2, so rows 2 to 6 show and the cursor is on the last
  // of them; cursor 3 gives -1, raised to 0. An empty list gives 0, since the upper bound is held
  // at 0 or more.
  return std::clamp(cursor - shown + 1, 0, std::max(0, count - shown));
}

// A pack's problem as its row shows it: the file named inside the pack's
// folder, and cut to the row's width.
std::string problem_line(const Game& game, const FoundPack& f, int font) {
  // Works on a copy, so the pack keeps its full problem text.
  std::string text = f.problem;
  const std::string folder = f.folder + "/";
  // rfind from position 0 matches at the very start or not at all, so the folder is removed as a
  // prefix and not from the middle of the text.
  if (text.rfind(folder, 0) == 0) text.erase(0, folder.size());
  // The width allowed is 560 px. A text of 4 bytes or fewer is left as it is, which keeps the
  // subtraction below from wrapping and ends the loop.
  while (text.size() > 4 && shown_width(game, text, font) > kRight + 16 - kLeft - 16) {
    // The first round drops at least 4 bytes and adds 3 dots. Later rounds drop those dots and at
    // least one byte before them, so the text gets shorter each time.
    std::size_t cut = text.size() - 4;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    text = text.substr(0, cut) + "...";
  }
  return text;
}

// A dark panel behind the lists, so they read over the title demo.
void draw_panel(Game& game, int top, int bottom) {
  game.platform.set_blend(BlendMode::alpha, kPanelAlpha);
  game.platform.draw_box(kLeft - 32, top, kRight + 24, bottom, kPanel, true);
  // Put back so that the rows drawn on top are opaque.
  game.platform.set_blend(BlendMode::none, 0);
}

void draw_back_row(Game& game, int y, bool chosen) {
  draw_centred(game, "もどる", y, f24(game), chosen ? kCyan : kWhite);
}

// Reads *f.pack, so the caller must have checked that the pack was read. A stage counts as cleared
// from its first clear on, however many it has.
std::string pack_line(const Game& game, const FoundPack& f) {
  const Pack& p = *f.pack;
  const int stages = static_cast<int>(p.stages.size());
  const int cleared = static_cast<int>(std::count_if(f.clears.begin(), f.clears.end(), [](int c) { return c > 0; }));
  const int proven = static_cast<int>(std::count(f.proven.begin(), f.proven.end(), 1));
  std::string author = p.ini.author.empty() ? "" : p.ini.author;
  if (english(game)) {
    return (author.empty() ? "" : "by " + author + "   ") + std::to_string(stages) + " stages   cleared " +
           std::to_string(cleared) + "   proven " + std::to_string(proven);
  }
  return (author.empty() ? "" : "作者 " + author + "　") + std::to_string(stages) + "ステージ　クリア " +
         std::to_string(cleared) + "　証明済み " + std::to_string(proven);
}

void packs_list(Game& game) {
  Menu& m = game.menu;
  PackShelf& shelf = game.shelf;
  const int count = static_cast<int>(shelf.packs.size());
  draw_panel(game, 72, kTop + kPacksShown * kPackRowHeight + 44);
  draw_centred(game, "ユーザーステージ", 80, f24(game), kWhite);
  if (count == 0) draw_centred(game, "ステージパックが見つかりません。", kTop + 20, f18(game), kGrey);
  // On the back row the cursor equals count, so it is limited to the last pack to keep the list at
  // its end: with 8 packs, cursor 8 counts as 7 and rows 3 to 7 show.
  const int first = first_shown(std::min(m.menu_cursor, count - 1), count, kPacksShown);
  for (int i = first; i < count && i < first + kPacksShown; ++i) {
    const FoundPack& f = shelf.packs[static_cast<std::size_t>(i)];
    const int y = kTop + (i - first) * kPackRowHeight;
    const bool chosen = m.menu_cursor == i;
    if (f.pack) {
      draw_shown(game, kLeft, y, f.pack->ini.title, chosen ? kCyan : kWhite, f24(game));
      draw_shown(game, kLeft + 16, y + 26, pack_line(game, f), kGrey, f18(game));
    } else {
      const std::string name = std::filesystem::path(f.folder).filename().string();
      draw_shown(game, kLeft, y, name + "  (" + std::string(localized(game, "読み込めません")) + ")",
                 chosen ? kCyan : kProblem, f24(game));
      draw_shown(game, kLeft + 16, y + 26, problem_line(game, f, f18(game)), kProblem, f18(game));
    }
  }
  const int back_y = kTop + kPacksShown * kPackRowHeight + 8;
  // The back row gets no marker; its colour alone shows that it is chosen.
  if (m.menu_cursor >= 0 && m.menu_cursor < count) {
    draw_shown(game, kLeft - 24, kTop + (m.menu_cursor - first) * kPackRowHeight, ">", kCyan, f24(game));
  }
  draw_back_row(game, back_y, m.menu_cursor == count);

  const bool confirm = menu_input_step(game);
  // Clamped before the cursor is compared or used as an index below, as the step may have moved it
  // to -1 or count + 1.
  clamp_menu_cursor(game, count);
  // Called before any return, so the held flag of the back key is brought up to date on each
  // frame.
  const bool back = menu_back_pressed(game);
  if (back || (confirm && m.menu_cursor == count)) {
    m.menu_page = kPageTitle;
    m.menu_cursor = 4;
    play_se(game, Sound::select2);
    return;
  }
  if (!confirm) return;
  // An empty shelf does not get here: its cursor is clamped to 0, which equals count, so a confirm
  // there is taken as the back row.
  const FoundPack& f = shelf.packs[static_cast<std::size_t>(m.menu_cursor)];
  if (!f.pack) return;  // a pack that does not read cannot be opened
  // The cursor must be saved before it is reset to the first stage. From the next frame on, a
  // value of 0 or more brings up the stage list.
  shelf.open_pack = m.menu_cursor;
  shelf.pack_cursor = m.menu_cursor;
  m.menu_cursor = 0;
  play_se(game, Sound::select2);
}

void stages_list(Game& game) {
  Menu& m = game.menu;
  PackShelf& shelf = game.shelf;
  // Needs open_pack to be in range, which user_stages_page checks, and the pack to have been read,
  // which packs_list checks before opening it.
  const FoundPack& f = shelf.packs[static_cast<std::size_t>(shelf.open_pack)];
  const Pack& p = *f.pack;
  const int count = static_cast<int>(p.stages.size());
  draw_panel(game, 60, kTop + kStagesShown * kStageRowHeight + 52);
  draw_centred(game, p.ini.title, 64, f24(game), kWhite);
  if (!p.ini.author.empty()) {
    draw_centred(game, (english(game) ? "by " : "作者 ") + p.ini.author, 92, f18(game), kGrey);
  }
  // With 12 stages and the cursor on the back row, 12 counts as 11 and rows 4 to 11 show.
  const int first = first_shown(std::min(m.menu_cursor, count - 1), count, kStagesShown);
  for (int i = first; i < count && i < first + kStagesShown; ++i) {
    const PackStageFields& s = p.stages[static_cast<std::size_t>(i)].fields;
    const int y = kTop + (i - first) * kStageRowHeight;
    const bool chosen = m.menu_cursor == i;
    // English falls back to the main title when the stage has no English one.
    const std::string& title = english(game) && !s.title_en.empty() ? s.title_en : s.title;
    draw_shown(game, kLeft, y, s.label + " " + title, chosen ? kCyan : kWhite, f18(game));
    std::string record;
    // An empty vector means that nothing is recorded for the pack; one that is not empty must have
    // an entry for each stage, since it is indexed without a check.
    const int clears = f.clears.empty() ? 0 : f.clears[static_cast<std::size_t>(i)];
    const int best = f.best_frames.empty() ? -1 : f.best_frames[static_cast<std::size_t>(i)];
    if (clears > 0) {
      record = (english(game) ? "cleared " : "クリア ") + std::to_string(clears);
      if (best >= 0) record += "  " + clock_text(best);
    }
    const bool proven = !f.proven.empty() && f.proven[static_cast<std::size_t>(i)] == 1;
    // The proof's mark at the right edge, the record before it.
    const std::string mark = english(game) ? "proven" : "証明済み";
    // Measured even when the stage has no proof, so that the records end at the same place in
    // every row, 16 px before the mark's column.
    const int mark_x = kRight - shown_width(game, mark, f18(game));
    if (proven) draw_shown(game, mark_x, y, mark, kProvenColour, f18(game));
    if (!record.empty()) {
      draw_shown(game, mark_x - 16 - shown_width(game, record, f18(game)), y, record, kRecordColour, f18(game));
    }
  }
  if (m.menu_cursor >= 0 && m.menu_cursor < count) {
    draw_shown(game, kLeft - 24, kTop + (m.menu_cursor - first) * kStageRowHeight, ">", kCyan, f18(game));
  }
  draw_back_row(game, kTop + kStagesShown * kStageRowHeight + 16, m.menu_cursor == count);

  const bool confirm = menu_input_step(game);
  clamp_menu_cursor(game, count);
  const bool back = menu_back_pressed(game);
  if (back || (confirm && m.menu_cursor == count)) {
    // Puts the cursor back on the pack just left, so it must be read before open_pack is cleared.
    // The page stays the same, and the next frame shows the packs.
    m.menu_cursor = shelf.open_pack;
    shelf.open_pack = -1;
    play_se(game, Sound::select2);
    return;
  }
  if (!confirm) return;
  // The chosen stage is counted from 1 and stage_cursor from 0: the first row gives 1 and 0.
  // open_pack stays set, so the stage's pack is still known.
  shelf.chosen_stage = m.menu_cursor + 1;
  shelf.stage_cursor = m.menu_cursor;
  m.menu_page = kPageLeave;
  play_se(game, Sound::select2);
}

}  // namespace

void open_user_stages(Game& game) {
  game.menu.menu_page = kPageUserStages;
  game.menu.menu_cursor = 0;
  game.shelf.open_pack = -1;
}

void user_stages_page(Game& game) {
  PackShelf& shelf = game.shelf;
  // An index past the end of the shelf falls back to the list of packs, before stages_list could
  // use it.
  if (shelf.open_pack >= static_cast<int>(shelf.packs.size())) shelf.open_pack = -1;
  if (shelf.open_pack >= 0) {
    stages_list(game);
  } else {
    packs_list(game);
  }
}

}  // namespace petrica
