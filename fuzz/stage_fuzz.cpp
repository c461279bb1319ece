// A fuzzed map loaded as a stage and played for a few hundred whole play
// frames with fuzzed input, every pass of the game's own play frame running.
//
// Input: either a whole FMF file (starting "FMF_"), played with no input, or
// a small map described by the input itself:
//   byte 0      width - 1 (1..64 cells)   byte 1  height - 1 (1..32 cells)
//   next bytes  the three layers, 3 * width * height, missing bytes 0
//   the rest    input, one byte a frame: bits 0..7 hold LEFT RIGHT UP DOWN
//               Z X TAB ENTER; with no input left the last byte stays held.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/frame_orders.h"
#include "app/app_records.h"
#include "game/game.h"
#include "game/load_stage.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "stage/stage.h"
#include "stage/stage_table.h"
#include "support/fake_platform.h"

using namespace petrica;

namespace {

constexpr int kFrames = 300;
constexpr int kInputKeys[8] = {key::kLeft, key::kRight, key::kUp, key::kDown,
                               key::kZ,    key::kX,     key::kTab, key::kEnter};

std::vector<uint8_t> map_file(const uint8_t* data, size_t size, size_t& used) {
  if (size >= 4 && std::memcmp(data, "FMF_", 4) == 0) {
    used = size;
    return {data, data + size};
  }
  const int32_t w = size > 0 ? 1 + data[0] % 64 : 1;
  const int32_t h = size > 1 ? 1 + data[1] % 32 : 1;
  const size_t cells = static_cast<size_t>(3 * w * h);
  std::vector<uint8_t> file = {'F', 'M', 'F', '_'};
  for (int32_t v : {static_cast<int32_t>(cells), w, h}) {
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<uint8_t>(v >> shift));
  }
  file.insert(file.end(), {32, 32, 3, 8});
  const size_t from = std::min<size_t>(size, 2);
  used = std::min(size, from + cells);
  file.insert(file.end(), data + from, data + used);
  file.resize(20 + cells, 0);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t used = 0;
  std::vector<uint8_t> file = map_file(data, size, used);

  test::FakePlatform p;
  p.keep_frames = false;
  auto game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
  for (int i = 0; i < kTextureCount; ++i) g.assets.textures[i] = i;
  g.options.se_on = 1;
  g.options.music_on = 1;
  g.options.high_quality = size % 2;
  g.progress.hp = {6, 6, 6};
  g.progress.reached_stage = {1, 1, 1};
  p.files[local_path(stage_map_path(0, 1))] = std::move(file);
  try {
    load_stage(g, 1);
  } catch (const GameExit&) {
    return 0;  // a map the game refuses
  }
  g.flow.play_state = PlayState::live;
  g.player.air = 256;
  uint8_t held = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (used < size) held = data[used++];
    p.held_keys.clear();
    for (int bit = 0; bit < 8; ++bit) {
      if (held & (1 << bit)) p.held_keys.insert(kInputKeys[bit]);
    }
    try {
      if (run_play_frame(g) != StageExit::none) break;
    } catch (const GameExit&) {
      break;  // Esc or a fatal error ends the run as it would the game
    }
  }
  return 0;
}
