/*
 * Allocates the block of records, stores the command line in it and hands it to the Game
 * constructor that binds references into it, then owns it.
 */
#include "app/app_records.h"

#include "game/game.h"

namespace petrica {
namespace {

AppRecordsPtr app_records_for(CommandLine command_line) {
  AppRecordsPtr records(new AppRecords);
  records->command_line = std::move(command_line);
  return records;
}

}  // namespace

// Defined where AppRecords is a complete type, so delete also runs its members' destructors, which
// close open files.
void DropAppRecords::operator()(AppRecords* records) const { delete records; }

Game::Game(Platform& platform, CommandLine command_line)
    : Game(platform, app_records_for(std::move(command_line))) {}

// The names are bound to the block before the Game takes it over.
Game::Game(Platform& platform, AppRecordsPtr records)
    : platform(platform),
      command_line(records->command_line),
      harness(records->harness),
      attack(records->attack),
      replay_view(records->replay_view),
      menu(records->menu),
      settings_screen(records->settings_screen),
      app_records(std::move(records)) {}

}  // namespace petrica
