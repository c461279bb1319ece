/*
 * Draws the time attack's additions from the state in game.attack and game.run, without changing
 * either. The ghost and the HUD each test their own flag and draw nothing when it is not 1.
 * ghost_note turns a ghost state into text, which the HUD shows until play is live.
 */
#include "frontend/attack_view.h"

#include "frontend/frontend_records.h"
#include "game/game.h"
#include "game/gates.h"
#include "game/screen_position.h"
#include "render/text.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kNoteColour{255, 160, 64};
constexpr int kGhostAlpha = 112;  // of 255: the ghost shows the scene through it
constexpr int kTimeX = 18;        // px, under the stage label
constexpr int kTimeY = 52;
constexpr int kNoteY = 120;       // px, above the intro banner

// Three plain spaces in English, one full-width space in Japanese.
std::string gap(const Game& game) { return game.settings.language == Language::en ? "   " : "　"; }

}  // namespace

// A number that matches no enumerator passes through the switch and gives the empty string too.
std::string ghost_note(const Game& game, int ghost_state) {
  switch (static_cast<GhostState>(ghost_state)) {
    case GhostState::damaged:
      return std::string(localized(game, "ゴーストが壊れているので使いません"));
    case GhostState::stale:
      return std::string(localized(game, "ステージが変わったのでゴーストは使いません"));
    case GhostState::none:
    case GhostState::ready:
      break;
  }
  return {};
}

void draw_ghost(const Game& game) {
  const TimeAttack& a = game.attack;
  if (a.ghost_shown != 1) return;
  Platform& p = game.platform;
  const ScreenPoint s = screen_position(game, a.ghost_x, a.ghost_y);
  p.set_blend(BlendMode::alpha, kGhostAlpha);
  // The walk picture picks the column: frame 2 starts at 2 * kPlayerWidth.
  p.draw_image_part(s.x, s.y, kPlayerWidth * a.ghost_frame, a.ghost_row, kPlayerWidth, kPlayerHeight,
                    game.assets.tex(Texture::my_chara), true, a.ghost_facing == 0);
  // Later drawing would be translucent as well if the blend were left set.
  p.set_blend(BlendMode::none, 0);
}

void draw_attack_hud(const Game& game) {
  if (game.attack.active != 1) return;
  const int f18 = hud_font(game, FontSize::s18);
  const std::string time = std::string(localized(game, "タイム")) + " " + clock_text(game.run.frames);
  draw_shown(game, kTimeX, kTimeY, time, kWhite, f18);
  const std::string note = ghost_note(game, static_cast<int>(game.attack.ghost_state));
  if (!note.empty() && !play_live(game.flow)) draw_centred(game, note, kNoteY, f18, kNoteColour);
}

// Does not test for an active time attack; that is left to the caller. A new record hides the best
// time, and with neither the line holds the run's time alone.
void draw_attack_result_line(const Game& game, int y) {
  const TimeAttack& a = game.attack;
  std::string line = std::string(localized(game, "タイム")) + " " + clock_text(game.run.frames);
  if (a.new_best == 1) {
    line += gap(game) + std::string(localized(game, "新記録！"));
  } else if (a.best_frames >= 0) {
    line += gap(game) + std::string(localized(game, "ベスト")) + " " + clock_text(a.best_frames);
  }
  draw_centred(game, line, y, hud_font(game, FontSize::s24), kWhite);
}

}  // namespace petrica
