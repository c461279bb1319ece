// Text helpers shared by everything that writes on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "render/texts.h"

namespace petrica {

enum class FontSize { s18, s24, s28, s40 };

// The edged font in low quality, the anti-aliased one in high quality.
inline int hud_font(const Game& game, FontSize size) {
  const Fonts& f = game.assets.fonts;
  const bool aa = game.options.high_quality == 1;
  switch (size) {
    case FontSize::s18: return aa ? f.font_18_aa : f.font_18;
    case FontSize::s24: return aa ? f.font_24_aa : f.font_24;
    case FontSize::s28: return aa ? f.font_28_aa : f.font_28;
    case FontSize::s40: return aa ? f.font_40_aa : f.font_40;
  }
  return f.font_28;
}

// x at which a text is drawn centred on 320: the whole text's width, halved
// with truncation.
inline int centred_x(Game& game, std::string_view text, int font) {
  return 320 - game.platform.text_width(text, font) / 2;
}

// Draws a text centred on 320 (shifted by dx) at y, in the player's language.
inline void draw_centred(Game& game, std::string_view text, int y, int font, Color color, int dx = 0) {
  const std::string_view shown = localized(game, text);
  game.platform.draw_text(dx + centred_x(game, shown, font), y, shown, color, font);
}

// Draws a text at (x, y) in the player's language.
inline void draw_localized(Game& game, int x, int y, std::string_view text, Color color, int font) {
  game.platform.draw_text(x, y, localized(game, text), color, font);
}

// The text's lines ('\n' apart), each broken further where it would be
// wider than `max_width` pixels in `font`: at the last space that fits, or
// else between characters (a long file path stays on the screen).
std::vector<std::string> wrap_text(Platform& platform, std::string_view text, int font, int max_width);

}  // namespace petrica
