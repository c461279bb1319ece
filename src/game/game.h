// All state of one run of the game. A test makes a fresh Game on a fake
// platform; nothing lives outside it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/asset_catalogue.h"
#include "game/app_records.h"
#include "game/bosses/boss_records.h"
#include "game/camera.h"
#include "game/enemies/enemy_tables.h"
#include "game/fireballs.h"
#include "game/item_blocks.h"
#include "game/lifts.h"
#include "game/pickups.h"
#include "game/player.h"
#include "game/switch_blocks.h"
#include "game/wind.h"
#include "platform/platform.h"
#include "save/options.h"
#include "save/records_file.h"
#include "save/settings.h"
#include "save/settings_file.h"
#include "stage/progress.h"
#include "stage/stage.h"
#include "stage/tile_map.h"

namespace petrica {

enum class InputMode : int { keyboard = 0, controller = 1 };

struct Game {
  Game(Platform& platform, CommandLine command_line)
      : platform(platform), command_line(std::move(command_line)) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& platform;
  CommandLine command_line;
  RunHarness harness;
  std::string save_path = "save.dat";  // main() puts it in the player's save folder
  std::string records_path;            // records.txt beside the save; empty: kept in memory only
  std::string ghosts_folder;           // the time attacks' ghosts beside the save; empty: none are kept
  // A save held here instead of save.dat: a watched replay never writes the player's save.
  std::optional<std::vector<uint8_t>> memory_save;

  InputMode input_mode = InputMode::keyboard;
  int pad_bits = 0;
  FrameClock clock;
  Pulse pulse;
  Options options;
  Settings settings;
  SettingsStore settings_store;
  AssetCatalogue assets;
  LoadingScreen loading;
  int difficulty = 0;

  GameFlow flow;
  Overlays overlays;
  StageRun run;
  Records records;
  TimeAttack attack;
  ReplayView replay_view;
  Credits credits;
  Menu menu;
  SettingsScreen settings_screen;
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

// What a copy of a run does with a member of Game (the automatic player runs
// twins of a game and snapshots of their moving state).
enum class RecordUse {
  own,     // the run's own, never copied: command line, harness, loading screen
  fixed,   // fixed while a stage plays: copied once into a twin
  moving,  // changed by play frames: every snapshot saves and restores it whole
  tables,  // big tables: a snapshot saves only their used records
};

// Every member of Game but the platform, in declaration order, with its use.
// This list is the one place a new member is added; the twin copy and the
// snapshot are made from it, and a test checks that it names every member.
// (Three fields of the fixed `stage` change during play: background,
// zone_background and stage_effect; the snapshot saves them besides.)
// The use reaches f as a compile-time constant (`decltype(use)::value`), so
// f can leave out what does not apply to a record's type.
template <RecordUse kUse>
using RecordUseTag = std::integral_constant<RecordUse, kUse>;

template <typename F>
void for_each_game_record(F&& f) {
  constexpr RecordUseTag<RecordUse::own> own;
  constexpr RecordUseTag<RecordUse::fixed> fixed;
  constexpr RecordUseTag<RecordUse::moving> moving;
  constexpr RecordUseTag<RecordUse::tables> tables;
  f("command_line", &Game::command_line, own);
  f("harness", &Game::harness, own);
  f("save_path", &Game::save_path, fixed);
  f("records_path", &Game::records_path, fixed);
  f("ghosts_folder", &Game::ghosts_folder, fixed);
  f("memory_save", &Game::memory_save, fixed);
  f("input_mode", &Game::input_mode, fixed);
  f("pad_bits", &Game::pad_bits, moving);
  f("clock", &Game::clock, moving);
  f("pulse", &Game::pulse, moving);
  f("options", &Game::options, fixed);
  f("settings", &Game::settings, fixed);
  f("settings_store", &Game::settings_store, own);
  f("assets", &Game::assets, fixed);
  f("loading", &Game::loading, own);
  f("difficulty", &Game::difficulty, fixed);
  f("flow", &Game::flow, moving);
  f("overlays", &Game::overlays, moving);
  f("run", &Game::run, moving);
  f("records", &Game::records, fixed);
  f("attack", &Game::attack, own);
  f("replay_view", &Game::replay_view, own);
  f("credits", &Game::credits, fixed);
  f("menu", &Game::menu, fixed);
  f("settings_screen", &Game::settings_screen, fixed);
  f("stage", &Game::stage, fixed);
  f("map", &Game::map, tables);
  f("player", &Game::player, moving);
  f("camera", &Game::camera, moving);
  f("item_blocks", &Game::item_blocks, moving);
  f("pickups", &Game::pickups, tables);
  f("lifts", &Game::lifts, moving);
  f("enemies", &Game::enemies, tables);
  f("bosses", &Game::bosses, moving);
  f("switches", &Game::switches, moving);
  f("fireballs", &Game::fireballs, moving);
  f("progress", &Game::progress, moving);
  f("wind", &Game::wind, moving);
  f("air_counter", &Game::air_counter, moving);
}

}  // namespace petrica
