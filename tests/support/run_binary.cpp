#include "support/run_binary.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/temp_dir.h"

extern char** environ;

namespace petrica::test {

namespace fs = std::filesystem;

fs::path game_executable() { return fs::path(PETRICA_GAME_DIR) / "petrica"; }

RunningProgram start_program(const fs::path& program, const std::vector<std::string>& args, const fs::path& dir,
                             const std::vector<std::string>& wrapper) {
  std::vector<std::string> argv_s = wrapper;
  argv_s.push_back(program.string());
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);

  RunningProgram running;
  running.err_file = fs::absolute(dir) / ".stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, running.err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // A process group of its own, so that everything it starts (a wrapper's X
  // server, the game under it) can be ended together.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  // The child moves into `dir` itself: this process's own folder stays put,
  // so programs may be started from several threads at once.
  const fs::path program_path = program.is_relative() && program.has_parent_path() ? fs::absolute(program) : program;
  argv_s[wrapper.size()] = program_path.string();
  argv[wrapper.size()] = argv_s[wrapper.size()].data();
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  running.pid = rc == 0 ? pid : -1;
  return running;
}

RunResult wait_program(const RunningProgram& running, int timeout_s) {
  RunResult result;
  if (running.pid < 0) return result;
  int wstatus = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  for (;;) {
    const pid_t done = waitpid(running.pid, &wstatus, WNOHANG);
    if (done == running.pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill_program(running);
      waitpid(running.pid, &wstatus, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Whatever the group's leader left behind goes with it.
  kill(-running.pid, SIGKILL);
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
  std::ifstream in(running.err_file);
  result.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return result;
}

void kill_program(const RunningProgram& running) {
  if (running.pid > 0) kill(-running.pid, SIGKILL);
}

RunResult run_program(const fs::path& program, const std::vector<std::string>& args, const fs::path& dir,
                      const std::vector<std::string>& wrapper, int timeout_s) {
  return wait_program(start_program(program, args, dir, wrapper), timeout_s);
}

void make_game_dir(const fs::path& dir, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& maps,
                   bool built_maps) {
  const fs::path data = fs::path(PETRICA_GAME_DIR) / "Data";
  fs::create_directories(dir / "Data" / "map");
  for (const char* sub : {"texture", "bgm", "sound"}) fs::create_directory_symlink(data / sub, dir / "Data" / sub);
  if (built_maps) {
    for (const auto& entry : fs::directory_iterator(data / "map")) {
      fs::create_symlink(entry.path(), dir / "Data" / "map" / entry.path().filename());
    }
  }
  for (const auto& [name, bytes] : maps) {
    fs::remove(dir / "Data" / "map" / name);
    write_bytes(dir / "Data" / "map" / name, bytes);
  }
}

}  // namespace petrica::test
