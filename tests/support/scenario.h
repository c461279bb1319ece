// A stage in memory with a fake platform: build a tiny map, place the
// player, hold inputs and run the player's passes frame by frame.
#pragma once

#include <memory>

#include "app/app_records.h"
#include "app/frame_orders.h"
#include "game/game.h"
#include "game/load_stage.h"
#include "support/test_maps.h"

namespace petrica::test {

struct Scenario {
  FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;

  // Loads the map as stage 1 and makes play live, hp 6, sounds on.
  explicit Scenario(const FmfMap& map);

  // One play frame of the passes that move the player:
  // camera, player, then the terrain collision unless in a pipe or flying back.
  void frame();
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // One whole play frame in the game's order: every pass, overlays and the
  // frame's end. Returns the stage exit, if any.
  StageExit play_frame();
  void play_frames(int n) {
    for (int i = 0; i < n; ++i) play_frame();
  }
  Player& player() { return g.player; }
  int hp() const { return g.progress.hp[g.difficulty]; }
  int sound_handle(Sound s) const { return g.assets.snd(s); }
};

// Fills a row of the terrain layer from column `from` to `to` inclusive.
void fill_row(FmfMap& m, int row, int from, int to, uint8_t code);

}  // namespace petrica::test
