// Runs the built game as a separate process, for end-to-end tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace petrica::test {

struct RunResult {
  int status = -1;      // exit status, or -1 when the process did not exit normally
  int signal = 0;       // the signal that ended it, if one did
  std::string err;      // what it wrote on stderr
  long peak_kb = 0;     // the largest peak resident memory of the program seen in /proc
};

// Changes to the environment of the child: a value sets the variable, none
// removes it.
using EnvChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A program started in a process group of its own.
struct RunningProgram {
  int pid = -1;
  std::filesystem::path err_file;
  std::string name;      // the program's file name, to find it under a wrapper
  bool wrapped = false;
};

RunningProgram start_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                             const std::filesystem::path& dir, const std::vector<std::string>& wrapper = {},
                             const EnvChanges& env = {});
// Waits at most `timeout_s` seconds, then kills the whole group; whatever of
// the group is still running when its leader ends is killed too.
RunResult wait_program(const RunningProgram& running, int timeout_s = 120);
// SIGKILL to the program and everything it started.
void kill_program(const RunningProgram& running);

// Runs `program` with `args` in `dir`, optionally wrapped by `wrapper`
// (for example xvfb-run); waits at most `timeout_s` seconds, then ends the
// program and everything it started. While it runs, the peak memory of
// `program` (the wrapper's child too) is read from /proc. Unless `env` says
// otherwise, the game takes its data and keeps its save in `dir`
// and settings (PETRICA_DATA, PETRICA_SAVE_DIR and PETRICA_CONFIG_DIR), as a game folder made by
// make_game_dir expects.
RunResult run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::filesystem::path& dir, const std::vector<std::string>& wrapper = {},
                      int timeout_s = 120, const EnvChanges& env = {});

// The game executable of the build.
std::filesystem::path game_executable();

// A working directory whose Data/ holds the built pictures and sounds and
// the given maps (name -> FMF bytes) in place of the built ones.
void make_game_dir(const std::filesystem::path& dir,
                   const std::vector<std::pair<std::string, std::vector<uint8_t>>>& maps = {},
                   bool built_maps = true);

}  // namespace petrica::test
