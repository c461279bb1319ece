// The entry point: reads the command line, runs the game on SDL and turns
// the way the game ended into the process's exit status.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game.h"
#include "app/game_exit.h"
#include "app/game_flow.h"
#include "platform/file_reading.h"
#include "platform/input_script.h"
#include "platform/sdl/sdl_platform.h"

namespace {

constexpr int kBadUsage = 2;

int usage_error(const std::string& message) {
  std::fprintf(stderr, "petrica: %s (see --help)\n", message.c_str());
  return kBadUsage;
}

// The game reads Data/ and writes save.dat in its working directory. Started
// from elsewhere, it moves to the folder it was installed in.
void find_game_folder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory("Data", ec)) return;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  if (fs::is_directory(exe.parent_path() / "Data", ec)) fs::current_path(exe.parent_path(), ec);
}

petrica::FilePtr open_output(const std::string& path) {
  return petrica::FilePtr(std::fopen(path.c_str(), "w"));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = petrica::parse_command_line(args);
  if (auto* error = std::get_if<std::string>(&parsed)) return usage_error(*error);
  petrica::CommandLine cl = std::get<petrica::CommandLine>(std::move(parsed));
  if (cl.help) {
    std::fputs(petrica::usage_text(), stdout);
    return 0;
  }

  std::optional<petrica::InputScript> script;
  if (!cl.input_file.empty()) {
    std::string error;
    const auto text = petrica::read_whole_file(cl.input_file, petrica::kMaxScriptBytes, &error);
    if (!text) return usage_error("cannot read the input script " + cl.input_file + ": " + error);
    script = petrica::InputScript::parse(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()),
                                         &error);
    if (!script) return usage_error(cl.input_file + ":" + error.substr(5));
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
  for (auto& shot : cl.screenshots) shot.file = std::filesystem::absolute(shot.file).string();
  find_game_folder();

  petrica::SdlPlatform platform(cl.headless);
  if (script) platform.set_input_script(&*script);
  auto game = std::make_unique<petrica::Game>(platform, cl);
  game->harness.frame_limit = cl.frames ? *cl.frames : -1;
  game->harness.screenshots = cl.screenshots;
  game->harness.trace = std::move(trace);
  game->harness.record = std::move(record);

  int status = petrica::kExitNormal;
  try {
    petrica::run_game(*game);
  } catch (const petrica::GameExit& e) {
    if (e.has_message()) platform.message_box(e.what(), petrica::kBoxError);
    status = e.status();
  }
  platform.shutdown();
  return status;
}
