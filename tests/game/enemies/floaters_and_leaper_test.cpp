// The curse floater and the leaper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/enemies/enemy_stage.h"
#include "game/enemies/enemy_tables.h"

namespace petrica {
namespace {

using test::EnemyStage;
using test::map_with;

// The barrier takes two touches: level 1 drops to 0 and starts a cooldown of 45, then a touch at
// level 0 takes it to -1 and switches it off. The curse lands on the touch after that, so the
// order of the steps matters.
TEST(CurseFloater, TouchesWhileTheBarrierIsUpWearItAwayThenCurse) {
  EnemyStage s(map_with(30, 15, {{4, 4, 6}}));
  Player& p = s.g.player;
  s.put_player(128, 100);
  s.g.flow.paused = 1;  // it still touches while paused, and there is no immunity gate
  p.invincible = 1;
  p.barrier_on = 1;
  p.barrier_level = 1;
  p.fire_power = 1;
  p.jump_power = 1;
  s.step();
  EXPECT_EQ(p.barrier_level, 0);
  EXPECT_EQ(p.barrier_cooldown, 45);
  EXPECT_EQ(p.barrier_on, 1);
  s.step();  // the cooldown runs: nothing at all
  EXPECT_EQ(p.barrier_level, 0);
  // Cleared by hand so that the next touch counts at once instead of waiting out the cooldown.
  p.barrier_cooldown = 0;
  s.step();
  EXPECT_EQ(p.barrier_level, -1);
  EXPECT_EQ(p.barrier_on, 0);
  EXPECT_EQ(p.slowed, 0);
  EXPECT_EQ(s.hits(), 0);
  s.step();
  EXPECT_EQ(p.slowed, 1);
  EXPECT_EQ(p.fire_power, 0);
  EXPECT_EQ(p.jump_power, 0);
  EXPECT_EQ(s.hits(), 1);  // the sound, without a hit point
  // The player is already slowed, so a further touch plays no second sound.
  s.step();
  EXPECT_EQ(s.hits(), 1);
  EXPECT_EQ(s.hp(), 6);
  EXPECT_EQ(s.g.enemies.curse_floaters.records[0].x, 128);  // paused: it keeps its place
}

TEST(CurseFloater, CursingFreesATrappedPlayer) {
  EnemyStage s(map_with(30, 15, {{4, 4, 6}}));
  s.put_player(128 + 56, 128 + 48);  // the box's far corner
  s.g.player.trapped = 1;
  s.step();
  EXPECT_EQ(s.g.player.slowed, 1);
  EXPECT_EQ(s.g.player.trapped, 0);
}

// The speed is 6 * sin(phase), and the phase grows from 0 by 0.05 a frame. One period is 2 * pi /
// 0.05, about 126 frames, and its first half carries the floater 2 * 6 / 0.05 = 240 px to the
// right.
TEST(CurseFloater, SweepsRightAndBackWhileBobbing) {
  EnemyStage s(map_with(40, 15, {{4, 4, 6}}));
  const CurseFloater& e = s.g.enemies.curse_floaters.records[0];
  s.step();
  EXPECT_EQ(e.x, 128);
  EXPECT_TRUE(s.drawn(Texture::enemy6)[0].mirrored);  // vx 0 counts as drifting right
  s.step();
  // The comparison is exact, so the expected value takes the same route through a float 0.05
  // widened to double.
  EXPECT_EQ(e.vx, static_cast<float>(6.0 * std::sin(static_cast<double>(0.05f))));
  float max_x = 0, max_y = 0;
  // 130 frames run a little past one period, which is why the end position gets a wider tolerance
  // than the extremes.
  for (int i = 0; i < 130; ++i) {
    s.step();
    max_x = std::max(max_x, e.x);
    max_y = std::max(max_y, e.y);
    EXPECT_EQ(s.drawn(Texture::enemy6)[0].mirrored, e.vx >= 0);
  }
  EXPECT_NEAR(max_x - 128, 240, 2);
  EXPECT_NEAR(max_y - 128, 35, 2);
  EXPECT_NEAR(e.x, 128, 10);  // back near its start after one period
}

// The extremes start beyond real heights so that the first frame sets both; hidden counts the
// frames that drew no leaper.
struct LeaperRun {
  float min_y = 1e9f, max_y = -1e9f;
  int hidden = 0;
};

// Samples after each step, so the height before the call is not part of the result.
LeaperRun run_leaper(EnemyStage& s, int frames) {
  LeaperRun r;
  const Leaper& e = s.g.enemies.leapers.records[0];
  for (int i = 0; i < frames; ++i) {
    s.step();
    r.min_y = std::min(r.min_y, e.y);
    r.max_y = std::max(r.max_y, e.y);
    if (s.drawn(Texture::enemy7).empty()) ++r.hidden;
  }
  return r;
}

// It moves 6 px a frame from its home at 320. After 32 frames it is at 128, exactly 192 above the
// player, which does not turn it yet; frame 33 reaches 122 and does.
TEST(Leaper, RisesUntilFarAboveThePlayerFallsBackAndRestsHidden) {
  EnemyStage s(map_with(30, 15, {{4, 10, 7}}));
  s.put_player(600, 320);
  const Leaper& e = s.g.enemies.leapers.records[0];
  s.step();
  EXPECT_EQ(e.y, 314);
  EXPECT_EQ(s.drawn(Texture::enemy7)[0].src_x, 0);  // rising picture
  const LeaperRun r = run_leaper(s, 67);  // up 33 frames, down 34, lands
  EXPECT_EQ(r.min_y, 122);                // turned once more than 192 px above the player
  EXPECT_EQ(r.max_y, 326);                // the overshoot below its home
  EXPECT_EQ(e.state, leaper_resting);
  EXPECT_EQ(e.y, 320);
  EXPECT_EQ(run_leaper(s, 38).hidden, 38);
  s.step();
  s.step();
  EXPECT_EQ(e.state, leaper_rising);
  EXPECT_LT(e.y, 320);
}

// The tile in row 7 ends at y = 256. Eleven rises of 6 px give 320 - 66 = 254, the first height
// inside the tile, and there it turns.
TEST(Leaper, TurnsAtACeiling) {
  FmfMap m = map_with(30, 15, {{4, 10, 7}});
  m.set(FmfLayer::terrain, 4, 7, test::kGround);
  EnemyStage s(m);
  s.put_player(600, 320);
  EXPECT_EQ(run_leaper(s, 40).min_y, 254);
}

TEST(Leaper, NeverRisesWhenItsHomeIsFarAboveThePlayer) {
  EnemyStage s(map_with(30, 15, {{4, 10, 7}}));
  s.put_player(600, 320 + 193);
  s.step();
  const Leaper& e = s.g.enemies.leapers.records[0];
  EXPECT_EQ(e.y, 326);  // shows 6 px below its spot for one frame
  ASSERT_EQ(s.drawn(Texture::enemy7).size(), 1u);
  EXPECT_EQ(s.drawn(Texture::enemy7)[0].src_x, 32);
  // The 326 turns up again within these frames, so the short dip repeats after each rest while the
  // height never goes above home.
  const LeaperRun r = run_leaper(s, 200);
  EXPECT_EQ(r.min_y, 320);
  EXPECT_EQ(r.max_y, 326);
}

TEST(Leaper, HurtsAtItsRestingSpotThoughHidden) {
  EnemyStage s(map_with(30, 15, {{4, 10, 7}}));
  s.put_player(600, 320 + 193);
  s.steps(2);
  ASSERT_EQ(s.g.enemies.leapers.records[0].state, leaper_resting);
  s.put_player(128 + 25, 320 - 57);
  s.step();
  EXPECT_TRUE(s.drawn(Texture::enemy7).empty());
  EXPECT_EQ(s.hp(), 5);
  // The hit left the player invincible. Clearing that makes the box the one reason why the next
  // step does not hurt.
  s.g.player.invincible = 0;
  s.put_player(128 + 26, 320);  // the box is strict
  s.step();
  EXPECT_EQ(s.hp(), 5);
}

TEST(Leaper, DrawsAtWholePixelsInHighQuality) {
  EnemyStage s(map_with(30, 15, {{4, 10, 7}}));
  s.put_player(600, 320);
  s.g.options.high_quality = 1;
  s.g.camera.offset_x = 0.5f;
  s.g.camera.offset_y = -0.25f;
  s.step();
  // The camera offset is added first and the fraction is then cut off: 128.5 gives 128, and 314 -
  // 0.25 = 313.75 gives 313 where rounding would give 314.
  EXPECT_EQ(s.drawn(Texture::enemy7)[0].x, 128);
  EXPECT_EQ(s.drawn(Texture::enemy7)[0].y, 313);
}

}  // namespace
}  // namespace petrica
