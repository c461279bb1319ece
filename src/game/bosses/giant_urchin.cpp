// Boss 2, the giant sea urchin: tours a rectangle of the fixed arena; ten
// fireball hits or a stomp enrage it, and it shoots its eight spines.
#include <array>

#include "game/game.h"
#include "game/gates.h"
#include "rules/contact_boxes.h"
#include "game/bosses/boss_common.h"
#include "game/bosses/bosses.h"
#include "game/enemies/enemies.h"

namespace petrica {
namespace {

// The order carries meaning: the tour is 0 to 3, and kBossDormant is -1, so a test for mode <=
// kRight alone also takes a sleeping urchin. Modes up to kSecondVolley can still turn into kDying.
enum UrchinMode : int {
  kUp = 0,
  kLeft = 1,
  kDown = 2,
  kRight = 3,
  kRaging = 4,
  kSpinesOut = 5,
  kVolley = 6,
  kGathered = 7,
  kSecondVolley = 8,
  kDying = 9,
};

constexpr boxes::WakeRange kWake = boxes::kBossWake[1];

// Speeds by pattern, px per frame.
constexpr float kUpSpeed[2] = {2, 4};
constexpr float kSideSpeed[2] = {3, 5};
constexpr float kRageSpeed[2] = {2, 4};

// The tour's turning lines and the rage's box, screen px.
constexpr float kTourTop = 140;
constexpr float kTourLeft = 70;
constexpr float kTourBottom = 288;
constexpr float kTourRight = 440;
constexpr float kRageTop = 160;
constexpr float kRageBottom = 288;
constexpr float kRageLeft = 40;
constexpr float kRageRight = 480;

constexpr int kRageFrames = 480;
constexpr int kSpinesOutFrames[2] = {120, 60};
constexpr int kVolleyFrames[2] = {120, 90};
constexpr int kGatherFrames = 64;
constexpr int kBurstEnd = 8;         // the second volley moves while its count is below this
constexpr int kSecondVolleySound = 50;  // ... and again above this, after the sound
constexpr int kSecondVolleyEnd = 200;

constexpr float kDyingGravity = 0.6f;  // px per frame per frame
constexpr float kDyingFall = 4.5f;     // px per frame at most

constexpr int kRageHits = 10;
constexpr int kStompDamage = 75;
constexpr float kStompBounce = -4;  // px per frame
constexpr int kFireballDamage = 12;

struct Offset {
  float x, y;
};
// Where the spines stand out, from the urchin's top-left.
constexpr std::array<Offset, kUrchinSpines> kRing{
    {{48, -24}, {96, 0}, {120, 48}, {96, 96}, {48, 120}, {0, 96}, {-24, 48}, {0, 0}}};
// Volley velocities, px per frame, by pattern.
constexpr std::array<Offset, kUrchinSpines> kVolleySpeed[2] = {
    {{{0, -7}, {3.5f, -3.5f}, {7, 0}, {3.5f, 3.5f}, {0, 7}, {-3.5f, 3.5f}, {-7, 0}, {-3.5f, -3.5f}}},
    {{{0, -10}, {5, -5}, {10, 0}, {5, 5}, {0, 10}, {-5, 5}, {-10, 0}, {-5, -5}}}};

void spines_on_ring(UrchinBoss& u) {
  for (int i = 0; i < kUrchinSpines; ++i) {
    u.spines[i].x = u.x + kRing[i].x;
    u.spines[i].y = u.y + kRing[i].y;
  }
}

void launch_spines(UrchinBoss& u, int pattern) {
  for (int i = 0; i < kUrchinSpines; ++i) {
    u.spines[i].vx = kVolleySpeed[pattern][i].x;
    u.spines[i].vy = kVolleySpeed[pattern][i].y;
  }
}

void move_spines(UrchinBoss& u) {
  for (UrchinSpine& s : u.spines) {
    s.x += s.vx;
    s.y += s.vy;
  }
}

// The pictures stand in two rows of four, with a separate pair of rows for the second pattern.
// Spine 5 in the second pattern comes from x 384 + 32 = 416, y 192 + 32 = 224.
void draw_spines(Game& game, const UrchinBoss& u) {
  for (int i = 0; i < kUrchinSpines; ++i) {
    const int src_y = (u.phase == 1 ? 192 : 128) + (i < 4 ? 0 : 32);
    draw_boss_part(game, u.spines[i].x, u.spines[i].y, 384 + 32 * (i % 4), src_y, 32, 32, Texture::boss2);
  }
}

// Step of the current mode; the tour's turns and the waking run the next
// mode's step at once.
void step_mode(Game& game, UrchinBoss& u) {
  const int ph = u.phase;
  for (;;) {
    // The turning lines are screen px while u.x and u.y are world px, so the camera offset is
    // added before comparing.
    const float sx = u.x + game.camera.offset_x;
    const float sy = u.y + game.camera.offset_y;
    switch (u.mode) {
      case kBossDormant:
        if (!boss_wakes(game, u.x, u.y, kWake.across, kWake.up_down)) return;
        start_boss_music(game);
        game.camera.camera_follow = 0;
        u.mode = kUp;
        continue;
      case kUp:
        u.vy = -kUpSpeed[ph];
        u.vx = 0;
        if (sy >= kTourTop) return;
        u.mode = kLeft;
        // The next mode's step replaces this velocity before the frame's move; otherwise the
        // urchin would go one more step past the line.
        continue;
      case kLeft:
        u.vx = -kSideSpeed[ph];
        u.vy = 0;
        if (sx >= kTourLeft) return;
        u.mode = kDown;
        continue;
      case kDown:
        u.vy = kUpSpeed[ph];
        u.vx = 0;
        if (sy <= kTourBottom) return;
        u.mode = kRight;
        continue;
      case kRight:
        u.vx = kSideSpeed[ph];
        u.vy = 0;
        // This turn only changes the mode: the urchin still heads right this frame and starts up
        // on the next one.
        if (sx > kTourRight) u.mode = kUp;
        return;
      case kRaging:
        // Inside the box the velocity stays as it is, so the rage is a diagonal bounce; being past
        // an edge sets the sign of one axis. An urchin enraged at the tour's top, above 160, is
        // sent down by the same test.
        if (sy < kRageTop) u.vy = kRageSpeed[ph];
        if (sy > kRageBottom) u.vy = -kRageSpeed[ph];
        if (sx < kRageLeft) u.vx = kRageSpeed[ph];
        if (sx > kRageRight) u.vx = -kRageSpeed[ph];
        if (--u.mode_timer <= 0) {
          u.mode = kSpinesOut;
          u.mode_timer = kSpinesOutFrames[ph];
        }
        spines_on_ring(u);
        draw_spines(game, u);
        return;
      case kSpinesOut:
        spines_on_ring(u);
        if (--u.mode_timer <= 0) {
          play_boss_throw_sound(game);
          u.mode = kVolley;
          launch_spines(u, ph);
          u.mode_timer = kVolleyFrames[ph];
        }
        break;
      case kVolley:
        // Timer and spines stop together while the stage is not live, so a volley keeps its
        // length: 120 moves at 7 px make 840 px, 90 at 10 px make 900 px.
        if (stage_live(game)) {
          if (--u.mode_timer <= 0) {
            u.mode = ph == 0 ? kUp : kGathered;
            u.mode_timer = kGatherFrames;
          }
          move_spines(u);
        }
        break;
      case kGathered:
        for (UrchinSpine& s : u.spines) {
          // Centres the 32 px picture on the 128 px body: (128 - 32) / 2 = 48.
          s.x = u.x + 48;
          s.y = u.y + 48;
        }
        if (--u.mode_timer <= 0) {
          u.mode = kSecondVolley;
          launch_spines(u, 1);
          u.mode_timer = 0;
        }
        break;
      case kSecondVolley:
        if (stage_live(game)) {
          ++u.mode_timer;
          if (u.mode_timer == kSecondVolleySound) play_boss_throw_sound(game);
          if (u.mode_timer >= kSecondVolleyEnd) {
            u.mode = kUp;
            u.mode_timer = kGatherFrames;
          }
          // The spines burst out for counts 1 to 7, 70 px at 10 px per frame, hang still from 8 to
          // 50, then fly on from 51 to 200.
          if (u.mode_timer < kBurstEnd || u.mode_timer > kSecondVolleySound) move_spines(u);
        }
        break;
      case kDying:
        if (stage_live(game)) {
          // Gravity builds on the speed the last mode left. From rest, the eighth frame reaches
          // 4.8 and is held to 4.5.
          u.vy += kDyingGravity;
          if (u.vy > kDyingFall) u.vy = kDyingFall;
          u.vx = 0;
          if (u.y > static_cast<float>(32 * game.map.height)) game.bosses.boss2_state = kBossBeaten;
        }
        return;
      default:
        return;
    }
    // Modes 5 to 8: the spines are drawn and the urchin stands.
    draw_spines(game, u);
    // Clears the speed left from the rage, so the move at the end of update_giant_urchin adds
    // nothing in these modes.
    u.vx = 0;
    u.vy = 0;
    return;
  }
}

void stomp_and_touch(Game& game, UrchinBoss& u) {
  Player& p = game.player;
  const bool running = time_runs(game);
  if (box_hit_strict(game, u.x - 8, u.x + 104, u.y - 48, u.y - 40)) {
    if (p.speed_y > 0 && u.flash == 0 && u.mode <= kRight) {
      u.boss_hp -= kStompDamage;
      // The flash set here also makes the body and spine tests below fail in this same frame, so a
      // stomp does not hurt the player.
      u.flash = 1;
      u.flash_timer = kFlashFrames;
      p.speed_y = kStompBounce;
      // Fills the hit count, so the rage starts once the flash is over.
      u.fireball_hits = kRageHits;
    } else if (p.speed_y < 0 && p.invincible == 0 && u.flash == 0 && running) {
      enemy_touch(game, TouchEffect::standard);
    }
  }
  if (box_hit_strict(game, u.x - 8, u.x + 104, u.y - 40, u.y + 104) && p.invincible == 0 && u.flash == 0 &&
      running) {
    enemy_touch(game, TouchEffect::standard);
  }
  if (u.mode == kBossDormant) return;
  for (const UrchinSpine& s : u.spines) {
    if (box_hit_strict(game, s.x - 28, s.x + 28, s.y - 60, s.y + 28) && p.invincible == 0 && u.flash == 0 &&
        running) {
      enemy_touch(game, TouchEffect::standard);
    }
  }
}

void draw_body(Game& game, const UrchinBoss& u) {
  const int p = u.phase == 1 ? 128 : 0;
  int src_x = 0;
  int src_y = p;
  switch (u.mode) {
    case kBossDormant:
      src_x = 384;
      src_y = 0;
      break;
    case kUp:
    case kLeft:
    case kDown:
    case kRight:
      src_x = u.flash == 1 ? 256 : 0;
      break;
    case kDying:
      src_x = 256;
      src_y = 128;
      break;
    default:
      src_x = 128;
      break;
  }
  draw_boss_part(game, u.x, u.y, src_x, src_y, 128, 128, Texture::boss2);
}

}  // namespace

void update_giant_urchin(Game& game) {
  UrchinBoss& u = game.bosses.urchin;
  step_mode(game, u);
  if (game.bosses.boss2_state == kBossBeaten) return;
  stomp_and_touch(game, u);

  // Fireballs in the box are used up in every mode, but only those taken during the tour cost hit
  // points and count toward the rage.
  const int hits = take_fireballs(game, u.x - 28, u.x + 120, u.y - 28, u.y + 120);
  if (u.mode >= kUp && u.mode <= kRight) {
    u.boss_hp -= hits * kFireballDamage;
    u.fireball_hits += hits;
  }
  // A sleeping urchin does not rage, whatever hits an earlier attempt left.
  if (u.fireball_hits >= kRageHits && u.mode >= kUp && u.mode <= kRight && u.flash == 0) {
    u.mode = kRaging;
    u.vx = u.vy = -kRageSpeed[u.phase];
    u.mode_timer = kRageFrames;
    u.fireball_hits = 0;
  }
  // Both tests read the HUD bar's fraction, which drains toward boss_hp, so the second pattern and
  // death come when the bar gets there, not at the hit. They follow the rage test, so death wins
  // if both fall in one frame.
  if (u.boss_bar_fraction <= 0.5f) u.phase = 1;
  if (u.boss_bar_fraction <= 0 && u.mode <= kSecondVolley) u.mode = kDying;

  count_down_flash(game, u.flash, u.flash_timer);
  set_flash_blend(game, u.flash, u.flash_timer);
  draw_body(game, u);
  // The move comes last, so the hit boxes and the body use one position within a frame. A flashing
  // urchin stays in place although step_mode goes on setting its speed.
  if (u.flash == 0 && time_runs(game)) {
    u.x += u.vx;
    u.y += u.vy;
  }
}

}  // namespace petrica
