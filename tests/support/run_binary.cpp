/*
 * Starts a program in its own process group, watches it until it ends or runs out of time, and
 * collects its exit, its stderr and its peak memory. run_program joins the two halves:
 * start_program builds the environment and arguments and spawns, and wait_program polls /proc and
 * waitpid, then reads the stderr file. RunningProgram carries the state between them; its pid is
 * also the group's id, which is why signals go to the negated number.
 */
#include "support/run_binary.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/temp_dir.h"

extern char** environ;

namespace petrica::test {

namespace fs = std::filesystem;

namespace {

// A small file of /proc, read with plain calls: a process may end while it
// is read, which is not an error here.
std::string read_proc_file(const std::string& path) {
  std::string text;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  // Both the end of the file (0) and an error (-1) stop the loop, and what was read so far is
  // returned.
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fd);
  return text;
}

// The parent's process id and the command name, from /proc/PID/stat.
bool read_stat(const std::string& stat, pid_t& parent, std::string& name) {
  const std::string text = read_proc_file(stat);
  // The name stands in parentheses and may itself hold spaces or parentheses, so it runs from the
  // first opening one to the last closing one.
  const size_t open = text.find('(');
  const size_t close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close + 4 > text.size()) return false;
  name = text.substr(open + 1, close - open - 1);
  // After the closing parenthesis come a space, a one-letter state and a space, so the parent
  // starts 4 characters on: in "42 (a b) S 7" it is 7.
  parent = static_cast<pid_t>(std::atol(text.c_str() + close + 4));
  return true;
}

// VmHWM is the kernel's high-water mark in kB, so a late sample still covers earlier peaks. A
// process that is gone, or has no such line, counts as 0.
long peak_kb_of(pid_t pid) {
  const std::string text = read_proc_file("/proc/" + std::to_string(pid) + "/status");
  const size_t at = text.find("VmHWM:");
  return at == std::string::npos ? 0 : std::atol(text.c_str() + at + 6);
}

// The largest peak memory among `root` and its descendants named `name`.
long peak_kb_in_tree(pid_t root, const std::string& name) {
  std::vector<std::pair<pid_t, pid_t>> links;  // child, parent
  std::vector<pid_t> named;
  std::error_code ec;
  // The error_code forms keep a change in /proc during the walk from throwing; an error just ends
  // the walk.
  for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string id = it->path().filename().string();
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t parent = 0;
    std::string comm;
    if (!read_stat("/proc/" + id + "/stat", parent, comm)) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(id.c_str()));
    links.emplace_back(pid, parent);
    // Linux keeps 15 characters of a command name, so a longer program name is cut the same way
    // before comparing.
    if (comm == name.substr(0, 15)) named.push_back(pid);
  }
  long peak = 0;
  for (pid_t p : named) {
    // Walk up to the root, at most a few generations.
    pid_t at = p;
    // A process missing from the snapshot gives parent 0, which ends the climb. The name alone is
    // not enough: another run of the same program may be alive outside this tree.
    for (int depth = 0; depth < 8 && at != root && at > 1; ++depth) {
      auto it = std::find_if(links.begin(), links.end(), [&](const auto& l) { return l.first == at; });
      at = it == links.end() ? 0 : it->second;
    }
    if (at == root) peak = std::max(peak, peak_kb_of(p));
  }
  return peak;
}

}  // namespace

fs::path game_executable() { return fs::path(PETRICA_GAME_DIR) / "petrica"; }

namespace {

// The parent's environment with the changes applied, as NAME=value strings.
std::vector<std::string> child_environment(const fs::path& dir, const EnvChanges& env) {
  // The defaults come first so that the caller's entries, added after them, win over them.
  EnvChanges changes = {{"PETRICA_DATA", dir.string()}, {"PETRICA_SAVE_DIR", dir.string()},
                       {"PETRICA_CONFIG_DIR", dir.string()}};
  changes.insert(changes.end(), env.begin(), env.end());
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool changed = false;
    for (const auto& c : changes) changed = changed || c.first == name;
    if (!changed) out.push_back(entry);
  }
  // The last change of a name wins.
  for (size_t i = 0; i < changes.size(); ++i) {
    bool later = false;
    for (size_t j = i + 1; j < changes.size(); ++j) later = later || changes[j].first == changes[i].first;
    // A change without a value adds nothing, and the inherited entry was already left out above,
    // so the variable is gone for the child.
    if (!later && changes[i].second) out.push_back(changes[i].first + "=" + *changes[i].second);
  }
  return out;
}

}  // namespace

RunningProgram start_program(const fs::path& program, const std::vector<std::string>& args, const fs::path& dir,
                             const std::vector<std::string>& wrapper, const EnvChanges& env) {
  std::vector<std::string> env_s = child_environment(dir, env);
  std::vector<char*> envp;
  // posix_spawnp wants arrays of plain pointers ended by null. They point into the strings, which
  // must stay alive and unchanged until the spawn.
  for (auto& e : env_s) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_s = wrapper;
  argv_s.push_back(program.string());
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);

  RunningProgram running;
  // An absolute path still names the same file when wait_program opens it, even if this process
  // has changed its folder since.
  running.err_file = fs::absolute(dir) / ".stderr";
  running.name = program.filename().string();
  running.wrapped = !wrapper.empty();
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
  // Group 0 means a new group whose id is the child's own pid.
  posix_spawnattr_setpgroup(&attr, 0);
  // The child moves into `dir` itself: this process's own folder stays put,
  // so programs may be started from several threads at once.
  const fs::path program_path = program.is_relative() && program.has_parent_path() ? fs::absolute(program) : program;
  argv_s[wrapper.size()] = program_path.string();
  // The assignment may have moved the string's characters, so the pointer taken earlier is
  // renewed. The program sits right after the wrapper's words, at index wrapper.size().
  argv[wrapper.size()] = argv_s[wrapper.size()].data();
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // The spawn call returns an error number instead of setting errno. A pid of -1 marks a failed
  // start, for which wait_program returns a default result.
  running.pid = rc == 0 ? pid : -1;
  return running;
}

RunResult wait_program(const RunningProgram& running, int timeout_s) {
  RunResult result;
  if (running.pid < 0) return result;
  int wstatus = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  for (;;) {
    // The sample comes before waitpid, since a process that has been reaped has no entry in /proc
    // any more.
    result.peak_kb = std::max(result.peak_kb, running.wrapped ? peak_kb_in_tree(running.pid, running.name)
                                                              : peak_kb_of(running.pid));
    const pid_t done = waitpid(running.pid, &wstatus, WNOHANG);
    if (done == running.pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill_program(running);
      // After the kill a blocking wait collects the leader, so a timeout shows as signal SIGKILL
      // with status still -1.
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
  // Without the test a failed start, pid -1, would be negated to 1 and signal process 1, and 0
  // would signal the caller's own group.
  if (running.pid > 0) kill(-running.pid, SIGKILL);
}

RunResult run_program(const fs::path& program, const std::vector<std::string>& args, const fs::path& dir,
                      const std::vector<std::string>& wrapper, int timeout_s, const EnvChanges& env) {
  return wait_program(start_program(program, args, dir, wrapper, env), timeout_s);
}

void make_game_dir(const fs::path& dir, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& maps,
                   bool built_maps) {
  const fs::path data = fs::path(PETRICA_GAME_DIR) / "Data";
  fs::create_directories(dir / "Data" / "map");
  // The map folder is a real one so that single maps can be replaced, while the others are links
  // to the build. Making a link throws if the name is taken, so dir has to be fresh.
  for (const char* sub : {"texture", "bgm", "sound"}) fs::create_directory_symlink(data / sub, dir / "Data" / sub);
  if (built_maps) {
    for (const auto& entry : fs::directory_iterator(data / "map")) {
      fs::create_symlink(entry.path(), dir / "Data" / "map" / entry.path().filename());
    }
  }
  for (const auto& [name, bytes] : maps) {
    // The link goes first; writing through it would overwrite the build's own map.
    fs::remove(dir / "Data" / "map" / name);
    write_bytes(dir / "Data" / "map" / name, bytes);
  }
}

}  // namespace petrica::test
