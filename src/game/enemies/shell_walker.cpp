// The shell walker (kind 3): walks on the terrain under its own fall speed,
// turns at walls and at other walkers; a stomp makes it a resting shell, a
// touch from above kicks the shell sliding, and a sliding shell rebounds from
// walls, shoves the player and strikes the walkers it meets until it breaks
// into four pieces and leaves a blue star.
#include "game/enemies/enemies.h"
#include "game/enemies/enemy_steps.h"
#include "game/enemies/walker_grid.h"
#include "game/gates.h"
#include "game/pickups.h"

namespace petrica {
namespace {

constexpr int kSize = 32;             // px
constexpr int kFallSpeed = 2;         // px per frame, no acceleration
constexpr int kWalkSpeed = 2;         // px per frame
constexpr int kSlideSpeed = 4;        // px per frame
constexpr int kSlideCeilingDrop = 5;  // px per frame: a sliding shell knocked off a ceiling
constexpr int kBreakBounces = 12;     // wall rebounds before a shell breaks
constexpr int kStruck = 255;          // `bounces` of a struck record
constexpr float kStompBounce = -6;    // px per frame
constexpr float kKickBounce = -3;     // px per frame
constexpr float kStandAbove = 58;     // px from the player's top to the walker's after a stomp
constexpr float kPieceGravity = 0.3f; // px per frame per frame
constexpr int kCallsPerFrame = 6;
constexpr int kWalkFrames = 3;
constexpr int kShellPicture = 96;     // px on the sheet
constexpr int kPiecePicture = 128;    // px on the sheet: piece i at 128 + 32i

bool walks(const ShellWalker& e) { return e.state == walker_walking; }
bool slides(const ShellWalker& e) { return e.state == shell_sliding; }
bool is_shell(const ShellWalker& e) { return e.state == shell_resting || e.state == shell_sliding; }

// A wall turns a walker or resting shell at walking speed; a sliding shell
// rebounds at sliding speed and counts the rebound.
void rebound(ShellWalker& e, int sign) {
  if (slides(e)) {
    e.vx = sign * kSlideSpeed;
    ++e.bounces;
  } else {
    e.vx = sign * kWalkSpeed;
  }
}

void meet_terrain(Game& game, ShellWalker& e) {
  e.vy = kFallSpeed;
  for_each_solid_cell(game, e.x / kSize, e.y / kSize, [&](int c, int r) {
    const int cx = kSize * c;
    const int cy = kSize * r;
    if (cx - 28 < e.x && e.x < cx + 28 && cy - 36 < e.y && e.y < cy - 24) {  // floor
      e.vy = 0;
      e.y = cy - kSize;
    }
    if (cx - 26 < e.x && e.x < cx + 26 && cy + 16 < e.y && e.y < cy + 28) {  // ceiling
      e.vy = slides(e) ? kSlideCeilingDrop : kFallSpeed;
      e.y = cy + 28;
    }
    if (cx - 32 < e.x && e.x < cx + 8 && cy - 30 < e.y && e.y < cy + 30) {  // wall ahead on the right
      rebound(e, -1);
      e.x = cx - kSize;
    }
    if (cx - 8 < e.x && e.x < cx + 32 && cy - 30 < e.y && e.y < cy + 30) {  // wall on the left
      rebound(e, 1);
      e.x = cx + kSize;
    }
  });
  if (!world_runs(game)) return;
  if (e.state != shell_resting) e.x += e.vx;
  e.y += e.vy;
}

bool player_in(const Game& game, const ShellWalker& e, int x1, int x2, int y1, int y2) {
  return box_hit(game, static_cast<float>(e.x + x1), static_cast<float>(e.x + x2), static_cast<float>(e.y + y1),
                 static_cast<float>(e.y + y2));
}

void stand_player_on(Game& game, const ShellWalker& e) {
  game.player.speed_y = kStompBounce;
  game.player.y = static_cast<float>(e.y) - kStandAbove;
}

void meet_player(Game& game, ShellWalker& e) {
  Player& p = game.player;
  if (player_in(game, e, -28, 28, -56, -48) && slides(e) && p.speed_y > 0) {  // stomp on a sliding shell
    e.state = shell_resting;
    e.vx = 0;
    stand_player_on(game, e);
  }
  if (player_in(game, e, -28, 28, -60, 8) && e.state == shell_resting && p.speed_y > 0) {  // kick
    e.state = shell_sliding;
    if (static_cast<float>(e.x + 15) > p.x) e.vx = kSlideSpeed;
    if (p.x > static_cast<float>(e.x - 15)) e.vx = -kSlideSpeed;  // from straight above it goes left
    p.speed_y = kKickBounce;
  }
  if (player_in(game, e, -28, -18, -60, 8) && slides(e) && e.vx != 0) {  // shoved on its left side
    e.vx = kSlideSpeed;
    p.speed_x = p.facing == 0 ? -3.0f : -5.0f;
  }
  if (player_in(game, e, 18, 28, -60, 8) && slides(e) && e.vx != 0) {  // shoved on its right side
    e.vx = -kSlideSpeed;
    p.speed_x = p.facing == 1 ? 3.0f : 5.0f;
  }
  // Fireballs die on it in every state and never harm it.
  const float x = static_cast<float>(e.x);
  const float y = static_cast<float>(e.y);
  for (Fireball& f : game.fireballs.slots) {
    if (fireball_within(f, x, y, 28)) f.fireball_active = 0;
  }
  if (player_in(game, e, -28, 28, -56, -48) && p.speed_y > 0 && walks(e)) {  // stomp on a walker
    e.state = shell_resting;
    stand_player_on(game, e);
  }
  if (player_in(game, e, -28, 28, -56, 24) && walks(e) && p.invincible == 0) enemy_touch(game, TouchEffect::standard);
}

// `other` lies 24..30 px to the left or right of `e`: e turns away.
void turn_away(ShellWalker& e, const ShellWalker& other) {
  if (e.y < other.y - kSize || e.y > other.y + kSize) return;
  int sign = 0;
  if (e.x >= other.x - 30 && e.x <= other.x - 24) sign = -1;
  if (e.x >= other.x + 24 && e.x <= other.x + 30) sign = 1;
  if (sign == 0) return;
  if (walks(e)) e.vx = sign * kWalkSpeed;
  if (slides(e)) e.vx = sign * kSlideSpeed;
}

// `j` stands exactly one body to the right of `k`: a shell strikes a walker,
// a sliding shell strikes a shell.
void strike(ShellWalker& j, ShellWalker& k) {
  if (j.x != k.x + kSize || j.y < k.y - kSize || j.y > k.y + kSize) return;
  if (walks(j) && is_shell(k)) j.bounces = kStruck;
  if (is_shell(j) && walks(k)) k.bounces = kStruck;
  if (slides(j) && slides(k)) j.bounces = k.bounces = kStruck;
  if (j.state == shell_resting && slides(k)) j.bounces = kStruck;
  if (slides(j) && k.state == shell_resting) k.bounces = kStruck;
}

// Every other walker in table order; only those near can turn or strike it.
void meet_others(ShellWalkers& t, int j) {
  ShellWalker& e = t.records[j];
  if (e.state == shell_breaking) return;
  for (const int k : walkers_near(t, e.x, e.y)) {
    ShellWalker& other = t.records[k];
    if (k == j || other.alive != 1) continue;
    turn_away(e, other);
    turn_away(other, e);
    strike(e, other);
  }
}

void break_shell(Game& game, ShellWalker& e) {
  e.state = shell_breaking;
  const float x = static_cast<float>(e.x);
  const float y = static_cast<float>(e.y);
  for (int i = 0; i < kShellPieces; ++i) {
    e.pieces[i].x = x + static_cast<float>(16 * (i % 2));
    e.pieces[i].y = y + static_cast<float>(16 * (i / 2));
  }
  spawn_blue_star(game, x, y);
}

void draw(Game& game, const ShellWalker& e) {
  const float x = static_cast<float>(e.x);
  const float y = static_cast<float>(e.y);
  switch (e.state) {
    case walker_walking:
      draw_enemy(game, Texture::enemy3, x, y, kSize * e.frame, 0, kSize, kSize, e.vx > 0, Pixels::by_quality);
      break;
    case shell_resting:
    case shell_sliding:
      draw_enemy(game, Texture::enemy3, x, y, kShellPicture, 0, kSize, kSize, false, Pixels::whole);
      break;
    case shell_breaking:
      for (int i = 0; i < kShellPieces; ++i) {
        draw_enemy(game, Texture::enemy3, e.pieces[i].x, e.pieces[i].y, kPiecePicture + kSize * i, 0, kSize, kSize,
                   false, Pixels::by_quality);
      }
      break;
  }
}

void fly_pieces(Game& game, ShellWalker& e) {
  if (scene_runs(game.flow)) {
    for (ShellPiece& piece : e.pieces) {
      piece.x += piece.vx;
      piece.y += piece.vy;
      piece.vy += kPieceGravity;
    }
  }
  const float bottom = static_cast<float>(kSize * game.map.height);
  for (const ShellPiece& piece : e.pieces) {
    if (piece.y <= bottom) return;
  }
  e.alive = -1;
}

void update_one(Game& game, ShellWalkers& t, int j) {
  ShellWalker& e = t.records[j];
  if (e.state != shell_breaking) {
    meet_terrain(game, e);
    move_in_walker_grid(t, j);
  }
  meet_player(game, e);
  meet_others(t, j);
  if (e.bounces >= kBreakBounces && e.state != shell_breaking) break_shell(game, e);
  if (++e.frame_timer == kCallsPerFrame) {
    e.frame_timer = 0;
    if (++e.frame == kWalkFrames) e.frame = 0;
  }
  draw(game, e);
  if (e.state == shell_breaking) fly_pieces(game, e);
}

}  // namespace

void update_shell_walkers(Game& game) {
  ShellWalkers& t = game.enemies.shell_walkers;
  fill_walker_grid(t);
  for (int j = 0; j < t.count; ++j) {
    if (t.records[j].alive == 1) update_one(game, t, j);
  }
}

}  // namespace petrica
