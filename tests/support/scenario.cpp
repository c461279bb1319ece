/*
 * Sets up a live stage 1 on the fake platform and advances it, either by the player's passes alone
 * or by the whole play frame.
 */
#include "support/scenario.h"

#include "app/frame_orders.h"
#include "game/camera.h"
#include "game/player.h"
#include "game/terrain_collision.h"

namespace petrica::test {

Scenario::Scenario(const FmfMap& map) {
  // Made-up handles: sound 3 gets 103, texture 3 gets 3.
  for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
  for (int i = 0; i < kTextureCount; ++i) g.assets.textures[i] = i;
  g.options.se_on = 1;
  g.options.music_on = 1;
  // The map has to be in the fake files before load_stage loads the stage.
  install_map(p, "Data\\map\\map111.fmf", map);
  load_stage(g, 1);
  g.flow.play_state = PlayState::live;
  g.progress.hp = {6, 6, 6};
  g.player.air = 256;
}

void Scenario::frame() {
  p.clear_screen();
  update_camera(g);
  update_player(g);
  if (g.player.pipe_state == 0 && g.player.returning == 0) collide_player_with_terrain(g);
}

StageExit Scenario::play_frame() { return run_play_frame(g); }

void fill_row(FmfMap& m, int row, int from, int to, uint8_t code) {
  for (int x = from; x <= to; ++x) m.set(FmfLayer::terrain, x, row, code);
}

}  // namespace petrica::test
