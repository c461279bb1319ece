// A tiny stage for the enemy pass: a map with enemies and markers, play live,
// the player put where the test says.
#pragma once

#include <gtest/gtest.h>

#include "game/enemies/enemies.h"
#include "support/scenario.h"

namespace petrica::test {

inline constexpr uint8_t kGround = 40;  // a plain solid tile

struct EnemyStage : Scenario {
  explicit EnemyStage(const FmfMap& m) : Scenario(m) { put_player(5000, 5000); }
  // Runs the enemy pass once on a fresh frame.
  void step() {
    p.clear_screen();
    update_enemies(g);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void put_player(float x, float y, float speed_y = 0) {
    g.player.x = x;
    g.player.y = y;
    g.player.speed_y = speed_y;
  }
  int hits() const { return p.played(sound_handle(Sound::statusdown)); }
  // Draw calls of one sheet in the last frame.
  std::vector<DrawCall> drawn(Texture t) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : p.frame) {
      if (c.handle == g.assets.tex(t) && (c.kind == CallKind::image_part || c.kind == CallKind::image_rotated)) {
        out.push_back(c);
      }
    }
    return out;
  }
  Fireball& fireball(int slot, float x, float y, float speed_x) {
    Fireball& f = g.fireballs.slots[slot];
    f = {1, x, y, speed_x, 0, 120};
    return f;
  }
};

// A blank map of the given size with one object code at (c, r).
inline FmfMap map_with(int width, int height, std::initializer_list<std::tuple<int, int, int>> objects) {
  FmfMap m = small_map(width, height);
  m.set(FmfLayer::objects, 1, 1, 0);  // the player is placed by the tests
  for (const auto& [c, r, code] : objects) m.set(FmfLayer::objects, c, r, static_cast<uint8_t>(code));
  return m;
}

}  // namespace petrica::test
