// All state of one run of the game. A test makes a fresh Game on a fake
// platform; nothing lives outside it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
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

// The records only app/ and frontend/ read, in one block the Game owns
// (app/app_records.h). The floors below see their names only: a pass of
// game/ or render/ cannot reach into them.
struct CommandLine;
struct RunHarness;
struct TimeAttack;
struct ReplayView;
struct Menu;
struct SettingsScreen;
struct AppRecords;
struct DropAppRecords {
  void operator()(AppRecords* records) const;  // app/app_records.cpp
};
using AppRecordsPtr = std::unique_ptr<AppRecords, DropAppRecords>;

struct Game {
  // Made in app/app_records.cpp, with the block of app/'s records.
  Game(Platform& platform, CommandLine command_line);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

 private:
  Game(Platform& platform, AppRecordsPtr records);

 public:

  Platform& platform;
  // Each of app/'s and frontend/'s records by name, in the block below.
  CommandLine& command_line;
  RunHarness& harness;
  TimeAttack& attack;
  ReplayView& replay_view;
  Menu& menu;
  SettingsScreen& settings_screen;
  AppRecordsPtr app_records;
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
  Credits credits;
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
  own,     // the run's own, never copied: app/'s records, loading screen
  fixed,   // fixed while a stage plays: copied once into a twin
  moving,  // changed by play frames: every snapshot saves and restores it whole
  tables,  // big tables: a snapshot saves only their used records
};

// Every member of Game but the platform and the names of app/'s records (the
// block that holds them is listed), in declaration order, with its use.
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
  f("app_records", &Game::app_records, own);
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
  f("credits", &Game::credits, fixed);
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
