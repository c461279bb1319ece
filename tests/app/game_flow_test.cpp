#include "app/game_flow.h"
#include "app/run_harness.h"

#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "game/save_game.h"
#include "save/save_file.h"
#include "support/temp_dir.h"
#include "support/test_maps.h"

namespace petrica {
namespace {

// A stage whose goal stands where the player starts: it is cleared at once.
FmfMap goal_at_start() {
  FmfMap m = FmfMap::blank(40, 15);
  for (int x = 0; x < 40; ++x) m.set(FmfLayer::terrain, x, 12, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 2, 12, object::kGoal);  // the goal's box then holds the player's start
  return m;
}

FmfMap no_goal() {
  FmfMap m = goal_at_start();
  m.set(FmfLayer::objects, 2, 12, 0);
  return m;
}

struct Flow {
  test::TempDir dir;
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  Flow() {
    p.keep_frames = false;
    p.close_after_messages = 5000;  // a stage that never ends closes the window
    for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
    read_save(g);  // the defaults: every difficulty at stage 1, 6 hit points
  }
  void map(int difficulty, int stage, const FmfMap& m) { test::install_map(p, stage_map_path(difficulty, stage), m); }
};

TEST(GameFlow, ClearingTheReachedStageSavesTheNextAndGoesOn) {
  Flow f;
  f.g.difficulty = 1;
  f.g.progress.reached_stage[1] = 3;
  write_save(f.g);
  f.g.progress.play_stage[1] = 3;
  f.map(1, 3, goal_at_start());
  EXPECT_EQ(run_stage(f.g), Scene::stage);
  EXPECT_EQ(test::read_bytes("save.dat")[11], 4);
  EXPECT_EQ(f.g.progress.play_stage[1], 4);
  EXPECT_EQ(f.p.played(f.g.assets.snd(Sound::stageclear)), 1);
}

TEST(GameFlow, AReplayedStageSavesNothingAndReturnsToTheTitle) {
  Flow f;
  f.g.progress.reached_stage[0] = 5;
  f.g.progress.stars[0] = 12;
  write_save(f.g);
  const auto before = test::read_bytes("save.dat");
  f.g.progress.play_stage[0] = 2;
  f.g.flow.replay_mode = 1;
  f.map(0, 2, goal_at_start());
  EXPECT_EQ(run_stage(f.g), Scene::title);
  EXPECT_EQ(test::read_bytes("save.dat"), before);
  EXPECT_EQ(f.g.progress.reached_stage[0], 5);
}

TEST(GameFlow, LeavingFromThePauseScreenRestoresTheSavedRun) {
  Flow f;
  f.g.progress.play_stage[0] = 1;
  f.map(0, 1, no_goal());
  // Once the banner has gone, lose hit points and stars, then pause and leave.
  f.g.progress.hp[0] = 2;
  f.g.progress.stars[0] = 30;
  f.p.held_keys = {};
  // Frame numbers count the fade in (86) and the banner (259).
  std::string error;
  auto script = InputScript::parse("400 TAB\n402\n404 T\n", &error);
  ASSERT_TRUE(script) << error;
  f.p.set_input_script(&*script);
  start_frame_count(f.g);
  EXPECT_EQ(run_stage(f.g), Scene::title);
  EXPECT_EQ(f.g.progress.hp[0], 6);
  EXPECT_EQ(f.g.progress.stars[0], 0);
  EXPECT_EQ(f.g.flow.title_demo, 1);
}

TEST(GameFlow, EscDuringPlayEndsTheProgramNormally) {
  Flow f;
  f.g.progress.play_stage[0] = 1;
  f.map(0, 1, no_goal());
  std::string error;
  auto script = InputScript::parse("100 ESC\n", &error);
  f.p.set_input_script(&*script);
  start_frame_count(f.g);
  try {
    run_stage(f.g);
    FAIL();
  } catch (const GameExit& e) {
    EXPECT_EQ(e.status(), kExitNormal);
  }
}

TEST(GameFlow, TheDemoPassEndsSixtyFramesAfterItsGoalWithoutASound) {
  Flow f;
  f.p.files[local_path(stage_map_path(0, -1))] = write_fmf(goal_at_start());
  f.p.close_after_messages = 86 + 60 + 86 + 6;  // close during the second pass
  try {
    run_title(f.g);
  } catch (const GameExit&) {
  }
  EXPECT_EQ(f.p.played(f.g.assets.snd(Sound::stageclear)), 0);
  // fade in, 59 presented demo frames (the 60th ends the pass unpresented), fade out
  EXPECT_GE(f.p.presents, 86 + 59 + 86);
  EXPECT_EQ(f.p.played(f.g.assets.snd(Sound::title)), 1);
}

}  // namespace
}  // namespace petrica
