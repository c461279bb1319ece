// How the player's body meets one cell of the tile grid: the box tests of
// the cell's tile class in their order, each seeing the corrections made
// before it, then the rules of the cell's marker. The pass that walks the
// cells around the body is the caller's; so is what a cell does to the
// stage around the body (switches, item blocks, hurting the player), which
// the rules ask of and tell to a World: the game's own stage, or the level
// checker's model of one.
#pragma once

#include <cstdint>

#include "rules/player_body.h"
#include "rules/tile_catalogue.h"

namespace petrica::terrain {

class World {
 public:
  virtual ~World() = default;

  virtual std::uint8_t tile(int c, int r) const = 0;    // layer 0
  virtual std::uint8_t marker(int c, int r) const = 0;  // layer 2
  virtual int toggle_state() const = 0;
  // Whether a fading platform of class fading_a or fading_b is there.
  virtual bool fading_platform_shown(TileClass cls) const = 0;
  virtual bool count_group_running(int group) const = 0;  // 0..2
  virtual bool star_switch_on() const = 0;

  // A toggle switch bumped from below.
  virtual void flip_toggle() = 0;
  // A count switch (of group 0..2) or the star switch stood on.
  virtual void start_count_group(int group) = 0;
  virtual void start_star_switch() = 0;
  // An item block (code 92..95) bumped from below; the cell's tile becomes
  // a used block.
  virtual void release_power_item(int c, int r, std::uint8_t code) = 0;
  // A damaging tile touched: once for each of its contacts that holds.
  virtual void touch_damaging_tile() = 0;
  // Poison or splash met (class poison or splash), after the body was
  // stopped; once for each test that fired.
  virtual void hit_hazard(TileClass cls) = 0;

  // Markers: a zone's background (0..9), a warp entry (0..7) touched, the
  // countdowns' length in frames, the zone's wind (0/1).
  virtual void enter_background_zone(int background) = 0;
  virtual void touch_warp_entry(int entry) = 0;
  virtual void set_countdown_length(int frames) = 0;
  virtual void set_zone_wind(int wind) = 0;
};

// Whether a fading platform is there at the blocks' pulse (0..255).
bool fading_platform_shown(TileClass cls, int pulse);

// Whether the tiles of a class have any rule for the body: most cells of a
// map are air or scenery, which a walk over the cells may pass over.
inline bool meets_body(TileClass cls) {
  return cls != TileClass::empty && cls != TileClass::translucent_deco && cls != TileClass::decoration &&
         cls != TileClass::star_block && cls != TileClass::scenery;
}

// The tile of cell (c, r) meets the body; true when the body landed on it.
bool meet_tile(body::Body& b, World& world, int c, int r);

// The marker of cell (c, r) meets the body.
void meet_marker(body::Body& b, World& world, int c, int r);

}  // namespace petrica::terrain
