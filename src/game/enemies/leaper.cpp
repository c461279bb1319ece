// The leaper (kind 7): rises from its resting height until it meets a
// ceiling or is far above the player, drops back, rests hidden and leaps again.
#include <cmath>

#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"

namespace petrica {
namespace {

constexpr float kRiseSpeed = -6;   // px per frame
constexpr float kFallSpeed = 6;    // px per frame
constexpr float kHighAbove = 192;  // px above the player where it turns
constexpr int kRestFrames = 40;    // running frames
constexpr int kSize = 32;          // px

bool head_against_ceiling(const Game& game, const Leaper& e) {
  bool hit = false;
  const int col = static_cast<int>(e.x / kSize);
  const int row = static_cast<int>(e.y / kSize);
  for_each_solid_cell(game, col, row, [&](int c, int r) {
    if (kSize * c - 26 < e.x && e.x < kSize * c + 26 && kSize * r + 16 < e.y && e.y < kSize * r + 32) hit = true;
  });
  return hit;
}

void update_one(Game& game, Leaper& e) {
  if (e.state == leaper_rising) {
    e.vy = kRiseSpeed;
    if (head_against_ceiling(game, e)) e.state = leaper_falling;
    if (game.player.y - kHighAbove > e.y) e.state = leaper_falling;
  }
  if (e.state == leaper_falling) {
    e.vy = kFallSpeed;
    if (e.y > e.home_y) {
      e.state = leaper_resting;
      e.rest_timer = kRestFrames;
      e.y = e.home_y;
    }
  }
  if (e.state == leaper_resting) {
    e.vy = 0;
    e.vx = 0;
    if (world_runs(game) && --e.rest_timer <= 0) e.state = leaper_rising;
  }
  // Resting out of sight, it still hurts at its spot.
  if (player_touchable(game) && box_hit_strict(game, e.x - 26, e.x + 26, e.y - 58, e.y + 26)) {
    enemy_touch(game, TouchEffect::standard);
  }
  if (world_runs(game)) {
    e.x += e.vx;
    e.y += e.vy;
  }
  if (e.state == leaper_rising || e.state == leaper_falling) {
    draw_enemy(game, Texture::enemy7, e.x, e.y, e.vy < 0 ? 0 : kSize, 0, kSize, kSize, false, Pixels::whole);
  }
}

}  // namespace

void update_leapers(Game& game) {
  auto& t = game.enemies.leapers;
  for (int i = 0; i < t.count; ++i) {
    if (t.records[i].alive == 1) update_one(game, t.records[i]);
  }
}

}  // namespace petrica
