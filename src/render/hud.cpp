/*
 * Draws the play display from values other steps have already settled; nothing here changes them.
 * Gauges are strips cut from a picture at a width taken from the value, laid inside a drawn frame.
 * The air gauge shows only while air is below full, the boss bars only on a boss stage.
 */
#include "render/hud.h"

#include <string>

#include "game/game.h"
#include "render/text.h"

namespace petrica {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kFrame{14, 14, 14};
constexpr int kHeartsPerRow = 10;
constexpr int kHeartSpacing = 18;  // px
constexpr int kGaugeWidth = 256;   // px at the full value

// Per boss: where its name starts.
constexpr int kNameX[kBossCount] = {160, 180, 140, 160};
constexpr int kEnglishNameRight = 330;  // px, a little left of the bar

// Two nested outlines make a border 2 px thick. The strip goes at x 340 and top + 2, which leaves
// it 256 px by 8.
void gauge_frame(Platform& p, int top) {
  p.draw_box(338, top, 598, top + 12, kFrame, false);
  p.draw_box(339, top + 1, 597, top + 11, kFrame, false);
}

// The hit points as step_hud_gauges left them: 0..20.
void draw_hearts(const Game& game) {
  const int h = game.progress.hp[game.difficulty];
  const int heart = game.assets.tex(Texture::heart);
  for (int i = 0; i < h; ++i) {
    // Heart 12 falls in row 1, column 2, so it is drawn at (452, 34).
    const int row = i / kHeartsPerRow;
    game.platform.draw_image(static_cast<float>(416 + kHeartSpacing * (i % kHeartsPerRow)),
                             static_cast<float>(18 + 16 * row), heart, true);
  }
}

// Each present boss's name and bar, as step_hud_gauges left it.
void draw_boss_bars(const Game& game) {
  if (game.bosses.boss_stage != 1) return;
  Platform& p = game.platform;
  for (int b = 0; b < kBossCount; ++b) {
    if (game.bosses.state(b) != kBossPresent) continue;
    const BossHealth& boss = game.bosses.health(b);
    const int font = hud_font(game, FontSize::s18);
    if (game.settings.language == Language::en) {
      // Ends where the bar starts, whatever the name's length.
      const std::string name = std::string(localized(game, kBossNames[b])) + " HP:";
      // The width is measured with the same string and font that are drawn: a name 90 px wide
      // starts at 240.
      draw_shown(game, kEnglishNameRight - shown_width(game, name, font), 440, name, kWhite, font);
    } else {
      const std::string name = std::string(kBossNames[b]) + "の体力:";
      p.draw_text(kNameX[b], 440, name, kWhite, font);
    }
    p.draw_box(338, 438, 598, 462, kFrame, true);
    // The fraction sets how much of the picture is cut, not its scale: 0.5 shows the left 128 px.
    p.draw_image_part(340, 440, 0, 0, static_cast<int>(boss.boss_bar_fraction * kGaugeWidth), 20,
                      game.assets.tex(Texture::boss_hp_bar), true, false);
  }
}

}  // namespace

void draw_play_hud(const Game& game) {
  Platform& p = game.platform;
  const int f28 = hud_font(game, FontSize::s28);
  const int f18 = hud_font(game, FontSize::s18);
  draw_shown(game, 18, 18, stage_label_text(game), kWhite, f28);
  draw_hearts(game);
  draw_shown(game, 260, 50, "STAR:", kWhite, f18);
  gauge_frame(p, 54);
  const int stars = game.progress.stars[game.difficulty];
  // Multiplying first keeps small counts visible in integer arithmetic: 50 stars give 128 px and 1
  // star gives 2, where 1 / 100 would give 0.
  p.draw_image_part(340, 56, 0, 0, stars * kGaugeWidth / 100, 8, game.assets.tex(Texture::hp_bar), true, false);
  const int air = game.player.air;
  if (air < kAirFull) {
    draw_shown(game, 280, 70, "AIR:", kWhite, f18);
    gauge_frame(p, 74);
    p.draw_image_part(340, 76, 0, 0, air, 8, game.assets.tex(Texture::air_bar), true, false);
  }
  draw_localized(game, 336, 18, "体力:", kWhite, f28);
  draw_boss_bars(game);
}

}  // namespace petrica
