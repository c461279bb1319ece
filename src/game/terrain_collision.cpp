/*
 * Collides the player with the tiles and markers near them, then settles their air. The work is
 * done on a Body copied from the player: tiles change it first, markers second, the air step last,
 * and then it is written back. GameTerrain is the link by which the rules read the stage and act
 * on it, and it writes hits, warp exits and zone settings straight into the game during the
 * passes.
 */
#include "game/terrain_collision.h"

#include <algorithm>

#include "game/game.h"
#include "game/gates.h"
#include "game/sounds.h"
#include "game/player_body.h"
#include "rules/map_codes.h"
#include "rules/player_body.h"
#include "rules/terrain_rules.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

constexpr int kWindowColumns = 21;
constexpr int kWindowRows = 16;
constexpr int kHazardFrames = 120;

// What the tile and marker rules ask of this game's stage and do to it.
class GameTerrain final : public terrain::World {
 public:
  explicit GameTerrain(Game& game) : game_(game) {}

  std::uint8_t tile(int c, int r) const override { return game_.map.tile_at(c, r); }
  std::uint8_t marker(int c, int r) const override { return game_.map.marker_at(c, r); }
  int toggle_state() const override { return game_.switches.toggle_state; }
  bool fading_platform_shown(TileClass cls) const override {
    return terrain::fading_platform_shown(cls, game_.pulse.pulse);
  }
  bool count_group_running(int group) const override { return game_.switches.groups[group].running != 0; }
  // A used-up switch (2) counts as on too, not just a running one.
  bool star_switch_on() const override { return game_.switches.star_switch_on != 0; }

  void flip_toggle() override {
    SwitchBlocks& sw = game_.switches;
    sw.toggle_state = sw.toggle_state == 0 ? 1 : 0;
    play_se(game_, Sound::switch_);
  }
  // Hitting the switch of a running group refills its timer. The group indexes an array of three
  // without a check, so it must be 0 to 2.
  void start_count_group(int group) override {
    SwitchBlocks& sw = game_.switches;
    CountdownGroup& g = sw.groups[group];
    g.running = 1;
    g.timer = sw.countdown_length;
    play_se(game_, Sound::switch_);
  }
  void start_star_switch() override {
    SwitchBlocks& sw = game_.switches;
    sw.star_switch_on = 1;
    sw.star_switch_timer = sw.star_switch_length;
    play_se(game_, Sound::switch_);
  }
  void release_power_item(int c, int r, std::uint8_t code) override {
    play_se(game_, Sound::itemblock);
    Pickups& pk = game_.pickups;
    // With the list full no item appears, yet the block is still used up. The item goes one cell
    // above the block: column 5, row 7 gives x 160, y 192.
    if (pk.power_item_count < kPowerItemCapacity) {
      pk.power_items[pk.power_item_count] = {1, 32 * c, 32 * r - 32, code - 91};
      pk.power_item_count += 1;
    }
    game_.map.set_tile(c, r, tile::kUsedBlock);
  }
  // A spike or lava contact hurts unless immune, never stops the player.
  void touch_damaging_tile() override {
    Player& p = game_.player;
    // A player flying back passes over spikes and lava without losing hp.
    if (player_touchable(game_) && p.returning == 0 && !is_cleared(game_.flow)) {
      p.invincible = 1;
      p.invincible_timer = kHazardFrames;
      game_.progress.hp[game_.difficulty] -= 1;
      play_se(game_, Sound::statusdown);
    }
  }
  // Poison and splash carry the player back to safety.
  void hit_hazard(TileClass cls) override {
    Player& p = game_.player;
    // The hit sets returning, so further contacts on the flight cost nothing, though each one
    // refills the immunity timer.
    if (p.returning == 0 && hearts_can_be_lost(game_)) {
      game_.progress.hp[game_.difficulty] -= 1;
      play_se(game_, Sound::statusdown);
      play_se(game_, cls == TileClass::poison ? Sound::poison : Sound::water);
    }
    p.invincible = 1;
    p.invincible_timer = kHazardFrames;
    p.returning = 1;
  }

  // Just remembered here; warp_through_pipe makes it the stage's background.
  void enter_background_zone(int background) override { game_.stage.zone_background = background; }
  void touch_warp_entry(int entry) override {
    game_.player.warp_x = static_cast<float>(game_.stage.warp_exit_x[entry]);
    game_.player.warp_y = static_cast<float>(game_.stage.warp_exit_y[entry]);
  }
  void set_countdown_length(int frames) override {
    game_.switches.countdown_length = game_.switches.star_switch_length = frames;
  }
  void set_zone_wind(int wind) override { game_.player.zone_wind = wind; }

 private:
  Game& game_;
};

// The refill spaces out the hits, as air left at 0 would cost hp on each live frame. In water 96
// units last 576 frames at one per 6; under low gravity 32 last 96 at one per 3. Immunity is not
// tested.
void lose_air_hit(Game& game, int refill) {
  Player& p = game.player;
  p.invincible = 1;
  p.invincible_timer = kHazardFrames;
  p.air = refill;
  game.progress.hp[game.difficulty] -= 1;
  play_se(game, Sound::statusdown);
}

// The air step moves the body only in water: `b` is the player's body as
// the terrain left it.
void air_step(Game& game, body::Body& b) {
  Player& p = game.player;
  const bool is_live = world_runs(game);  // air is used up and taken in only while the world runs
  switch (static_cast<StageEffect>(game.stage.stage_effect)) {
    case StageEffect::none:
      if (b.in_water == 1 && is_live) {
        body::drag_in_water(b);
        game.air_counter += 1;
        p.slowed = 0;
        // Air is still full when a dive begins, because the first unit goes when the counter
        // passes 5.
        if (p.air == kAirFull) play_se(game, Sound::water);
        if (game.air_counter > 5) {
          p.air -= 1;
          game.air_counter = 0;
        }
      } else if (b.in_water == 0 && is_live) {
        p.air += 5;
        if (p.air > kAirFull) {
          p.air = kAirFull;
          return;
        }
      }
      if (p.air <= 0 && is_live) lose_air_hit(game, 96);
      return;
    case StageEffect::low_gravity:
      // Here air drains in and out of water unless the suit is on, which refills it by 5 a frame.
      // Water drag belongs to the case above, so it does not apply.
      if (p.suit_power == 0) {
        if (is_live) {
          game.air_counter += 1;
          if (game.air_counter > 2) {
            p.air -= 1;
            game.air_counter = 0;
          }
        }
        if (p.air <= 0 && is_live) lose_air_hit(game, 32);
      } else if (is_live) {
        p.air = std::min(p.air + 5, kAirFull);
      }
      return;
    case StageEffect::strong_wind:
      return;
  }
}

}  // namespace

void collide_player_with_terrain(Game& game) {
  Player& p = game.player;
  body::Body b = body_of(p);
  // Contacts are found afresh on each call; a value kept from the last one would outlive the
  // contact.
  b.pipe_mask = 0;
  b.in_water = 0;
  b.landed_on_solid = 0;
  // The window starts at this cell: b.x = 100 gives c0 = 3 and columns 3 to 23. Above the map it
  // shrinks instead of sliding: b.y = -70 gives r0 = -2 and rows 0 to 13.
  const int c0 = static_cast<int>(b.x / 32);
  const int r0 = static_cast<int>(b.y / 32);
  const TileMap& map = game.map;
  GameTerrain terrain(game);
  // A player above the map's top or left of its edge has part of the window
  // outside the grid, where there are no cells to meet.
  const int r_first = std::max(r0, 0);
  const int c_first = std::max(c0, 0);
  // Air, scenery and cells without a marker have no rules to run.
  for (int r = r_first; r < r0 + kWindowRows && r < map.height; ++r) {
    for (int c = c_first; c < c0 + kWindowColumns && c < map.width; ++c) {
      if (terrain::meets_body(tile_info(map.tile_at(c, r)).cls)) terrain::meet_tile(b, terrain, c, r);
    }
  }
  // A separate pass, so markers meet the body where all the tiles have left it.
  for (int r = r_first; r < r0 + kWindowRows && r < map.height; ++r) {
    for (int c = c_first; c < c0 + kWindowColumns && c < map.width; ++c) {
      if (map.marker_at(c, r) != 0) terrain::meet_marker(b, terrain, c, r);
    }
  }
  // Has to follow both passes, which settle in_water, and come before set_body, or the water drag
  // would be lost.
  air_step(game, b);
  set_body(p, b);
}

}  // namespace petrica
