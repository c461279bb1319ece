/*
 * Checks the built-in stage table and what load_stage takes from it. The table tests look up
 * paths, texts, backgrounds and effects by stage number, where 1 to 20 are the normal stages, 0 is
 * the test stage and -1 the demo. The last test loads several stages into one Game in turn, and
 * its order matters, because the special stages keep the world left by the stage before.
 */
#include "stage/stage_table.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "game/load_stage.h"
#include "support/test_maps.h"

namespace petrica {
namespace {

TEST(StageTable, MapPathsFollowDifficultyWorldAndStage) {
  struct Case {
    int difficulty;
    int stage;
    const char* path;
  };
  // Stage 13 at difficulty 1 gives 2, then (13 - 1) / 5 + 1 = 3, then (13 - 1) % 5 + 1 = 3:
  // map233. Stages 0 and -1 have one map each, whatever the difficulty.
  for (const Case& k : {Case{1, 13, "Data\\map\\map233.fmf"}, Case{2, 13, "Data\\map\\map333.fmf"},
                        Case{0, 1, "Data\\map\\map111.fmf"}, Case{0, 20, "Data\\map\\map145.fmf"},
                        Case{2, 6, "Data\\map\\map321.fmf"}, Case{1, 0, "Data\\map\\map000.fmf"},
                        Case{2, -1, "Data\\map\\demomap.fmf"}}) {
    EXPECT_EQ(stage_map_path(k.difficulty, k.stage), k.path) << k.stage;
  }
}

TEST(StageTable, RowsCarryTheirTextsBackgroundsAndEffects) {
  EXPECT_STREQ(stage_entry(13).label, "3-3");
  EXPECT_STREQ(stage_entry(13).title, "雲の上");
  EXPECT_EQ(stage_entry(13).background, 5);
  // Walks the whole table, special rows included, so an effect set on a wrong row is caught too.
  for (int i = -1; i <= 20; ++i) {
    const StageEffect want = i == 11 ? StageEffect::strong_wind
                             : i == 19 ? StageEffect::low_gravity
                                       : StageEffect::none;
    EXPECT_EQ(stage_entry(i).effect, want) << i;
  }
  for (int i : {7, 8, 9, 18}) EXPECT_EQ(stage_entry(i).background, 0) << i;
  EXPECT_EQ(stage_entry(11).background, 3);
  EXPECT_EQ(stage_entry(19).background, 8);
  EXPECT_STREQ(stage_entry(6).title, "さあっ 海だ 泳ごう！！");     // two ASCII spaces
  EXPECT_STREQ(stage_entry(19).title, "低重力！！\xE3\x80\x80宇宙ステージ");  // U+3000
}

TEST(StageTable, StageSelectTextsJoinLabelAndTitle) {
  for (int i = 1; i <= 20; ++i) {
    const std::string want = std::string(stage_entry(i).label) + " " + stage_entry(i).title;
    EXPECT_EQ(stage_names()[i - 1], want) << i;
  }
  // The loop builds its expected text from the table itself, so these literals pin the actual
  // wording. The list starts at 0, so stage 19 is element 18.
  EXPECT_STREQ(stage_names()[0], "1-1 出発の始まり");
  EXPECT_STREQ(stage_names()[18], "4-4 低重力！！　宇宙ステージ");
}

TEST(LoadStage, PublishesTheRowAndKeepsTheWorldForSpecialStages) {
  test::FakePlatform p;
  auto g = std::make_unique<Game>(p, CommandLine{});
  // Difficulty 2 makes stages 13 and 17 load map333 and map342, which is why those files are
  // installed.
  g->difficulty = 2;
  test::install_map(p, "Data\\map\\map333.fmf", test::small_map(20, 15));
  test::install_map(p, "Data\\map\\map342.fmf", test::small_map(20, 15));
  test::install_map(p, "Data\\map\\map000.fmf", test::small_map(20, 15));
  test::install_map(p, "Data\\map\\demomap.fmf", test::small_map(20, 15));
  load_stage(*g, 13);
  EXPECT_STREQ(g->stage.stage_label, "3-3");
  EXPECT_EQ(g->stage.background, 5);
  EXPECT_EQ(g->stage.zone_background, 5);
  // Worlds count from 0 here: (13 - 1) / 5 = 2, though the label says 3-3.
  EXPECT_EQ(g->stage.stage_world, 2);
  load_stage(*g, 17);
  EXPECT_EQ(g->stage.stage_world, 3);
  load_stage(*g, 0);
  EXPECT_STREQ(g->stage.stage_title, "テストステージ");
  EXPECT_EQ(g->stage.stage_world, 3);  // the test stage keeps the last world
  load_stage(*g, -1);
  EXPECT_STREQ(g->stage.stage_label, "デモ");
  EXPECT_EQ(g->stage.background, 1);
  // Still 3 from stage 17, two loads earlier.
  EXPECT_EQ(g->stage.stage_world, 3);
}

}  // namespace
}  // namespace petrica
