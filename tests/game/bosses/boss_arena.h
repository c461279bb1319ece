// A one-screen arena with one boss, for the boss tests: 20x15 cells, the
// floor on rows 13 and 14, the player's start at column 1.
#pragma once

#include <algorithm>

#include "game/bosses/bosses.h"
#include "game/camera.h"
#include "render/hud.h"
#include "support/scenario.h"

namespace petrica::test {

inline constexpr int kArenaWidth = 20;
inline constexpr int kArenaHeight = 15;

// Boss b (0 the mole .. 3 the witch) placed at cell (col, row).
inline FmfMap boss_arena(int b, int col, int row, int width = kArenaWidth, int height = kArenaHeight) {
  FmfMap m = FmfMap::blank(width, height);
  fill_row(m, height - 2, 0, width - 1, 40);
  fill_row(m, height - 1, 0, width - 1, 40);
  m.set(FmfLayer::objects, 1, height - 3, object::kPlayerStart);
  m.set(FmfLayer::objects, col, row, static_cast<uint8_t>(9 + b));
  return m;
}

struct Arena : Scenario {
  explicit Arena(const FmfMap& map, int difficulty = 0) : Scenario(map) {
    g.assets.hammer_sound_2 = 90;
    g.assets.boss4_cutout = 91;
    if (difficulty != 0) {
      g.difficulty = difficulty;
      load_stage(g, 1);
    }
    update_camera(g);  // a one-screen map: the view settles at offset 0
  }
  Arena(int b, int col, int row) : Arena(boss_arena(b, col, row)) {}

  // The boss pass and the HUD that drains the bars, as a play frame runs them.
  void boss_frame() {
    p.clear_screen();
    update_bosses(g);
    update_and_draw_hud(g);
  }
  void boss_frames(int n) {
    for (int i = 0; i < n; ++i) boss_frame();
  }
  void put_player(float x, float y, float speed_y = 0) {
    g.player.x = x;
    g.player.y = y;
    g.player.speed_y = speed_y;
  }
  // The player far out of every boss's reach.
  void player_away() { put_player(0, 0); }
  void fireball_at(int slot, float x, float y) {
    Fireball& f = g.fireballs.slots[slot];
    f = Fireball{};
    f.fireball_active = 1;
    f.fireball_x = x;
    f.fireball_y = y;
  }
  int sounds_played(int handle) const { return p.played(handle); }
  int throw_sounds() const { return p.played(90); }
  // Draw calls of a texture in the last frame.
  std::vector<DrawCall> draws_of(Texture t) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : p.frame) {
      if (c.handle == g.assets.tex(t) && c.kind == CallKind::image_part) out.push_back(c);
    }
    return out;
  }
};

}  // namespace petrica::test
