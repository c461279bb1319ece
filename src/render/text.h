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

// The font a text is shown in: the game's font as the callers name it, or
// in English its twin in the English face; a Japanese text (such as the
// language row's "日本語") keeps the Japanese face whatever the language.
inline int shown_font(const Game& game, std::string_view shown, int font) {
  if (game.settings.language != Language::en || is_japanese_text(shown)) return font;
  const int twin = english_twin(game.assets.fonts, font);
  return twin >= 0 ? twin : font;
}

// The width of a text as it is shown (its own font chosen as above).
inline int shown_width(const Game& game, std::string_view shown, int font) {
  return game.platform.text_width(shown, shown_font(game, shown, font));
}

// Draws a text as it is, in the font chosen as above.
inline void draw_shown(const Game& game, int x, int y, std::string_view shown, Color color, int font) {
  game.platform.draw_text(x, y, shown, color, shown_font(game, shown, font));
}

// x at which a text is drawn centred on 320: the whole text's width, halved
// with truncation.
inline int centred_x(const Game& game, std::string_view shown, int font) { return 320 - shown_width(game, shown, font) / 2; }

// Draws a text centred on 320 (shifted by dx) at y, in the player's language.
inline void draw_centred(const Game& game, std::string_view text, int y, int font, Color color, int dx = 0) {
  const std::string_view shown = localized(game, text);
  draw_shown(game, dx + centred_x(game, shown, font), y, shown, color, font);
}

// Draws a text at (x, y) in the player's language.
inline void draw_localized(const Game& game, int x, int y, std::string_view text, Color color, int font) {
  draw_shown(game, x, y, localized(game, text), color, font);
}

// Draws a cursor marker (">" and "<" around spaces) centred on 320 at y, in
// the Japanese face whatever the language: its half-width spaces are what
// the markers are measured for.
inline void draw_marker(const Game& game, std::string_view marker, int y, int font, Color color) {
  game.platform.draw_text(320 - game.platform.text_width(marker, font) / 2, y, marker, color, font);
}

// The text's lines ('\n' apart), each broken further where it would be
// wider than `max_width` pixels in `font`: at the last space that fits, or
// else between characters (a long file path stays on the screen).
std::vector<std::string> wrap_text(Platform& platform, std::string_view text, int font, int max_width);

}  // namespace petrica
