// The pickup pass: star blocks, burst, placed, switch and blue stars,
// hearts, power items, then the fireballs. Everything here is drawn under the
// front terrain pass.
#include "game/pickups.h"

#include <algorithm>

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/fireballs.h"
#include "game/item_blocks.h"
#include "game/screen_position.h"
#include "rules/contact_boxes.h"
#include "rules/star_blocks.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

constexpr float kStarGravity = 0.2f;    // px per frame per frame
constexpr float kStarDrag = 0.95f;      // fall speed kept per frame
constexpr float kStarFallCap = 5.0f;    // px per frame
constexpr float kBurstStarSlide = 0.96f;  // sideways speed kept per frame
constexpr int kBlinkBelow = 120;        // frames of life left when blinking starts
constexpr int kBlueStarValue = 20;      // stars


void fall(float& y, float& speed_y) {
  y += speed_y;
  speed_y = std::min((speed_y + kStarGravity) * kStarDrag, kStarFallCap);
}

// The last frames of a timed pickup blink: two frames drawn, two hidden.
void set_blink(Game& game, int frames_left) {
  if (frames_left >= kBlinkBelow) {
    game.platform.set_blend(BlendMode::none, 0);
  } else {
    const int m = frames_left % 4;
    game.platform.set_blend(BlendMode::alpha, m == 0 || m == 1 ? 255 : 0);
  }
}

void blend_off(Game& game) { game.platform.set_blend(BlendMode::none, 0); }

void draw_at(Game& game, float x, float y, Texture t, int src_x, int size) {
  const ScreenPoint s = screen_position(game, x, y);
  game.platform.draw_image_part(s.x, s.y, src_x, 0, size, size, game.assets.tex(t), true, false);
}

// Calls f(cell_x, cell_y) for the pickup walls among the 2x2 cells from the
// one that holds (x, y).
template <typename F>
void for_walls_around(const Game& game, float x, float y, F f) {
  const TileMap& map = game.map;
  const int c0 = static_cast<int>(x / kTileSize);
  const int r0 = static_cast<int>(y / kTileSize);
  for (int r = r0; r <= r0 + 1; ++r) {
    for (int c = c0; c <= c0 + 1; ++c) {
      if (c < 0 || r < 0 || c >= map.width || r >= map.height) continue;
      if (is_pickup_wall(map.tile_at(c, r))) f(static_cast<float>(kTileSize * c), static_cast<float>(kTileSize * r));
    }
  }
}

void collect_star(Game& game, int n) {
  play_se(game, Sound::star);
  gain_stars(game, n);
}

// The fan a star block releases: how long the stars live and their
// sideways speeds, each the previous one plus the step.
struct Fan {
  int amount;
  int life;     // frames
  float first;  // px per frame
  float step;
};
constexpr Fan kFans[] = {{6, 480, -5.0f, 2.0f}, {20, 600, -8.333333f, 0.877193f}, {40, 720, -14.0f, 0.717948f}};
constexpr float kBurstStarRise = -5.0f;  // px per frame

void release_stars(Game& game, const ItemBlock& b) {
  play_se(game, Sound::itemblock);
  const Fan* fan = nullptr;
  for (const Fan& f : kFans) {
    if (f.amount == b.amount) fan = &f;
  }
  if (fan == nullptr) return;
  Pickups& pk = game.pickups;
  float speed_x = fan->first;
  for (int i = 0; i < fan->amount; ++i) {
    // A stage holds at most 1024 burst stars; further ones are not made.
    if (pk.burst_star_count >= kBurstStarCapacity) return;
    pk.burst_stars[pk.burst_star_count++] = {1, static_cast<float>(b.x + 8), static_cast<float>(b.y - 16), speed_x,
                                             kBurstStarRise, fan->life};
    speed_x += fan->step;
  }
}

boxes::Body player_box(Player& p) { return {p.x, p.y, p.speed_x, p.speed_y, p.airborne, p.drift_x}; }

void update_star_blocks(Game& game) {
  Player& p = game.player;
  bool bumped = false;
  ItemBlocks& t = game.item_blocks;
  for (int i = 0; i < t.count; ++i) {
    ItemBlock& b = t.blocks[i];
    if (b.kind < star_blocks::kShown || b.kind > star_blocks::kHidden) continue;
    const float X = static_cast<float>(b.x);
    const float Y = static_cast<float>(b.y);
    // The flight back to safety passes through blocks as it passes through
    // walls: one in its way would stop it short of the safe spot for good.
    if (p.returning == 0) {
      const star_blocks::Meeting met = star_blocks::meet(player_box(p), X, Y, b.kind);
      if (met.bumped) bumped = true;
      if (met.opened) release_stars(game, b);
    }
    if (b.kind != star_blocks::kHidden) {
      const ScreenPoint s = screen_position(game, X, Y);
      game.platform.draw_image_part(s.x, s.y, b.kind == star_blocks::kShown ? 320 : 256, 192, kTileSize, kTileSize,
                                    game.assets.tex(Texture::tile), true, false);
    }
  }
  if (bumped) star_blocks::bounce_off(player_box(p));
}

void update_burst_stars(Game& game) {
  const Player& p = game.player;
  Pickups& pk = game.pickups;
  for (int i = 0; i < pk.burst_star_count; ++i) {
    BurstStar& s = pk.burst_stars[i];
    if (s.active != 1) continue;
    if (time_runs(game)) {
      s.x += s.speed_x;
      s.speed_x *= kBurstStarSlide;
      fall(s.y, s.speed_y);
    }
    if (s.x - 28 < p.x && p.x < s.x + 12 && s.y - 64 < p.y && p.y < s.y + 16) {
      s.active = 0;
      collect_star(game, 1);
      continue;
    }
    for_walls_around(game, s.x, s.y, [&](float X, float Y) {
      if (X - 16 < s.x && s.x < X + 32 && Y - 16 < s.y && s.y < Y - 8) {
        s.y = Y - 16;
        s.speed_y = -s.speed_y;
      }
      if (X - 16 < s.x && s.x < X + 32 && Y + 24 < s.y && s.y < Y + 32) {
        s.speed_y = 2;
        s.y = Y + 32;
      }
      if (X - 16 < s.x && s.x < X && Y < s.y && s.y < Y + 32) {
        s.x = X - 17;
        s.speed_x = -s.speed_x;
      }
      if (X + 24 < s.x && s.x < X + 32 && Y < s.y && s.y < Y + 32) {
        s.x = X + 33;
        s.speed_x = -s.speed_x;
      }
    });
    if (!is_paused(game.flow) && --s.life <= 0) {
      s.active = 0;
      continue;
    }
    set_blink(game, s.life);
    draw_at(game, s.x, s.y, Texture::star, 0, 16);
  }
}

// The collection box of a star placed by the map (placed and switch stars).
bool touches_map_star(const Player& p, const PickupPoint& s) {
  return s.x - 28 < p.x && p.x < s.x + 12 && s.y - 64 < p.y && p.y < s.y + 12;
}

void update_placed_stars(Game& game) {
  const Player& p = game.player;
  PickupTable& t = game.pickups.star;
  for (int i = 0; i < t.count; ++i) {
    PickupPoint& s = t.items[i];
    if (s.active != 1) continue;
    if (touches_map_star(p, s)) {
      s.active = 0;
      collect_star(game, 1);
      continue;
    }
    draw_at(game, static_cast<float>(s.x), static_cast<float>(s.y), Texture::star, 0, 16);
  }
}

// Switch stars exist while the star switch runs; its countdown goes on even
// while the game is paused.
void update_switch_stars(Game& game) {
  SwitchBlocks& sw = game.switches;
  if (sw.star_switch_on != 1) return;
  const Player& p = game.player;
  PickupTable& t = game.pickups.switch_star;
  const int left = sw.star_switch_timer;
  for (int i = 0; i < t.count; ++i) {
    PickupPoint& s = t.items[i];
    if (s.active != 1) continue;
    if (touches_map_star(p, s)) {
      s.active = 0;
      collect_star(game, 1);
      continue;
    }
    if ((left < kBlinkBelow && left % 15 == 0) || (left >= kBlinkBelow && left % 60 == 0)) {
      play_se(game, Sound::switchcount);
    }
    set_blink(game, left);
    draw_at(game, static_cast<float>(s.x), static_cast<float>(s.y), Texture::star, 0, 16);
  }
  if (stage_undecided(game.flow)) {
    sw.star_switch_timer -= 1;
    if (sw.star_switch_timer <= 0) sw.star_switch_on = 2;
  }
}

void update_blue_stars(Game& game) {
  const Player& p = game.player;
  Pickups& pk = game.pickups;
  for (int i = 0; i < pk.blue_star_count; ++i) {
    BlueStar& s = pk.blue_stars[i];
    if (s.active != 1) continue;
    if (time_runs(game)) fall(s.y, s.speed_y);
    if (s.x - 28 < p.x && p.x < s.x + 20 && s.y - 64 < p.y && p.y < s.y + 24) {
      s.active = 0;
      collect_star(game, kBlueStarValue);
      continue;
    }
    for_walls_around(game, s.x, s.y, [&](float X, float Y) {
      if (X - 16 < s.x && s.x < X + 32 && Y - 24 < s.y && s.y < Y - 16) {
        s.y = Y - 24;
        s.speed_y = -s.speed_y;
      }
    });
    if (time_runs(game) && --s.life <= 0) {
      s.active = 0;
      continue;
    }
    set_blink(game, s.life);
    draw_at(game, s.x, s.y, Texture::bluestar, 0, 24);
  }
}

void update_hearts(Game& game) {
  const Player& p = game.player;
  PickupTable& t = game.pickups.heart;
  for (int i = 0; i < t.count; ++i) {
    PickupPoint& h = t.items[i];
    if (h.active != 1) continue;
    if (h.x - 26 < p.x && p.x < h.x + 26 && h.y - 58 < p.y && p.y < h.y + 26) {
      h.active = 0;
      game.progress.hp[game.difficulty] += 1;
      play_se(game, Sound::heart);
      continue;
    }
    draw_at(game, static_cast<float>(h.x), static_cast<float>(h.y), Texture::heart2, 0, 32);
  }
}

void give_power(Player& p, int kind) {
  switch (kind) {
    case 1:
      p.fire_power = 1;
      break;
    case 2:
      p.jump_power = 1;
      break;
    case 3:
      p.suit_power = 1;
      break;
    case 4:
      p.barrier_on = 1;
      p.barrier_cooldown = 0;
      p.barrier_level = 3;
      break;
  }
}

void update_power_items(Game& game) {
  Player& p = game.player;
  Pickups& pk = game.pickups;
  static constexpr int kItemSourceX[] = {0, 0, 64, 96, 128};  // by kind
  for (int i = 0; i < pk.power_item_count; ++i) {
    PowerItem& item = pk.power_items[i];
    if (item.active != 1) continue;
    if (item.x - 30 < p.x && p.x < item.x + 30 && item.y - 64 < p.y && p.y < item.y) {
      item.active = 0;
      play_se(game, Sound::heart);
      give_power(p, item.kind);
      continue;
    }
    if (item.kind < 1 || item.kind > 4) continue;
    draw_at(game, static_cast<float>(item.x), static_cast<float>(item.y), Texture::item, kItemSourceX[item.kind], 32);
  }
}

}  // namespace

void gain_stars(Game& game, int n) {
  int& stars = game.progress.stars[game.difficulty];
  stars += n;
  if (stars > 99) {
    game.progress.hp[game.difficulty] += 1;
    play_se(game, Sound::heart);
    stars = n == 1 ? 0 : stars - 100;
  }
}

void spawn_blue_star(Game& game, float x, float y) {
  Pickups& pk = game.pickups;
  // A stage holds at most 64 blue stars; further ones are not made.
  if (pk.blue_star_count >= kBlueStarCapacity) return;
  pk.blue_stars[pk.blue_star_count++] = {1, x, y, -0.95f, 360};
}

void update_pickups(Game& game) {
  blend_off(game);
  update_star_blocks(game);
  update_burst_stars(game);
  blend_off(game);
  update_placed_stars(game);
  update_switch_stars(game);
  blend_off(game);
  update_blue_stars(game);
  blend_off(game);
  update_hearts(game);
  update_power_items(game);
  update_fireballs(game);
}

}  // namespace petrica
