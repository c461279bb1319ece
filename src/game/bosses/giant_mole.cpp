// Boss 1, the giant mole: rises 96 px out of the ground, throws volleys of
// hammers, sinks when the player comes near or after 121 frames up, and
// comes up again where the marker zones around the player say.
#include <array>
#include <cmath>

#include "game/game.h"
#include "game/gates.h"
#include "game/bosses/boss_common.h"
#include "game/bosses/bosses.h"
#include "game/enemies/enemies.h"
#include "rules/contact_boxes.h"
#include "rules/hammers.h"
#include "rules/map_codes.h"

namespace petrica {
namespace {

enum MoleMode : int { kRising = 0, kSinking = 1, kUp = 2, kKnockedDown = 3 };

constexpr boxes::WakeRange kWake = boxes::kBossWake[0];
constexpr int kRiseHeight = 96;    // px out of the ground
constexpr int kRiseSpeed = 4;      // px per frame
constexpr int kSinkSpeed = 6;      // px per frame
constexpr int kKnockedSpeed = 2;   // px per frame
constexpr int kStayUp = 120;       // frames counted up before it sinks
constexpr int kDeepBelow = 4;      // cells below the map where it turns round
constexpr int kComeUpRight = 448;  // world x for a player in a code-32 zone
constexpr int kComeUpLeft = 64;    // world x for a player in a code-33 zone
constexpr int kZoneRight = marker::kMoleZone;
constexpr int kZoneLeft = marker::kMoleZoneLeft;

constexpr float kHammerAngle = 20;         // px of travel per radian of spin

constexpr int kStompDamage = 50;
constexpr float kStompBounce = -6.5f;  // px per frame
constexpr int kFireballDamage = 15;

struct Throw {
  int time;  // attack_timer of the throw
  float divisor;
};
constexpr std::array<Throw, 3> kFirstVolley{{{10, 30}, {20, 55}, {35, 80}}};
constexpr std::array<Throw, 6> kSecondVolley{{{5, 30}, {10, 37.5f}, {15, 45}, {28, 67.5f}, {33, 75}, {38, 87.5f}}};

bool second_pattern(const MoleBoss& m) { return m.boss_bar_fraction < 0.5f; }

void throw_hammer(Game& game, MoleBoss& m, float divisor) {
  for (MoleHammer& h : m.hammers) {
    if (h.active != 0) continue;
    const Player& p = game.player;
    h = {1, static_cast<float>(m.x + 48), static_cast<float>(m.y), (p.x - static_cast<float>(m.x)) / divisor,
         hammers::throw_speed_y(p.y, static_cast<float>(m.y))};
    play_boss_throw_sound(game);
    return;
  }
}

void attack(Game& game, MoleBoss& m) {
  ++m.attack_timer;
  const Player& p = game.player;
  if (boxes::boss_wakes(static_cast<float>(m.x), static_cast<float>(m.y), kWake.across, kWake.up_down, p.x, p.y)) {
    m.mode = kSinking;
  }
  auto volley = [&](const auto& throws) {
    for (const Throw& t : throws) {
      if (m.attack_timer == t.time) throw_hammer(game, m, t.divisor);
    }
  };
  if (second_pattern(m)) {
    volley(kSecondVolley);
  } else {
    volley(kFirstVolley);
  }
}

// Deep below the map: beaten if out of hit points, otherwise it picks where
// to come up from the zone the player stands in and starts rising.
void turn_round_below(Game& game, MoleBoss& m) {
  if (m.boss_hp <= 0) {
    game.bosses.boss1_state = kBossBeaten;
    return;
  }
  const TileMap& map = game.map;
  const Player& p = game.player;
  for (int r = 0; r < map.height; ++r) {
    for (int c = 0; c < map.width; ++c) {
      const int code = map.marker_at(c, r);
      if (code != kZoneRight && code != kZoneLeft) continue;
      const float cx = static_cast<float>(32 * c);
      const float cy = static_cast<float>(32 * r);
      if (cx - 32 < p.x && p.x < cx + 32 && cy - 64 < p.y && p.y < cy + 32) {
        m.x = code == kZoneRight ? kComeUpRight : kComeUpLeft;
      }
    }
  }
  m.mode = kRising;
}

// Slots in order; a hammer falling out of the map ends the flight for this frame.
void fly_hammers(Game& game, MoleBoss& m) {
  const float bottom = static_cast<float>(32 * game.map.height);
  for (MoleHammer& h : m.hammers) {
    if (h.active != 1) continue;
    h.x += h.vx;
    h.vy += hammers::kGravity;
    h.y += h.vy;
    if (box_hit(game, h.x - 24, h.x + 24, h.y - 56, h.y + 24) && game.player.invincible == 0) {
      enemy_touch(game, TouchEffect::standard);
    }
    if (h.y > bottom) {
      h.active = 0;
      return;
    }
  }
}

void stomp_and_touch(Game& game, MoleBoss& m) {
  Player& p = game.player;
  const float x = static_cast<float>(m.x);
  const float y = static_cast<float>(m.y);
  if (box_hit_strict(game, x - 16, x + 112, y - 24, y + 16) && p.speed_y > 0 && m.flash == 0) {
    m.boss_hp -= kStompDamage;
    m.flash = 1;
    m.flash_timer = kFlashFrames;
    m.mode = kKnockedDown;
    p.speed_y = kStompBounce;
  }
  if (box_hit_strict(game, x - 16, x + 112, y + 16, y + 96) && p.invincible == 0 && m.flash == 0 &&
      time_runs(game)) {
    enemy_touch(game, TouchEffect::standard);
  }
}

}  // namespace

void update_giant_mole(Game& game) {
  MoleBoss& m = game.bosses.mole;
  const bool running = time_runs(game);

  switch (m.mode) {
    case kBossDormant:
      if (boss_wakes(game, static_cast<float>(m.x), static_cast<float>(m.y), kWake.across, kWake.up_down)) {
        start_boss_music(game);
        m.mode = kRising;
        if (running) m.y -= kRiseSpeed;
      }
      break;
    case kRising:
      if (running) m.y -= kRiseSpeed;
      break;
    case kSinking:
      if (running) m.y += kSinkSpeed;
      break;
    default:
      break;
  }
  if (m.y <= m.home_y - kRiseHeight && running) {
    m.y = m.home_y - kRiseHeight;
    m.mode = kUp;
  }
  if (m.mode == kUp && running) attack(game, m);
  if (m.attack_timer > kStayUp) {
    m.attack_timer = 0;
    m.mode = kSinking;
  }
  if (m.y > 32 * (game.map.height + kDeepBelow)) {
    turn_round_below(game, m);
    if (game.bosses.boss1_state == kBossBeaten) return;  // gone, hammers and all
  }
  if (running) fly_hammers(game, m);
  if (m.mode == kKnockedDown && running) m.y += kKnockedSpeed;

  const int hammer = game.assets.tex(Texture::hammer);
  for (const MoleHammer& h : m.hammers) {
    if (h.active == 1) draw_boss_spinning(game, h.x, h.y, 1.0, h.x / kHammerAngle, hammer);
  }

  const float x = static_cast<float>(m.x);
  const float y = static_cast<float>(m.y);
  const int hits = take_fireballs(game, x - 16, x + 112, y - 24, y + 96);
  if (m.mode != kBossDormant) m.boss_hp -= hits * kFireballDamage;

  stomp_and_touch(game, m);
  count_down_flash(game, m.flash, m.flash_timer);
  set_flash_blend(game, m.flash, m.flash_timer);
  const int src_x = (second_pattern(m) ? 256 : 0) + (m.flash == 1 ? 128 : 0);
  draw_boss_part(game, x, y, src_x, 0, 128, 256, Texture::boss1);
}

}  // namespace petrica
