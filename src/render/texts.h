// The game's texts in both of its languages. Every text has an id and its
// Japanese and English wording; the game writes the Japanese, and a text
// drawn in English is looked up by its Japanese wording, so a place that
// draws a text never spells its translation.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/game.h"

namespace petrica {

struct TextEntry {
  const char* id;
  const char* ja;
  const char* en;
};

// Every text that has an English wording.
std::span<const TextEntry> text_table();

// The Japanese wording of the text `id` (the id itself when there is none):
// what a place that names its texts by id draws.
const char* text_wording(const char* id);

// `ja` in the player's language: its English wording when the language is
// English and it has one, otherwise itself.
std::string_view localized(const Game& game, std::string_view ja);
std::string_view localized(Language language, std::string_view ja);

// A message of several lines ('\n' apart) in the language, line by line:
// the game's own lines take their wording, the rest (a file's path, the
// system's reason) stay as they are.
std::string localized_lines(Language language, std::string_view text);

// Whether a text is written in Japanese (kana, kanji or full-width forms),
// so that it keeps the Japanese font whatever the language.
bool is_japanese_text(std::string_view text);

// A controller button (1..12) as the player knows it: its name on the
// controller in use ("A", "×", "Start") when that is known, else its
// number ("ボタン5", "Button 5"); "-" for none.
std::string pad_button_text(const Game& game, int button);

// "ステージ:1-5(ボス)" or "Stage 1-5 (Boss)": the label of the stage being played.
std::string stage_label_text(const Game& game);

}  // namespace petrica
