// The player's six fireball slots.
#pragma once

#include <array>

namespace petrica {

struct Game;

struct Fireball {
  int fireball_active = 0;
  float fireball_x = 0;  // top-left of the 32x32 picture, world px
  float fireball_y = 0;
  float fireball_speed_x = 0;  // px per frame
  float fireball_speed_y = 0;
  int fireball_life = 0;  // frames left

  // Every field, in the trace's order (which leaves out the flag).
  template <typename F>
  static void for_each_field(F&& f) {
    f("fireball_active", &Fireball::fireball_active);
    f("fireball_x", &Fireball::fireball_x);
    f("fireball_y", &Fireball::fireball_y);
    f("fireball_speed_x", &Fireball::fireball_speed_x);
    f("fireball_speed_y", &Fireball::fireball_speed_y);
    f("fireball_life", &Fireball::fireball_life);
  }
};

inline constexpr int kFireballSlots = 6;

struct Fireballs {
  std::array<Fireball, kFireballSlots> slots{};
  int fireball_key_held = 0;  // the throw input of the previous frame
};

// Whether the fireball is in flight with its corner strictly within `reach`
// px of (x, y) along both axes.
inline bool fireball_within(const Fireball& f, float x, float y, float reach) {
  return f.fireball_active == 1 && x - reach < f.fireball_x && f.fireball_x < x + reach && y - reach < f.fireball_y &&
         f.fireball_y < y + reach;
}

// Throws, flies, bounces and draws the fireballs: the last step of the
// pickup pass.
void update_fireballs(Game& game);

}  // namespace petrica
