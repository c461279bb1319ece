// The entry point: reads the command line, runs the game on SDL and turns
// the way the game ended into the process's exit status.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/fatal_screen.h"
#include "app/pack_play.h"
#include "app/pack_tools.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "app/game_flow.h"
#include "app/replay_view.h"
#include "app/run_harness.h"
#include "app/settings_store.h"
#include "app/version.h"
#include "platform/small_files.h"
#include "stage/script_header.h"
#include "platform/input_script.h"
#include "platform/sdl/sdl_platform.h"
#include "render/texts.h"
#include "save/ghost_file.h"
#include "save/save_file.h"
#include "save/save_location.h"
#include "save/settings_location.h"

namespace {

constexpr int kBadUsage = 2;

int usage_error(const std::string& message) {
  std::fprintf(stderr, "petrica: %s (see --help)\n", message.c_str());
  return kBadUsage;
}

// Enters the folder that holds the game's Data/ (the game names its files
// relative to it). On failure the message names every place tried.
bool enter_data_folder(const std::filesystem::path& exe_dir, std::string& message) {
  const petrica::DataFolder data = petrica::find_data_folder(petrica::data_search_of_process(exe_dir));
  std::error_code ec;
  if (data.found) std::filesystem::current_path(*data.found, ec);
  if (data.found && !ec) return true;
  message = petrica::missing_data_message(data.tried);
  return false;
}

petrica::FilePtr open_output(const std::string& path) {
  return petrica::FilePtr(std::fopen(path.c_str(), "w"));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The run's language is a setting rather than a question of the run, so it
  // is taken here and handed to the settings.
  std::optional<petrica::Language> language;
  for (auto at = args.begin(); at != args.end(); ++at) {
    if (*at != "--language") continue;
    if (at + 1 == args.end()) return usage_error("--language needs ja or en");
    if (at[1] != "ja" && at[1] != "en") return usage_error("--language takes ja or en, not " + at[1]);
    language = at[1] == "en" ? petrica::Language::en : petrica::Language::ja;
    args.erase(at, at + 2);
    break;
  }
  auto parsed = petrica::parse_command_line(args);
  if (auto* error = std::get_if<std::string>(&parsed)) return usage_error(*error);
  petrica::CommandLine cl = std::get<petrica::CommandLine>(std::move(parsed));
  if (cl.help) {
    std::fputs(petrica::usage_text(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("petrica %s\n", petrica::kVersion);
    return 0;
  }

  std::optional<petrica::InputScript> script;
  std::string script_text;
  const bool replay = !cl.replay_file.empty();
  if (!cl.input_file.empty() || replay) {
    const std::string& file = replay ? cl.replay_file : cl.input_file;
    std::string error;
    const auto text = petrica::read_small_file(file, petrica::kMaxScriptBytes, &error);
    if (!text) return usage_error("cannot read the input script " + file + ": " + error);
    script_text.assign(reinterpret_cast<const char*>(text->data()), text->size());
    script = petrica::InputScript::parse(script_text, &error);
    if (!script) return usage_error(file + ":" + error.substr(5));
  }
  petrica::FilePtr trace;
  petrica::FilePtr record;
  if (!cl.trace_file.empty() && !(trace = open_output(cl.trace_file))) {
    return usage_error("cannot write the trace " + cl.trace_file);
  }
  if (!cl.record_file.empty() && !(record = open_output(cl.record_file))) {
    return usage_error("cannot write the recording " + cl.record_file);
  }
  // Screenshots are named relative to where the player started the game.
  for (auto& shot : cl.screenshots) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(shot.file, ec);
    if (ec) return usage_error("cannot place the screenshot " + shot.file + ": " + ec.message());
    shot.file = file.string();
  }

  // A proof of a pack's stage (DIR/proofs/N.txt) is watched on that stage.
  bool proof = false;
  if (replay) {
    std::error_code absolute_ec;
    const std::filesystem::path file = std::filesystem::absolute(cl.replay_file, absolute_ec);
    const std::filesystem::path folder = file.parent_path().parent_path();
    int number = 0;
    const std::string stem = file.stem().string();
    const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    std::error_code exists_ec;
    if (file.parent_path().filename() == "proofs" && ec == std::errc() && end == stem.data() + stem.size() &&
        std::filesystem::exists(folder / petrica::kPackIniName, exists_ec)) {
      cl.pack_dir = folder.string();
      cl.stage = number;
      proof = true;
    }
  }
  // A pack named on the command line is read before anything is shown: one
  // that does not read ends the run with its fault in one line.
  std::optional<petrica::Pack> pack;
  if (!cl.pack_dir.empty()) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(cl.pack_dir, ec);
    std::string error;
    if (!ec) pack = petrica::read_pack_folder(folder, &error);
    if (!pack) {
      std::fprintf(stderr, "petrica: %s\n", ec ? (cl.pack_dir + ": " + ec.message()).c_str() : error.c_str());
      return kBadUsage;
    }
    cl.pack_dir = folder.string();
    if (proof && !petrica::proof_is_current(script_text, pack->stages.at(static_cast<size_t>(
                                                             std::clamp(*cl.stage, 1, static_cast<int>(pack->stages.size())) - 1)))) {
      std::fprintf(stderr, "petrica: %s: is a proof of another map; it may not play as it did\n",
                   cl.replay_file.c_str());
    }
    if (cl.stage && (*cl.stage < 1 || *cl.stage > static_cast<int>(pack->stages.size()))) {
      return usage_error("--stage " + std::to_string(*cl.stage) + ": the pack " + cl.pack_dir + " has " +
                         std::to_string(pack->stages.size()) + " stages");
    }
  }

  petrica::SdlPlatform platform(cl.headless);
  platform.set_window_title(petrica::kWindowTitle);
  const std::filesystem::path exe_dir = petrica::executable_dir();
  // Read before entering the data folder: a relative PETRICA_SAVE_DIR is the player's.
  const petrica::SaveSearch save_search = petrica::save_search_of_process(exe_dir);
  const auto config_folder = petrica::choose_config_folder(petrica::config_search_of_process());
  const std::filesystem::path settings_file =
      config_folder ? *config_folder / petrica::kSettingsFileName : std::filesystem::path();
  if (!config_folder) {
    std::fprintf(stderr, "petrica: no folder for the settings: neither PETRICA_CONFIG_DIR, XDG_CONFIG_HOME nor a home "
                         "is known; they are not kept\n");
  }
  // Known before anything is said: even a missing data folder is told in the player's language.
  const petrica::Language run_language = language.value_or(petrica::settings_language(settings_file));
  std::string message;
  if (!enter_data_folder(exe_dir, message)) {
    petrica::report_fatal_error(platform, nullptr, message, cl.headless, run_language);
    return petrica::kExitFatal;
  }
  if (replay && proof) {
    // A pack's proof: its pack and stage, from where it lies.
    cl.input_mode = petrica::played_with_controller(script_text) ? 1 : 0;
    if (!cl.fullscreen) cl.fullscreen = false;
    cl.difficulty = 0;
  } else if (replay) {
    // The stage, the difficulty and the input mode are the script's.
    auto plan = petrica::plan_replay(script_text, ".");
    if (auto* error = std::get_if<std::string>(&plan)) return usage_error(cl.replay_file + ": " + *error);
    const petrica::ReplayPlan& p = std::get<petrica::ReplayPlan>(plan);
    for (const std::string& w : p.warnings) std::fprintf(stderr, "petrica: %s: %s\n", cl.replay_file.c_str(), w.c_str());
    // Played with the keyboard, a script of the controller's inputs alone would move nothing.
    if (!p.controller && script->uses_pad() && !script->uses_keys()) {
      return usage_error(cl.replay_file + ": it names only the controller's inputs, but its header plays it with the keyboard");
    }
    cl.input_mode = p.controller ? 1 : 0;
    if (!cl.fullscreen) cl.fullscreen = false;
    if (p.stage) {
      cl.difficulty = p.stage->difficulty;
      cl.stage = p.stage->stage;
    }
  }
  const petrica::SaveFolder save = petrica::prepare_save_folder(save_search);
  if (!save.error.empty()) {
    petrica::report_fatal_error(platform, nullptr, petrica::save_error_message(save.error), cl.headless,
                                run_language);
    return petrica::kExitFatal;
  }
  if (!cl.import_code.empty()) {
    std::string why;
    const auto folder = petrica::import_share_code(cl.import_code, save.folder, &why);
    if (!folder) {
      std::fprintf(stderr, "petrica: %s\n", why.c_str());
      return kBadUsage;
    }
    std::printf("%s\n", folder->string().c_str());
    return 0;
  }
  if (script) platform.set_input_script(&*script, replay);
  auto game = std::make_unique<petrica::Game>(platform, cl);
  // No frame waits for the disk; every write is done before the game ends.
  game->writes.run_behind();
  // Earlier versions kept the window's size and the scaling beside the save.
  petrica::load_settings(*game, settings_file, save.folder / "display.txt");
  game->settings_store.keep_window = !cl.headless;
  const petrica::Language kept_language = game->settings.language;
  if (language) game->settings.language = *language;
  game->save_path = save.save_file.string();
  game->records_path = (save.folder / petrica::kRecordsFileName).string();
  game->ghosts_folder = (save.folder / petrica::kGhostsFolderName).string();
  if (pack && cl.stage) petrica::enter_pack_stage(*game, *pack, *cl.stage, save.folder);
  if (replay) {
    // A fresh save in memory; the player's own files wait for the title.
    game->replay_view.on = 1;
    game->replay_view.records_path = std::exchange(game->records_path, std::string());
    game->replay_view.ghosts_folder = std::exchange(game->ghosts_folder, std::string());
    game->memory_save = petrica::fresh_save_bytes();
  }
  game->shelf.save_folder = save.folder.string();
  game->shelf.search = petrica::pack_search_folders(save.folder.string(), ".");
  game->harness.frame_limit = cl.frames ? *cl.frames : -1;
  if (script && cl.headless && !cl.frames) petrica::bound_by_script(*game, *script);
  game->harness.screenshots = cl.screenshots;
  game->harness.trace = std::move(trace);
  game->harness.record = std::move(record);

  int status = petrica::kExitNormal;
  try {
    try {
      petrica::run_game(*game);
    } catch (const petrica::GameExit& ended) {
      // The writes still pending are made first; one that fails is said
      // when the game was ending normally.
      try {
        game->writes.wait();
      } catch (const petrica::GameExit&) {
        if (ended.status() == petrica::kExitNormal) throw;
      }
      throw;
    }
    game->writes.wait();
  } catch (const petrica::GameExit& e) {
    if (e.has_message()) {
      // A scripted run has nobody at the keyboard to close the message, and
      // the player has just read one that was a question: both say it on
      // stderr only, as a headless run does, and end.
      if (script || e.shown()) {
        const std::string shown = petrica::localized_lines(game->settings.language, e.what());
        std::fprintf(stderr, "%s: %s\n", petrica::kWindowTitle, shown.c_str());
      } else {
        petrica::report_fatal_error(platform, game.get(), e.what(), cl.headless);
      }
    }
    status = e.status();
  }
  if (petrica::report_missing_screenshots(*game) && status == petrica::kExitNormal) {
    status = petrica::kExitOutputFailed;
  }
  // A language from the command line is this run's, unless the player chose it again.
  if (language && game->settings.language == *language) game->settings.language = kept_language;
  if (game->settings_store.keep_window) petrica::follow_display_choice(*game, true);
  platform.shutdown();
  return status;
}
