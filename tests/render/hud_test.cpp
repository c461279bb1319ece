/*
 * Draws the HUD on a fake platform and checks the recorded draw calls. Each draw clears the frame,
 * runs update_and_draw_hud once and returns that frame's calls, so one draw stands for one game
 * frame. The same call also changes game state, so the tests read both sides: hit points are
 * written back clamped, and the boss bar's shown value moves on with each draw.
 */
#include "render/hud.h"

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace petrica {
namespace {

struct Hud : test::Scenario {
  Hud() : Scenario(test::small_map(30, 15)) { g.assets.fonts = {1, 2, 3, 4, 5, 6, 7, 8}; }
  std::vector<test::DrawCall> draw() {
    p.clear_screen();
    update_and_draw_hud(g);
    return p.frame;
  }
  // Filters the frame the last draw() left in p.frame, so draw() has to run first. Whole images
  // and parts of images both count.
  std::vector<test::DrawCall> of_image(Texture t) {
    std::vector<test::DrawCall> out;
    for (const auto& c : p.frame) {
      if ((c.kind == test::CallKind::image || c.kind == test::CallKind::image_part) && c.handle == g.assets.tex(t)) {
        out.push_back(c);
      }
    }
    return out;
  }
};

TEST(Hud, HitPointsAreClampedAndStoredBack) {
  struct Case {
    int hp;
    int stored;
  };
  for (const Case& k : {Case{25, 20}, Case{-1, 0}, Case{7, 7}}) {
    Hud h;
    h.g.progress.hp[0] = k.hp;
    h.draw();
    EXPECT_EQ(h.g.progress.hp[0], k.stored);
    EXPECT_EQ(h.of_image(Texture::heart).size(), static_cast<size_t>(k.stored));
  }
}

TEST(Hud, HeartsStandInTwoRowsOfTen) {
  Hud h;
  h.g.progress.hp[0] = 11;
  h.draw();
  // Hearts are 18 px apart and the rows 16 px: heart 6 stands at 416 + 6 * 18 = 524, heart 10
  // opens the second row at 18 + 16 = 34.
  const auto hearts = h.of_image(Texture::heart);
  ASSERT_EQ(hearts.size(), 11u);
  EXPECT_EQ(hearts[0].x, 416);
  EXPECT_EQ(hearts[6].x, 524);
  EXPECT_EQ(hearts[6].y, 18);
  EXPECT_EQ(hearts[10].x, 416);
  EXPECT_EQ(hearts[10].y, 34);
}

TEST(Hud, GaugesGrowFromTheLeft) {
  struct Case {
    int stars;
    int air;
    int star_width;
    int air_width;  // -1: the air gauge is hidden
  };
  // A hundred stars would fill 256 px, cut to whole pixels: 99 * 256 / 100 = 253.44 gives 253. Air
  // is one pixel a unit, and a full 256 hides the gauge and its label.
  for (const Case& k : {Case{50, 256, 128, -1}, Case{99, 255, 253, 255}, Case{0, 3, 0, 3}}) {
    Hud h;
    h.g.progress.stars[0] = k.stars;
    h.player().air = k.air;
    const auto calls = h.draw();
    ASSERT_EQ(h.of_image(Texture::hp_bar).size(), 1u);
    EXPECT_EQ(h.of_image(Texture::hp_bar)[0].w, k.star_width);
    const auto air = h.of_image(Texture::air_bar);
    EXPECT_EQ(air.empty() ? -1 : air[0].w, k.air_width);
    bool air_text = false;
    for (const auto& c : calls) air_text |= c.text == "AIR:";
    EXPECT_EQ(air_text, k.air_width >= 0);
  }
}

TEST(Hud, BossBarMovesInWholeStepsAndSettlesOnItsGrid) {
  struct Case {
    int boss;
    int hp;
    std::vector<int> shown;
  };
  // Boss 1 steps by 4: from 600 toward 590 it shows 596, then 592, and stays, as 588 would fall
  // below the real value. Boss 3 steps by 25.
  for (const Case& k : {Case{1, 590, {596, 592, 592}}, Case{3, 0, {4975, 4950, 4925}}}) {
    Hud h;
    BossHealth& b = h.g.bosses.health(k.boss);
    h.g.bosses.boss_stage = 1;
    h.g.bosses.state(k.boss) = 1;
    b.boss_hp_max = b.boss_hp_shown = k.boss == 1 ? 600 : 5000;
    b.boss_hp = k.hp;
    for (int want : k.shown) {
      h.draw();
      EXPECT_EQ(b.boss_hp_shown, want);
    }
    const auto bar = h.of_image(Texture::boss_hp_bar);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].w, static_cast<int>(static_cast<float>(k.shown.back()) / b.boss_hp_max * 256));
  }
}

TEST(Hud, BossNameAndBarOnlyForAPresentBoss) {
  Hud h;
  h.g.bosses.boss_stage = 1;
  h.g.bosses.boss1_state = 1;
  // The cast assigns the health part alone and leaves the mole's other fields as they were.
  static_cast<BossHealth&>(h.g.bosses.mole) = {150, 150, 150, 1.0f};
  auto calls = h.draw();
  bool named = false;
  for (const auto& c : calls) named |= c.text == "巨大モグラの体力:" && c.x == 160 && c.y == 440;
  EXPECT_TRUE(named);
  h.g.bosses.boss1_state = -1;
  h.draw();
  EXPECT_TRUE(h.of_image(Texture::boss_hp_bar).empty());
}

}  // namespace
}  // namespace petrica
