// All state of one run of the game. A test makes a fresh Game on a fake
// platform; nothing lives outside it.
#pragma once

#include <array>
#include <string>

#include "app/command_line.h"
#include "app/frame_clock.h"
#include "app/run_harness.h"
#include "app/credits.h"
#include "app/game_flow.h"
#include "app/stage_overlays.h"
#include "assets/asset_catalogue.h"
#include "frontend/menu.h"
#include "game/bosses/boss_records.h"
#include "game/camera.h"
#include "game/enemies/enemy_tables.h"
#include "game/fireballs.h"
#include "game/item_blocks.h"
#include "game/lifts.h"
#include "game/pickups.h"
#include "game/player.h"
#include "game/switch_blocks.h"
#include "platform/platform.h"
#include "render/background.h"
#include "stage/progress.h"
#include "stage/stage.h"
#include "stage/tile_map.h"

namespace petrica {

enum class InputMode : int { keyboard = 0, controller = 1 };

// Flags held as ints. music_on, se_on and show_fps are compared with exactly 1, so another value
// there means off.
struct Options {
  int music_on = 0;
  int se_on = 0;
  int show_fps = 0;
  int high_quality = 0;
};

// Scenes and passes take this by reference and leave their results in it for the next one. Copying
// is deleted, so passing it by value does not compile and changes cannot land in a stray copy.
struct Game {
  Game(Platform& platform, CommandLine command_line)
      : platform(platform), command_line(std::move(command_line)) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Not owned: the platform must outlive the Game.
  Platform& platform;
  CommandLine command_line;
  RunHarness harness;
  std::string save_path = "save.dat";  // main() puts it in the player's save folder

  InputMode input_mode = InputMode::keyboard;
  // Last stored joypad reading; the credits refresh it outside keyboard mode.
  int pad_bits = 0;
  FrameClock clock;
  // Put back to its defaults at each stage start, where air_counter is zeroed too.
  Pulse pulse;
  Options options;
  AssetCatalogue assets;
  LoadingScreen loading;
  // Index into progress.play_stage and progress.reached_stage, so it must stay within those
  // arrays.
  int difficulty = 0;

  GameFlow flow;
  Overlays overlays;
  Credits credits;
  Menu menu;
  Stage stage;
  TileMap map;
  Player player;
  Camera camera;
  ItemBlocks item_blocks;
  Pickups pickups;
  Lifts lifts;
  Enemies enemies;
  Bosses bosses;
  SwitchBlocks switches;
  Fireballs fireballs;
  Progress progress;
  Wind wind;
  int air_counter = 0;
};

}  // namespace petrica
