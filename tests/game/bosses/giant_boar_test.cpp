#include <gtest/gtest.h>

#include "game/bosses/boss_arena.h"

namespace petrica {
namespace {

using test::Arena;

constexpr float kX = 256;  // placed at cell (8, 12), on the arena floor
constexpr float kFloor = 384;

struct Boar : Arena {
  BoarBoss& b = g.bosses.boar;
  Boar() : Arena(2, 8, 12) {}
  explicit Boar(const FmfMap& map) : Arena(map) {}
  void wake() {
    put_player(kX + 48, kFloor);
    boss_frame();
    player_away();
  }
  // Mode changes over n frames, each with the boar's y in the frame of the change.
  std::vector<int> modes_over(int n) {
    std::vector<int> modes{b.mode};
    for (int i = 0; i < n; ++i) {
      boss_frame();
      if (b.mode != modes.back()) modes.push_back(b.mode);
    }
    return modes;
  }
};

TEST(GiantBoar, AwakeItHopsExactlyThreeTimesAndThenChargesLeft) {
  Boar a;
  a.wake();
  EXPECT_EQ(a.b.mode, 1);
  EXPECT_FLOAT_EQ(a.b.y, kFloor - 11.2f);  // a hop rises 11.2 px in its first frame
  std::vector<int> modes{1};
  int landings = 0;
  for (int i = 0; i < 200 && a.b.mode < 6; ++i) {
    a.boss_frame();
    if (a.b.mode != modes.back()) {
      modes.push_back(a.b.mode);
      ++landings;
      if (a.b.mode != 6) {  // the next hop starts on the landing frame
        EXPECT_FLOAT_EQ(a.b.vy, -11.2f);
      }
    }
  }
  EXPECT_EQ(modes, (std::vector<int>{1, 3, 5, 6}));
  EXPECT_EQ(a.b.vx, -8);
  EXPECT_EQ(landings, 3);
}

TEST(GiantBoar, AChargeTurnsAtTheScreenEdges) {
  Boar a;
  a.g.camera.camera_follow = 0;
  a.player_away();
  a.b.mode = 6;
  a.b.x = 4;
  float lowest = a.b.x;
  float highest = a.b.x;
  for (int i = 0; i < 150; ++i) {
    a.boss_frame();
    lowest = std::min(lowest, a.b.x);
    highest = std::max(highest, a.b.x);
  }
  EXPECT_EQ(lowest, -4);    // its left edge passes screen x 0 by one step
  EXPECT_EQ(highest, 460);  // its right edge passes screen x 640: the turn shows a frame later
}

TEST(GiantBoar, AStompTakesASixthOfTheEasyBarAndItStandsStillWhileItFlashes) {
  Boar a;
  a.g.camera.camera_follow = 0;
  a.b.mode = 6;
  a.b.x = 300;
  a.put_player(300 + 50, kFloor - 110, 2);
  a.boss_frame();
  EXPECT_EQ(a.b.boss_hp, 750);
  EXPECT_EQ(a.player().speed_y, -4);
  for (int i = 0; i < 118; ++i) {
    a.put_player(300 + 50, kFloor - 110, 2);
    a.boss_frame();
  }
  EXPECT_EQ(a.b.boss_hp, 750);
  EXPECT_EQ(a.b.x, 300);
  a.put_player(300 + 50, kFloor - 110, 2);
  a.boss_frame();  // the flash ends after the stomp test, and it charges on
  EXPECT_EQ(a.b.boss_hp, 750);
  EXPECT_EQ(a.b.flash, 0);
  EXPECT_EQ(a.b.x, 292);
  a.put_player(300 + 50, kFloor - 110, 2);
  a.boss_frame();
  EXPECT_EQ(a.b.boss_hp, 600);
  EXPECT_EQ(a.hp(), 6);
}

TEST(GiantBoar, DyingItTakesNoFireballsButCanStillBeStompedAndStillHurts) {
  Boar a;
  a.g.camera.camera_follow = 0;
  a.b.mode = 20;
  a.player_away();
  a.fireball_at(0, kX + 40, kFloor);
  a.boss_frame();
  EXPECT_EQ(a.g.fireballs.slots[0].fireball_active, 0);
  EXPECT_EQ(a.b.boss_hp, 900);
  EXPECT_FLOAT_EQ(a.b.vy, 4.05f);
  a.put_player(a.b.x + 50, a.b.y - 110, 2);
  a.boss_frame();
  EXPECT_EQ(a.b.boss_hp, 750);
  a.b.flash = 0;
  a.b.flash_timer = 0;
  a.put_player(a.b.x + 50, a.b.y);
  a.boss_frame();
  EXPECT_EQ(a.hp(), 5);
}

TEST(GiantBoar, DyingItFallsThroughTheFloorAndIsBeatenBelowScreenY600) {
  Boar a;
  a.g.camera.camera_follow = 0;
  a.player_away();
  a.b.mode = 6;
  a.b.boss_hp = 0;
  a.b.boss_hp_shown = 5;
  a.b.boss_bar_fraction = 5.0f / 900;
  a.boss_frames(2);
  EXPECT_EQ(a.b.mode, 20);
  EXPECT_EQ(a.draws_of(Texture::boss3).back().src_y, 128);
  int frames = 0;
  while (a.g.bosses.boss3_state == 1 && frames < 200) {
    a.boss_frame();
    ++frames;
  }
  EXPECT_EQ(a.g.bosses.boss3_state, -1);
  EXPECT_GT(a.b.y, 600);
  EXPECT_LT(a.b.y, 600 + 2 * 4.05f);
}

struct SecondCase {
  const char* name;
  int mode;  // when the bar reaches half
  std::vector<int> modes;
};

std::ostream& operator<<(std::ostream& out, const SecondCase& c) { return out << c.name; }

class BoarSecondPattern : public ::testing::TestWithParam<SecondCase> {};

TEST_P(BoarSecondPattern, AtHalfItsBarItHopsAgainAndChargesTwiceAsFast) {
  const SecondCase& k = GetParam();
  Boar a;
  a.g.camera.camera_follow = 0;
  a.player_away();
  a.b.mode = k.mode;
  a.b.vx = 8;
  a.b.boss_hp = a.b.boss_hp_shown = 450;
  a.b.boss_bar_fraction = 0.5f;
  std::vector<int> modes{a.b.mode};
  for (int i = 0; i < 250 && a.b.mode != 18; ++i) {
    a.boss_frame();
    if (a.b.mode != modes.back()) modes.push_back(a.b.mode);
  }
  EXPECT_EQ(modes, k.modes);
  EXPECT_EQ(a.b.vx, -16);
  const auto body = a.draws_of(Texture::boss3);
  EXPECT_EQ(body.back().src_y, 128);
  EXPECT_EQ(body.back().src_x, 0);  // facing left
}

// Quirk: charging, the boar sinks 0.05 px below the floor on every other
// frame before the floor catches it; when its second pattern begins on such
// a frame its first hop lands at once and it hops four times.
INSTANTIATE_TEST_SUITE_P(GiantBoar, BoarSecondPattern,
                         ::testing::Values(SecondCase{"FromTheFloor", 8, {8, 9, 11, 13, 15, 17, 18}},
                                           SecondCase{"FromACharge", 7, {7, 8, 11, 13, 15, 17, 18}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GiantBoar, OnAScrolledArenaItLandsOnTheScreensFloor) {
  FmfMap map = test::boss_arena(2, 8, 27, 20, 30);
  Boar a(map);
  a.g.camera.offset_y = -480;  // the bottom screen of the map
  a.put_player(kX + 48, 864);
  a.boss_frame();
  a.player_away();
  a.g.player.y = 900;
  const auto modes = a.modes_over(120);
  EXPECT_EQ(modes, (std::vector<int>{1, 3, 5, 6}));
  a.boss_frames(3);
  EXPECT_EQ(a.b.y, 864);  // screen y 384
}

}  // namespace
}  // namespace petrica
