/*
 * Answers a stage index with its row, its map's path or the joined names, from constant tables.
 * The row and path lookups sort indexes alike: the demo first, then anything outside 1..20 as the
 * test stage, so row and map belong together. Difficulty changes the map and not the row. The
 * tables live as long as the program, so the references handed out stay valid.
 */
#include "stage/stage_table.h"

namespace petrica {
namespace {

constexpr StageEntry kDemoEntry{"デモ", "デモ", 0, 1, StageEffect::none};
constexpr StageEntry kTestEntry{"0-0", "テストステージ", 0, 1, StageEffect::none};

// Order matters: stage n is row n - 1, and the world column equals that row divided by 5.
constexpr std::array<StageEntry, kStageCount> kStages = {{
    {"1-1", "出発の始まり", 0, 1, StageEffect::none},
    {"1-2", "リフトでゴー！！", 0, 1, StageEffect::none},
    {"1-3", "毒沼に気をつけろ！！", 0, 1, StageEffect::none},
    {"1-4", "ハンマー投げてくる奴に気をつけろ！！", 0, 1, StageEffect::none},
    {"1-5(ボス)", "巨大モグラとの戦い", 0, 1, StageEffect::none},
    {"2-1", "さあっ 海だ 泳ごう！！", 1, 2, StageEffect::none},
    {"2-2", "時間で消えるブロック", 1, 0, StageEffect::none},
    {"2-3", "ファイヤーボールでさかなくんをガンガン倒せ！！", 1, 0, StageEffect::none},
    {"2-4", "動く床に注意しよう！！", 1, 0, StageEffect::none},
    {"2-5(ボス)", "巨大ウニとの戦い", 1, 2, StageEffect::none},
    {"3-1", "強風に注意せよ！！", 2, 3, StageEffect::strong_wind},
    {"3-2", "金メッキの塔", 2, 1, StageEffect::none},
    {"3-3", "雲の上", 2, 5, StageEffect::none},
    {"3-4", "ゆうれいに当たらないようにゴールしよう！！", 2, 6, StageEffect::none},
    {"3-5(ボス)", "巨大イノシシとの戦い", 2, 1, StageEffect::none},
    {"4-1", "マグマに気をつけろ！！", 3, 7, StageEffect::none},
    {"4-2", "難関アスレチック", 3, 1, StageEffect::none},
    {"4-3", "さてクイズだ！！魚が何匹いるのか数えよう！！", 3, 0, StageEffect::none},
    {"4-4", "低重力！！\u3000宇宙ステージ", 3, 8, StageEffect::low_gravity},
    {"4-5(ボス)", "超巨人魔女との戦い", 3, 9, StageEffect::none},
}};

// These repeat the label and title of kStages in the same order, so a changed text must be changed
// in both tables.
constexpr std::array<const char*, kStageCount> kStageNames = {
    "1-1 出発の始まり",
    "1-2 リフトでゴー！！",
    "1-3 毒沼に気をつけろ！！",
    "1-4 ハンマー投げてくる奴に気をつけろ！！",
    "1-5(ボス) 巨大モグラとの戦い",
    "2-1 さあっ 海だ 泳ごう！！",
    "2-2 時間で消えるブロック",
    "2-3 ファイヤーボールでさかなくんをガンガン倒せ！！",
    "2-4 動く床に注意しよう！！",
    "2-5(ボス) 巨大ウニとの戦い",
    "3-1 強風に注意せよ！！",
    "3-2 金メッキの塔",
    "3-3 雲の上",
    "3-4 ゆうれいに当たらないようにゴールしよう！！",
    "3-5(ボス) 巨大イノシシとの戦い",
    "4-1 マグマに気をつけろ！！",
    "4-2 難関アスレチック",
    "4-3 さてクイズだ！！魚が何匹いるのか数えよう！！",
    "4-4 低重力！！\u3000宇宙ステージ",
    "4-5(ボス) 超巨人魔女との戦い",
};

}  // namespace

const StageEntry& stage_entry(int stage_index) {
  // Tested before the range, since -1 would otherwise count as the test stage.
  if (stage_index == kDemoStage) return kDemoEntry;
  if (stage_index < 1 || stage_index > kStageCount) return kTestEntry;
  return kStages[stage_index - 1];
}

std::string stage_map_path(int difficulty, int stage_index) {
  if (stage_index == kDemoStage) return "Data\\map\\demomap.fmf";
  if (stage_index < 1 || stage_index > kStageCount) return "Data\\map\\map000.fmf";
  std::string path = "Data\\map\\map";
  // Three digits, counted from 1: difficulty 2, stage 14 gives 3, then 13 / 5 + 1 = 3 and 13 % 5 +
  // 1 = 4, so map334. A difficulty of 0..2 keeps the first digit at 1..3.
  path += static_cast<char>('0' + difficulty + 1);
  path += static_cast<char>('0' + (stage_index - 1) / kStagesPerWorld + 1);
  path += static_cast<char>('0' + (stage_index - 1) % kStagesPerWorld + 1);
  path += ".fmf";
  return path;
}

const std::array<const char*, kStageCount>& stage_names() { return kStageNames; }

}  // namespace petrica
