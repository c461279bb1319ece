/*
 * Builds small maps, draws them on a fake platform and checks which sheet, source cell, position
 * and blend each recorded call has. A map is written out in the file format and read back before
 * it is drawn, so a scene also depends on that round trip. Drawing is split in two passes, front
 * and back, and each helper clears the frame first, so its result holds one pass only. Tests
 * change the camera, options or switch state between passes, and that state stays for the later
 * draws of the same scene.
 */
#include "render/terrain.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "support/test_maps.h"

namespace petrica {
namespace {

// Distinct made-up handles, so a recorded call tells which sheet it was cut from.
constexpr int kTile = 1;
constexpr int kCountblock = 2;
constexpr int kStarswitch = 3;

// Member order matters: the game is built on the platform p, and g refers to the game, so p has to
// come first and g last.
struct Scene {
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  explicit Scene(const FmfMap& m) {
    g.assets.textures[static_cast<int>(Texture::tile)] = kTile;
    g.assets.textures[static_cast<int>(Texture::countblock)] = kCountblock;
    g.assets.textures[static_cast<int>(Texture::starswitch)] = kStarswitch;
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(read_map(g.map, write_fmf(m)));
  }
  std::vector<test::DrawCall> front() {
    p.clear_screen();
    draw_terrain(g);
    return p.frame;
  }
  std::vector<test::DrawCall> back() {
    p.clear_screen();
    draw_terrain_extra(g);
    return p.frame;
  }
};

FmfMap filled(int w, int h, uint8_t code) {
  FmfMap m = FmfMap::blank(w, h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) m.set(FmfLayer::terrain, x, y, code);
  return m;
}

// Code 40 also shows the sheet rule: 16 cells of 32 px a row, so 40 = 2 * 16 + 8 is cut from (8 *
// 32, 2 * 32) = (256, 64). Rounding down instead of toward zero would give x = -5, not -4.
TEST(Terrain, PositionsTruncateTowardZeroInLowQualityAndStayFractionalInHigh) {
  Scene s(filled(40, 20, 40));
  s.g.camera.offset_x = -100.5f;
  s.g.camera.offset_y = 0;
  s.g.options.high_quality = 0;
  auto calls = s.front();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].x, -4);  // cell (3, 0): 96 - 100.5 = -4.5
  EXPECT_EQ(calls[0].src_x, 256);
  EXPECT_EQ(calls[0].src_y, 64);
  s.g.options.high_quality = 1;
  calls = s.front();
  EXPECT_EQ(calls[0].x, -4.5f);
}

// The 640 x 480 view holds 20 columns and 15 rows of 32 px, fewer than the map has in either
// direction, so a cell drawn outside the view would show in the count.
TEST(Terrain, DrawsOnlyTheCellsInTheView) {
  Scene s(filled(40, 20, 40));
  s.g.camera.offset_x = -64;
  s.g.camera.offset_y = 0;
  auto calls = s.front();
  float min_x = 1e9, max_x = -1e9;
  for (const auto& c : calls) {
    min_x = std::min(min_x, c.x);
    max_x = std::max(max_x, c.x);
  }
  EXPECT_EQ(min_x, 0);      // column 2 is the first visible one
  EXPECT_EQ(max_x, 608);    // column 21; column 22 would start at 640
  EXPECT_EQ(calls.size(), 20u * 15u);
}

TEST(Terrain, ANarrowMapDrawsItsOwnColumnsOnly) {
  Scene s(filled(10, 20, 40));
  // The left half of the screen would correspond to columns -10 to -1, which do not exist; the
  // column range has to be cut to the map, not just to the view.
  s.g.camera.offset_x = 320;  // a 10-column map sits against the right edge
  s.g.camera.offset_y = 0;
  auto calls = s.front();
  EXPECT_EQ(calls.size(), 10u * 15u);
  for (const auto& c : calls) EXPECT_GE(c.x, 320);
}

// Codes 2 and 3 take turns: each is drawn in one toggle state and left out in the other, so both
// passes give two calls and calls[0] comes from a different cell each time.
TEST(Terrain, ToggleAndConveyorPicturesFollowTheToggleState) {
  FmfMap m = FmfMap::blank(20, 15);
  m.set(FmfLayer::terrain, 0, 0, 2);
  m.set(FmfLayer::terrain, 1, 0, 3);
  m.set(FmfLayer::terrain, 2, 0, 97);
  Scene s(m);
  auto calls = s.front();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].src_x, 64);  // code 2 in state 0
  EXPECT_EQ(calls[1].src_x, 32);  // 97 by the sheet rule: (32, 192)
  s.g.switches.toggle_state = 1;
  calls = s.front();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].src_x, 96);  // code 3 in state 1
  EXPECT_EQ(calls[0].src_y, 0);
  EXPECT_EQ(calls[1].src_x, 0);   // 97 shows 96's picture
  EXPECT_EQ(calls[1].src_y, 192);
}

TEST(Terrain, BlendsPerCode) {
  struct Case {
    uint8_t code;
    int pulse;
    BlendMode mode;
    int param;
  };
  // Pulse is tried at its ends: at 0, code 125 gets parameter 0 while 128 gets 255. Code 40 checks
  // that an ordinary tile is drawn without any blend.
  for (const Case& k : {Case{9, 0, BlendMode::alpha, 127}, Case{8, 0, BlendMode::alpha, 127},
                        Case{125, 0, BlendMode::alpha, 0}, Case{126, 255, BlendMode::alpha, 255},
                        Case{128, 0, BlendMode::alpha, 255}, Case{130, 255, BlendMode::alpha, 1},
                        Case{131, 0, BlendMode::alpha, 128}, Case{40, 0, BlendMode::none, 0}}) {
    FmfMap m = FmfMap::blank(20, 15);
    m.set(FmfLayer::terrain, 0, 0, k.code);
    Scene s(m);
    s.g.pulse.pulse = k.pulse;
    auto calls = s.front();
    ASSERT_EQ(calls.size(), 1u) << int(k.code);
    EXPECT_EQ(calls[0].blend, k.mode) << int(k.code);
    EXPECT_EQ(calls[0].blend_param, k.param) << int(k.code);
  }
}

TEST(Terrain, BackPassDrawsScenerySwitchOutlinesAndLandingBlocks) {
  FmfMap m = FmfMap::blank(20, 15);
  m.set(FmfLayer::terrain, 0, 0, 115);
  m.set(FmfLayer::terrain, 1, 0, 117);
  m.set(FmfLayer::terrain, 2, 0, 105);
  m.set(FmfLayer::terrain, 3, 0, 177);
  m.set(FmfLayer::terrain, 4, 0, 9);    // water: front pass only
  m.set(FmfLayer::terrain, 5, 0, 170);  // draws nothing anywhere
  Scene s(m);
  auto calls = s.back();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].handle, kCountblock);
  EXPECT_EQ(calls[0].src_x, 64);
  EXPECT_EQ(calls[1].src_y, 64);
  EXPECT_EQ(calls[2].src_x, 288);
  EXPECT_EQ(calls[2].src_y, 192);
  EXPECT_EQ(calls[3].src_x, 32);
  EXPECT_EQ(calls[3].src_y, 352);
  s.g.switches.groups[0].running = 1;
  EXPECT_EQ(s.back().size(), 3u);  // a running group's blocks show their digits instead
  // The one front call is the water, so the running group's blocks do not move over to the front
  // pass.
  EXPECT_EQ(s.front().size(), 1u);
}

TEST(Terrain, SwitchesShowIdleRunningAndUsedUpFrames) {
  FmfMap m = FmfMap::blank(20, 15);
  m.set(FmfLayer::terrain, 0, 0, 113);
  m.set(FmfLayer::terrain, 1, 0, 118);
  Scene s(m);
  auto calls = s.front();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].src_x, 0);
  EXPECT_EQ(calls[0].src_y, 32);
  EXPECT_EQ(calls[1].handle, kStarswitch);
  // Code 113 follows groups[1], and its running frame is one cell to the right of the idle one.
  s.g.switches.groups[1].running = 1;
  s.g.switches.star_switch_on = 1;
  calls = s.front();
  EXPECT_EQ(calls[0].src_x, 32);
  EXPECT_EQ(calls[1].src_x, 32);
  s.g.switches.star_switch_on = 2;
  // A star switch at 2 is no longer drawn; the call that remains is the switch of group 1, which
  // is still running.
  EXPECT_EQ(s.front().size(), 1u);
}

}  // namespace
}  // namespace petrica
