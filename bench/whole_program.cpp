// The whole game as a player runs it: start-up times, peak memory and CPU per
// frame in a window (on an Xvfb display of its own), and the speed of a run
// without a window. Prints one table of figures with the goals beside them.
//
//   petrica_whole_program [--quick] [--game PATH]
//
// --quick runs each case once and shorter; --game measures another build of
// the game (with the same Data/ beside it or in the build's game folder).
//
// The game writes its own timings when PETRICA_RUN_TIMES names a file.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStartupRuns = 5;
constexpr int kTitleFrames = 600;
constexpr int kStageFrames = 600;
constexpr int kHeadlessFrames = 5000;
constexpr int kPacedFrames = 3600;  // a minute: the whole easy run's title and first two clears

long long now_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Run {
  bool ok = false;
  std::string why;  // for a run that failed: how it ended and the first line it wrote to stderr
  long long launch_ns = 0;
  long peak_kb = 0;                      // the game's peak resident memory
  std::map<std::string, long long> times;  // what the game wrote
  long long at(const char* name) const {
    auto it = times.find(name);
    return it == times.end() ? -1 : it->second;
  }
  double ms_after_launch(const char* name) const { return (at(name) - launch_ns) / 1e6; }
  double cpu_ms_per_frame() const {
    const long frames = at("counted_presents") - 1;
    return frames > 0 ? (at("last_cpu_ns") - at("first_counted_cpu_ns")) / 1e6 / frames : 0.0;
  }
  double frames_per_second() const {
    const long frames = at("counted_presents") - 1;
    const double s = (at("last_present_ns") - at("first_counted_ns")) / 1e9;
    return frames > 0 && s > 0 ? frames / s : 0.0;
  }
};

// Runs the game in `dir` with extra environment entries and waits for it.
Run run_game(const fs::path& game, const fs::path& dir, const std::vector<std::string>& args,
             const std::vector<std::string>& env_extra) {
  const fs::path times = dir / "run_times.txt";
  const fs::path errors = dir / "run_errors.txt";
  fs::remove(times);
  std::vector<std::string> env_s = env_extra;
  env_s.push_back("PETRICA_RUN_TIMES=" + times.string());
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    const bool overridden = std::any_of(env_s.begin(), env_s.end(),
                                        [&](const std::string& x) { return x.rfind(name + "=", 0) == 0; });
    if (!overridden) env_s.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : env_s) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_s = {game.string()};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  Run run;
  pid_t pid = 0;
  run.launch_ns = now_ns();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  fs::current_path(previous);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.peak_kb = usage.ru_maxrss;
  std::ifstream in(times);
  std::string name;
  long long value = 0;
  while (in >> name >> value) run.times[name] = value;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.at("counted_presents") > 0;
  if (!run.ok) {
    std::ifstream err(errors);
    std::string first;
    std::getline(err, first);
    run.why = (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status)) : std::string("killed")) +
              ", " + std::to_string(run.at("counted_presents")) + " frames counted" +
              (first.empty() ? std::string() : ": " + first);
  }
  return run;
}

// An Xvfb server on a free display with a screen of the given size; stopped
// when this goes out of scope.
struct Xvfb {
  pid_t pid = -1;
  std::string display;
  explicit Xvfb(const std::string& screen = "1280x1024") {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen + "x24", "-nolisten",
                                     "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char buf[32] = {};
    const ssize_t n = pid > 0 ? read(fds[0], buf, sizeof buf - 1) : 0;
    close(fds[0]);
    if (n > 0) display = ":" + std::string(buf, strcspn(buf, "\n"));
  }
  ~Xvfb() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string fmt(const char* format, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  fs::path game = fs::path(PETRICA_GAME_DIR) / "petrica";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      quick = true;
    } else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
      game = fs::absolute(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: petrica_whole_program [--quick] [--game PATH]\n");
      return 2;
    }
  }
  // A folder of its own, so the runs' save file stays out of the game's.
  char tmpl[] = "/tmp/petrica-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  const fs::path dir = tmpl;
  fs::create_directory_symlink(fs::path(PETRICA_GAME_DIR) / "Data", dir / "Data");

  Xvfb xvfb;
  if (xvfb.display.empty()) {
    std::fprintf(stderr, "whole program: cannot start Xvfb\n");
    fs::remove_all(dir);
    return 1;
  }
  // The runs keep their save and settings in the bench's folder, never the player's.
  std::vector<std::string> env = {"DISPLAY=" + xvfb.display, "PETRICA_SAVE_DIR=" + (dir / "save").string(),
                                  "PETRICA_CONFIG_DIR=" + (dir / "config").string()};
  // The sound device when there is one, else the mixer's silent stand-in.
  if (!std::getenv("SDL_AUDIODRIVER") && !fs::exists("/dev/snd")) env.push_back("SDL_AUDIODRIVER=dummy");
  const std::vector<std::string> windowed = {"--keyboard", "--windowed"};
  const std::vector<std::string> stage = {"--difficulty", "0", "--stage", "1"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  std::vector<double> loading_ms;
  std::vector<double> title_ms;
  std::vector<double> loading_cpu_ms;
  std::vector<double> title_cpu_ms;
  for (int i = 0; i < (quick ? 1 : kStartupRuns); ++i) {
    const Run r = run_game(game, dir, with(windowed, {"--frames", "1"}), env);
    if (!r.ok) continue;
    loading_ms.push_back(r.ms_after_launch("first_present_ns"));
    title_ms.push_back(r.ms_after_launch("first_counted_ns"));
    loading_cpu_ms.push_back(r.at("first_present_cpu_ns") / 1e6);
    title_cpu_ms.push_back(r.at("first_counted_cpu_ns") / 1e6);
  }
  const int title_frames = quick ? 120 : kTitleFrames;
  const int stage_frames = quick ? 120 : kStageFrames;
  const Run title = run_game(game, dir, with(windowed, {"--frames", std::to_string(title_frames)}), env);
  const Run play = run_game(game, dir, with(with(windowed, stage), {"--frames", std::to_string(stage_frames)}), env);
  // A minute of the whole easy run in a window: the title, two stage clears
  // (each writes the save and the records) and the fades between them.
  const int paced_frames = quick ? 600 : kPacedFrames;
  const std::string easy_run = std::string(PETRICA_SOURCE_DIR) + "/content/replays/game_easy.txt";
  const Run paced = run_game(game, dir, with(windowed, {"--input", easy_run, "--frames", std::to_string(paced_frames)}), env);
  const std::vector<std::string> headless = {"--headless", "--keyboard", "--windowed"};
  const Run fast = run_game(game, dir, with(with(headless, stage), {"--frames", std::to_string(kHeadlessFrames)}), env);

  // The title full screen on common screens, the picture filling the screen
  // or in whole-number steps (the choice settings.ini keeps).
  struct Screen {
    const char* size;
    const char* scaling;
    Run run;
    // Where the picture went: filling the screen's height, or a whole multiple of 640x480.
    bool scaled_as_named() const {
      const int w = static_cast<int>(run.at("picture_w"));
      const int h = static_cast<int>(run.at("picture_h"));
      const int out_h = static_cast<int>(run.at("output_h"));
      if (w <= 0 || h <= 0) return false;
      if (std::strcmp(scaling, "sharp") == 0) return w % 640 == 0 && h % 480 == 0 && w / 640 == h / 480;
      return h == out_h && w % 640 != 0;
    }
  };
  std::vector<Screen> screens = {
      {"1366x768", "fill", {}}, {"1366x768", "sharp", {}}, {"1920x1080", "fill", {}}, {"1920x1080", "sharp", {}}};
  for (Screen& sc : screens) {
    // On a shared machine another X server may come and go on the same
    // display number and leave the game unable to connect: such a run is
    // tried again on a new display (it is said below if it never starts).
    for (int attempt = 0; attempt < 3 && !sc.run.ok; ++attempt) {
      Xvfb screen(sc.size);
      if (screen.display.empty()) {
        sc.run.why = "no Xvfb display of that size";
        continue;
      }
      const fs::path save = dir / (std::string("save-") + sc.size + "-" + sc.scaling);
      fs::remove_all(save);
      fs::create_directories(save);
      std::ofstream(save / "settings.ini") << "scaling = " << sc.scaling << "\n";
      std::vector<std::string> screen_env = env;
      screen_env[0] = "DISPLAY=" + screen.display;
      screen_env[1] = "PETRICA_SAVE_DIR=" + save.string();
      screen_env[2] = "PETRICA_CONFIG_DIR=" + save.string();
      sc.run = run_game(game, dir, {"--keyboard", "--fullscreen", "--frames", std::to_string(title_frames)},
                        screen_env);
      if (sc.run.at("counted_presents") > 0) break;  // it ran: its figures stand, good or bad
    }
  }

  fs::remove_all(dir);

  struct Row {
    std::string measure, value, goal;
  };
  const std::string n_runs = std::to_string(loading_ms.size());
  const std::vector<Row> rows = {
      {"launch to the first frame of the loading screen (median of " + n_runs + ")",
       fmt("%.3f s", median(loading_ms) / 1000), "<= 0.1 s"},
      {"launch to the first title frame (median of " + n_runs + ")", fmt("%.3f s", median(title_ms) / 1000),
       "<= 0.25 s"},
      {"(CPU time of all threads up to the first loading frame)", fmt("%.3f s", median(loading_cpu_ms) / 1000), ""},
      {"(CPU time of all threads up to the first title frame)", fmt("%.3f s", median(title_cpu_ms) / 1000), ""},
      {"peak memory, windowed, " + std::to_string(title_frames) + " title frames",
       fmt("%.0f MB", title.peak_kb / 1024.0), "<= 100 MB"},
      {"peak memory, headless, a stage (" + std::to_string(kHeadlessFrames) + " frames)",
       fmt("%.0f MB", fast.peak_kb / 1024.0), "<= 60 MB"},
      {"CPU per frame, title, windowed under Xvfb", fmt("%.2f ms", title.cpu_ms_per_frame()), "<= 4 ms"},
      {"CPU per frame, stage 1-1, windowed under Xvfb", fmt("%.2f ms", play.cpu_ms_per_frame()), "<= 4 ms"},
      {"headless play frames per second, stage 1-1", fmt("%.0f", fast.frames_per_second()), ">= 5000"},
      {"(peak memory, windowed, stage 1-1)", fmt("%.0f MB", play.peak_kb / 1024.0), ""},
      {"present interval, windowed, " + std::to_string(paced_frames) + " frames of the easy run with two clears: mean, deviation",
       fmt("%.3f ms", paced.at("mean_gap_ns") / 1e6) + ", " + fmt("%.3f ms", paced.at("gap_deviation_ns") / 1e6),
       "16.667 ms, <= 0.3 ms"},
      {"(the same: intervals over 20 ms, longest)",
       std::to_string(paced.at("gaps_over_20ms")) + ", " + fmt("%.1f ms", paced.at("longest_gap_ns") / 1e6), "0, <= 20 ms"},
  };
  std::vector<Row> all_rows = rows;
  for (const Screen& sc : screens) {
    const std::string picture = std::to_string(sc.run.at("picture_w")) + "x" + std::to_string(sc.run.at("picture_h"));
    all_rows.push_back({std::string("title full screen ") + sc.size + ", " + sc.scaling + " (picture " + picture +
                            "): CPU per frame, frames per second, longest frame",
                        fmt("%.2f ms", sc.run.cpu_ms_per_frame()) + ", " + fmt("%.1f fps", sc.run.frames_per_second()) +
                            ", " + fmt("%.1f ms", sc.run.at("longest_gap_ns") / 1e6),
                        "<= 4 ms, 60 fps"});
  }
  std::printf("\nWhole program: %s (display %s%s)\n\n", game.c_str(), xvfb.display.c_str(),
              std::getenv("SDL_AUDIODRIVER") || !fs::exists("/dev/snd") ? ", dummy sound driver" : "");
  std::printf("| measure | now | goal |\n|---|---|---|\n");
  // Wall times on a shared machine include waiting for the cores.
  double load = 0;
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  for (const Row& r : all_rows) std::printf("| %s | %s | %s |\n", r.measure.c_str(), r.value.c_str(), r.goal.c_str());
  std::printf("\nload average at the end: %.2f on %ld cores\n", load, sysconf(_SC_NPROCESSORS_ONLN));
  const bool screens_ok = std::all_of(screens.begin(), screens.end(),
                                      [](const Screen& sc) { return sc.run.ok && sc.scaled_as_named(); });
  const bool all_ok = !loading_ms.empty() && title.ok && play.ok && paced.ok && fast.ok && screens_ok;
  for (const Screen& sc : screens) {
    if (!sc.run.ok) std::printf("\nfull screen %s %s failed: %s\n", sc.size, sc.scaling, sc.run.why.c_str());
  }
  if (!all_ok) std::printf("\nsome runs failed: startup %zu/%d, title %d, stage %d, easy run %d, headless %d, full screen run and scaled as named %d\n",
                           loading_ms.size(), quick ? 1 : kStartupRuns, title.ok, play.ok, paced.ok, fast.ok, screens_ok);
  return all_ok ? 0 : 1;
}
