// The player's moving part, copied out of the Player for the shared body and
// terrain rules (rules/player_body.h, rules/terrain_rules.h) and back in.
#pragma once

#include <type_traits>
#include <utility>

#include "game/player.h"
#include "rules/player_body.h"

namespace petrica {

// Every field of body::Body with the Player field it is copied from.
template <typename F>
void for_each_body_field(F&& f) {
  using body::Body;
  f(&Player::x, &Body::x);
  f(&Player::y, &Body::y);
  f(&Player::speed_x, &Body::speed_x);
  f(&Player::speed_y, &Body::speed_y);
  f(&Player::drift_x, &Body::drift_x);
  f(&Player::airborne, &Body::airborne);
  f(&Player::jump_held, &Body::jump_held);
  f(&Player::facing, &Body::facing);
  f(&Player::anim_distance, &Body::anim_distance);
  f(&Player::in_water, &Body::in_water);
  f(&Player::pipe_state, &Body::pipe_state);
  f(&Player::pipe_timer, &Body::pipe_timer);
  f(&Player::pipe_mask, &Body::pipe_mask);
  f(&Player::landed_on_solid, &Body::landed_on_solid);
  f(&Player::safe_x, &Body::safe_x);
  f(&Player::safe_y, &Body::safe_y);
}

inline body::Body body_of(const Player& p) {
  body::Body b;
  for_each_body_field([&](auto from, auto to) {
    static_assert(std::is_same_v<decltype(p.*from), decltype(std::as_const(b).*to)>, "a field copied to another type");
    b.*to = p.*from;
  });
  return b;
}

inline void set_body(Player& p, const body::Body& b) {
  for_each_body_field([&](auto to, auto from) { p.*to = b.*from; });
}

inline body::Powers powers_of(const Player& p) {
  return {p.suit_power, p.jump_power, p.slowed, p.trapped, p.returning};
}

}  // namespace petrica
