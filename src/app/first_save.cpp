#include "app/first_save.h"

#include <cstdio>
#include <string>

#include "app/app_records.h"
#include "game/game.h"
#include "game/save_game.h"
#include "platform/game_exit.h"
#include "save/save_file.h"

namespace petrica {
namespace {

constexpr const char* kKeepItAside = "壊れたファイルを別の名前で残して、\n新しいセーブで始めますか？";

}  // namespace

void read_save_at_start(Game& game, QuestionScreens& q) {
  try {
    read_save(game);
    return;
  } catch (const DamagedSave& damaged) {
    // Headless without a script nobody can answer: the game ends as it always did.
    if (game.command_line.headless && game.command_line.input_file.empty()) throw;
    // The game's own line, the file, why it cannot be used, the question.
    const std::string question =
        std::string(kSaveFailedText) + "\n" + damaged.path() + "\n" + damaged.reason() + "\n" + kKeepItAside;
    if (!ask_about_message(game, q, question, damaged)) throw GameExit(kExitFatal, damaged.what(), true);
    std::string why;
    const auto aside = keep_save_aside(damaged.path(), save_aside_stamp(), &why);
    if (!aside) fatal_error(save_error_message(damaged.path() + ": cannot be kept aside: " + why));
    std::fprintf(stderr, "petrica: %s: %s; kept aside as %s, a fresh save starts\n", damaged.path().c_str(),
                 damaged.reason().c_str(), aside->c_str());
  }
  read_save(game);
}

}  // namespace petrica
