// petrica-autoplay: finds an input script that clears a stage (or plays the
// whole game from the title to the credits) by searching with the game's
// own simulation, checks it by playing it again from the start, and writes it.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/pack_play.h"
#include "app/pack_tools.h"
#include "autoplay_run.h"
#include "platform/small_files.h"
#include "replay_file.h"

namespace {

using petrica::autoplay::RunRequest;

// These are the exit statuses of the program. kFound also stands for nothing left to do, and
// kUsage also for a script or pack that cannot be read.
constexpr int kFound = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;
constexpr int kWriteFailed = 3;
constexpr int kLastStage = 20;
// Hit points a run at a person's pace may lose, by difficulty: a person
// clears easy losing at most two hearts and normal at most three.
constexpr int kPacedHpLost[] = {2, 3, 3};
// refresh loops below this number. The third entry of kPacedHpLost is for a single run on hard,
// which main sets up.
constexpr int kPacedDifficulties = 2;  // the paced replays: easy and normal

constexpr const char* kUsageText =
    "usage: petrica-autoplay --difficulty D --stage N [options]   search one stage (N 0..20)\n"
    "       petrica-autoplay --whole-game D [options]             the title, a new game, all 20 stages, the credits\n"
    "       petrica-autoplay --refresh DIR [options]              write the replays in DIR whose maps changed\n"
    "                                                               (with --pace: only the easy and normal stages')\n"
    "       petrica-autoplay --pack DIR [options]                 write DIR/proofs/N.txt for each stage N of a\n"
    "                                                               pack whose proof is missing or not of its map\n"
    "options: --data DIR (the folder holding Data/, default the build's game folder)\n"
    "         --out FILE (default: standard output)  --check FILE (only play FILE and say whether it clears)\n"
    "         --beam W  --segment FRAMES  --budget FRAMES (simulated frames before giving up)\n"
    "         --time-limit SECONDS (give up after; never changes a result found)  --force  --quiet\n"
    "         --jobs N (with --refresh: stages searched side by side)\n"
    "         --pace FRAMES (a person's pace: every input held at least FRAMES frames, no taps,\n"
    "                        at most 2 hearts lost on easy, 3 on normal and hard)\n";

// Indexed by difficulty. refresh also builds file names from these words, such as game_easy.txt,
// so changing one makes it look for another file.
const char* const kDifficultyWords[] = {"easy", "normal", "hard"};

// What the command line asked for. request is the pattern that refresh and prove_pack copy and
// adjust for each job; an empty string in the other fields means the option was not given.
struct Options {
  RunRequest request;
  bool whole_game = false;
  std::string refresh_dir;
  std::string pack_dir;
  std::string out_file;
  std::string check_file;
  bool force = false;
  int jobs = 1;
};

// Returns the exit status so that callers can print the message and leave in one statement.
int usage(const std::string& message) {
  std::fprintf(stderr, "petrica-autoplay: %s\n%s", message.c_str(), kUsageText);
  return kUsage;
}

// A whole number, or nothing (also when it does not fit a long).
std::optional<long> number(const std::string& s) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an old ERANGE would spoil a good
  // number.
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 10);
  // "12x" stops at the x and is refused. The empty string needs its own test, because there end
  // already points at the terminating zero.
  if (s.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return v;
}

// The text of a script or replay: a regular file of at most a few MiB (the
// longest replay is well under one); `error` says why not.
std::optional<std::string> read_text(const std::string& file, std::string* error = nullptr) {
  // 16 shifted left by 20 is 16,777,216 bytes.
  constexpr size_t kMaxScriptBytes = 16u << 20;
  std::string why;
  const auto bytes = petrica::read_small_file(file, kMaxScriptBytes, &why);
  if (!bytes) {
    if (error) *error = file + ": " + why;
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

// The ranges of the numeric options.
struct NumberOption {
  const char* name;
  long low;
  long high;
};
// Both ends are allowed. main uses this table to prove that a number is present and fits before it
// converts it, so a new numeric option needs a row here as well as a branch there. Apart from the
// budget, which stays a long, the upper ends fit an int.
constexpr NumberOption kNumberOptions[] = {
    {"--difficulty", 0, 2},      {"--whole-game", 0, 2},        {"--stage", 0, kLastStage},
    {"--jobs", 1, 64},           {"--beam", 1, 100'000},        {"--segment", 1, 3'600},
    {"--budget", 1, 1'000'000'000'000}, {"--pace", 1, 3'600},   {"--time-limit", 1, 10'000'000},
};

std::string title_of(const RunRequest& r) {
  if (r.pack && r.stage) {
    // Stages count from 1 and the vector from 0; at() throws for a stage the pack does not have.
    return "stage " + std::to_string(*r.stage) + " of the pack " + r.pack->name + " (" +
           r.pack->stages.at(static_cast<size_t>(*r.stage - 1)).fields.map + ")";
  }
  const std::string diff = kDifficultyWords[r.difficulty];
  if (!r.stage) return "the whole game on " + diff;
  // Stage 0 is taken out first, since the sum below would call it 1-0.
  if (*r.stage == 0) return "the test stage (map000)";
  const int s = *r.stage;
  // Stages come in groups of five: stage 7 gives 6 / 5 + 1 = 2 and 6 % 5 + 1 = 2, so 2-2, and
  // stage 20 gives 4-5.
  return "stage " + std::to_string((s - 1) / 5 + 1) + "-" + std::to_string((s - 1) % 5 + 1) + " on " + diff + " (" +
         petrica::autoplay::map_name_of(r.difficulty, s) + ")";
}

// Lists the maps a replay depends on with their hashes. make_replay writes the list into the
// script, and refresh compares it with the list of today to see whether a map changed.
std::vector<petrica::autoplay::MapStamp> stamps_for(const RunRequest& r) {
  std::vector<petrica::autoplay::MapStamp> out;
  if (r.pack && r.stage) {
    const petrica::PackStage& s = r.pack->stages.at(static_cast<size_t>(*r.stage - 1));
    return {{s.fields.map, s.hash}};
  }
  // Without a stage the run is a whole game and covers stages 1 to 20; with one, the loop runs
  // once, also for stage 0.
  const int first = r.stage ? *r.stage : 1;
  const int last = r.stage ? *r.stage : kLastStage;
  for (int s = first; s <= last; ++s) {
    const std::string file = petrica::autoplay::map_file_of(r.difficulty, s);
    // A map without a hash still gets an entry, so a replay stamped with a real hash no longer
    // matches.
    out.push_back({file, petrica::file_hash((r.data_root / file).string()).value_or("missing")});
  }
  return out;
}

// Searches, checks and writes one replay; the figures go to stderr.
int make_replay(const RunRequest& r, const std::string& out_file, petrica::autoplay::RunOutcome* made = nullptr) {
  const auto started = std::chrono::steady_clock::now();
  std::fprintf(stderr, "petrica-autoplay: %s\n", title_of(r).c_str());
  // The order is search, script text, check, write. Nothing is written before the check has
  // passed, so a failed search leaves an older replay as it was.
  petrica::autoplay::RunOutcome run = petrica::autoplay::search_run(r);
  if (!run.ok) {
    std::fprintf(stderr, "petrica-autoplay: no clearing run for %s: %s\n", title_of(r).c_str(), run.why.c_str());
    return kNotFound;
  }
  std::string options;
  for (const std::string& o : petrica::autoplay::replay_options(r)) options += " " + o;
  std::vector<std::string> header = {
      "Found by petrica-autoplay: " + title_of(r) + ".",
      "Play: petrica" + options + " --input THIS_FILE",
      "Frames: " + std::to_string(run.frames.size()) + " counted frames to the end of the run.",
  };
  // refresh needs this number to cut the frames before live play off an old replay. It is written
  // for single stages, where one number is enough.
  if (r.stage && !run.stages.empty()) {
    header.push_back(petrica::autoplay::kLiveFromWords + std::to_string(run.stages[0].live_from) + ".");
  }
  // refresh compares the pace of an old replay with the one asked for, so the pace has to be on
  // record in the file.
  if (r.search.pace > 0) {
    header.push_back(petrica::autoplay::kPaceWords + std::to_string(r.search.pace) + " frames, at most " +
                     std::to_string(r.search.max_hp_lost) + " hearts lost.");
  }
  const std::string text = petrica::autoplay::script_text(header, stamps_for(r), run.frames);
  // The finished text is played, not the frames in memory, so a mistake in writing the script out
  // is caught too.
  const petrica::autoplay::ReplayCheck check = petrica::autoplay::check_script(text, r);
  if (!check.ok) {
    std::fprintf(stderr, "petrica-autoplay: the run found for %s does not replay: %s\n", title_of(r).c_str(),
                 check.why.c_str());
    return kNotFound;
  }
  std::string figures;
  for (const auto& s : run.stages) {
    // snprintf cuts a line that is too long for the buffer.
    char line[200];
    std::snprintf(line, sizeof line, "  %s: %d frames to the clear, %s %.1f s, %ld frames simulated, %d hp lost\n",
                  s.name.c_str(), s.frames, s.known ? "known inputs" : "search", s.seconds, s.simulated, s.hp_lost);
    figures += line;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "%s%s: checked, %ld frames, %.1f s in all\n", figures.c_str(), title_of(r).c_str(),
               check.frames, seconds);
  // No file name means standard output. fputs may do no more than fill the buffer, so the flush is
  // what brings a write error to light.
  if (out_file.empty()) {
    // A script lost on the way out is a failure, not a success.
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "petrica-autoplay: cannot write the script to standard output: %s\n",
                   std::strerror(errno));
      return kWriteFailed;
    }
  } else {
    std::string error;
    if (!petrica::write_small_file(out_file, text, &error)) {
      std::fprintf(stderr, "petrica-autoplay: cannot write %s: %s\n", out_file.c_str(), error.c_str());
      return kWriteFailed;
    }
  }
  // The run is moved out last because the header and figures above still read it. After a failure
  // the caller's object is left untouched.
  if (made) *made = std::move(run);
  return kFound;
}

// One replay to make. The request is a copy, but the pack and known inputs it points to are not,
// so those must outlive run_jobs.
struct Job {
  RunRequest request;
  std::string file;
};

// Runs jobs on `workers` threads, each game on its own; returns the failures.
template <typename F>
int run_jobs(const std::vector<Job>& jobs, int workers, F work) {
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  auto worker = [&] {
    // The atomic increment hands each index to one thread. A thread that draws a number past the
    // end stops, so a long job does not hold up the others.
    for (size_t i; (i = next++) < jobs.size();) {
      // work runs on several threads at once and must guard what it shares. An exception leaving
      // it on a started thread would end the program.
      if (!work(jobs[i])) failures += 1;
    }
  };
  std::vector<std::thread> threads;
  // The calling thread is a worker too, so one fewer is started: with 1 worker there are no extra
  // threads and the jobs run in order.
  for (int w = 1; w < workers; ++w) threads.emplace_back(worker);
  worker();
  // The threads use this function's locals by reference, so they must end before it returns.
  for (std::thread& t : threads) t.join();
  return failures;
}

// Every stage replay, then the three whole-game runs: the ones whose maps
// changed. The whole-game runs try each stage's replay first. At a person's
// pace only the easy and normal stages, and a replay made at another pace is
// made anew.
int refresh(const Options& o) {
  std::vector<Job> stages;
  const std::filesystem::path dir = o.refresh_dir;
  const bool paced = o.request.search.pace > 0;
  RunRequest test_stage = o.request;
  test_stage.difficulty = 0;
  test_stage.stage = 0;
  if (!paced) stages.push_back({test_stage, (dir / "map000.txt").string()});
  // At a pace this makes 2 x 20 = 40 jobs; otherwise 3 x 20 and the test stage, 61.
  for (int d = 0; d < (paced ? kPacedDifficulties : 3); ++d) {
    for (int s = 1; s <= kLastStage; ++s) {
      RunRequest r = o.request;
      r.difficulty = d;
      r.stage = s;
      if (paced) r.search.max_hp_lost = kPacedHpLost[d];
      stages.push_back({r, (dir / (petrica::autoplay::map_name_of(d, s) + ".txt")).string()});
    }
  }
  // Inputs of live play by map name. The stage jobs fill it under the lock; the whole-game jobs
  // start after those threads have joined.
  std::map<std::string, std::vector<uint16_t>> known;
  std::mutex known_lock;
  // Also hands back the old text, which the stage jobs need for its inputs. A file that cannot be
  // read counts as out of date.
  auto up_to_date = [&](const Job& job, std::optional<std::string>& old) {
    old = read_text(job.file);
    return old && !o.force && petrica::autoplay::stamps_of(*old) == stamps_for(job.request) &&
           petrica::autoplay::pace_of(*old) == o.request.search.pace;
  };
  int failures = run_jobs(stages, o.jobs, [&](const Job& job) {
    const std::string name = petrica::autoplay::map_name_of(job.request.difficulty, *job.request.stage);
    std::optional<std::string> old;
    std::vector<uint16_t> inputs;
    if (up_to_date(job, old)) {
      const int from = petrica::autoplay::live_from_of(*old);
      const auto frames = petrica::autoplay::frames_of(*old);
      // Inputs are taken from the first live frame on: with 10 frames and live play from 4, frames
      // 4 to 9 are kept. A missing or too large number leaves the list empty.
      if (from >= 0 && frames && static_cast<size_t>(from) < frames->size()) inputs.assign(frames->begin() + from, frames->end());
    } else {
      petrica::autoplay::RunOutcome run;
      if (make_replay(job.request, job.file, &run) != kFound) return false;
      // A new single-stage run has its one stage at index 0.
      inputs = petrica::autoplay::live_inputs(run, 0);
    }
    // The lock is taken after the search, so searches still run side by side.
    std::lock_guard lock(known_lock);
    known[name] = std::move(inputs);
    return true;
  });
  if (paced) {
    if (failures > 0) std::fprintf(stderr, "petrica-autoplay: %d replays could not be made\n", failures);
    return failures == 0 ? kFound : kNotFound;
  }
  std::vector<Job> games;
  for (int d = 0; d < 3; ++d) {
    RunRequest r = o.request;
    r.difficulty = d;
    // A request without a stage means the whole game.
    r.stage.reset();
    r.known = &known;
    games.push_back({r, (dir / (std::string("game_") + kDifficultyWords[d] + ".txt")).string()});
  }
  // A stage that failed does not stop the whole-game runs; its map simply has no known inputs. The
  // failures of both rounds are added up.
  failures += run_jobs(games, o.jobs, [&](const Job& job) {
    std::optional<std::string> old;
    return up_to_date(job, old) || make_replay(job.request, job.file) == kFound;
  });
  if (failures > 0) std::fprintf(stderr, "petrica-autoplay: %d replays could not be made\n", failures);
  return failures == 0 ? kFound : kNotFound;
}

// The proofs of a pack: for each stage whose proof is missing or was made
// for another map, a search, its check, and proofs/N.txt.
int prove_pack(const Options& o) {
  std::string error;
  const std::optional<petrica::Pack> pack = petrica::read_pack_folder(o.pack_dir, &error);
  if (!pack) {
    std::fprintf(stderr, "petrica-autoplay: %s\n", error.c_str());
    return kUsage;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(o.pack_dir) / "proofs", ec);
  std::vector<Job> jobs;
  for (size_t i = 0; i < pack->stages.size(); ++i) {
    RunRequest r = o.request;
    // The jobs point at the local pack, which lives until run_jobs has returned.
    r.pack = &*pack;
    r.difficulty = 0;
    // The first stage, at index 0, is stage 1 in the request and in the name of its proof.
    r.stage = static_cast<int>(i) + 1;
    const std::string file = petrica::proof_file(*pack, *r.stage).string();
    const std::optional<std::string> old = read_text(file);
    // A current proof is kept unless --force is given, so a run that was broken off can be started
    // again and goes on with what is left.
    if (old && !o.force && petrica::proof_is_current(*old, pack->stages[i])) {
      std::fprintf(stderr, "petrica-autoplay: %s: its proof %s is of this map\n", title_of(r).c_str(), file.c_str());
      continue;
    }
    jobs.push_back({r, file});
  }
  const int failures =
      run_jobs(jobs, o.jobs, [&](const Job& job) { return make_replay(job.request, job.file) == kFound; });
  if (failures > 0) std::fprintf(stderr, "petrica-autoplay: %d stages could not be proven\n", failures);
  return failures == 0 ? kFound : kNotFound;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.request.data_root = PETRICA_GAME_DIR;
  // Optional because 0 is a real difficulty and cannot stand for not given.
  std::optional<int> difficulty;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      std::fputs(kUsageText, stdout);
      return kFound;
    }
    // The two options without a value. The comparison picks both the field and what goes into it:
    // --force sets force to true, --quiet sets progress to false.
    if (a == "--force" || a == "--quiet") {
      (a == "--force" ? o.force : o.request.search.progress) = a == "--force";
      continue;
    }
    if (i + 1 >= args.size()) return usage(a + " wants a value");
    // This steps over the value, so the loop goes on with the next option.
    const std::string& v = args[++i];
    std::optional<long> n = number(v);
    // n is empty for a value such as a folder name, which is fine for options not in the table.
    // For those in it the check returns first, so the branches below may use *n.
    for (const NumberOption& k : kNumberOptions) {
      if (a != k.name) continue;
      if (!n || *n < k.low || *n > k.high) {
        return usage(a + " takes a whole number from " + std::to_string(k.low) + " to " + std::to_string(k.high) +
                     ", not " + v);
      }
    }
    if (a == "--data") {
      o.request.data_root = v;
    } else if (a == "--out") {
      o.out_file = v;
    } else if (a == "--check") {
      o.check_file = v;
    } else if (a == "--refresh") {
      o.refresh_dir = v;
    } else if (a == "--pack") {
      o.pack_dir = v;
    } else if (a == "--difficulty" || a == "--whole-game") {
      // Both options set the difficulty and the later one wins, but whole_game stays on once it
      // has been set.
      difficulty = static_cast<int>(*n);
      o.whole_game = o.whole_game || a == "--whole-game";
    } else if (a == "--stage") {
      o.request.stage = static_cast<int>(*n);
    } else if (a == "--jobs") {
      o.jobs = static_cast<int>(*n);
    } else if (a == "--beam") {
      o.request.search.beam_width = static_cast<int>(*n);
    } else if (a == "--segment") {
      o.request.search.segment_frames = static_cast<int>(*n);
    } else if (a == "--budget") {
      o.request.search.frame_budget = *n;
    } else if (a == "--pace") {
      o.request.search.pace = static_cast<int>(*n);
    } else if (a == "--time-limit") {
      o.request.search.time_limit_s = static_cast<double>(*n);
    } else {
      return usage("unknown option " + a);
    }
  }
  // Tested before the modes split, since searching and checking both play with the game's data.
  if (!std::filesystem::is_directory(o.request.data_root / "Data")) {
    return usage("no Data folder in " + o.request.data_root.string());
  }
  // --pack is looked at before --refresh, so giving both ends in the message here. Both modes
  // choose their own stages and difficulties and refuse the options that would name one.
  if (!o.pack_dir.empty()) {
    if (difficulty || o.request.stage || !o.check_file.empty() || !o.refresh_dir.empty()) {
      return usage("--pack takes no stage: it proves every stage that needs it");
    }
    return prove_pack(o);
  }
  if (!o.refresh_dir.empty()) {
    if (difficulty || o.request.stage || !o.check_file.empty()) return usage("--refresh takes no stage");
    return refresh(o);
  }
  if (!difficulty) return usage("say --difficulty D --stage N, or --whole-game D");
  o.request.difficulty = *difficulty;
  // refresh does this for its own jobs; here it is for a single run or check, where hard is
  // possible too.
  if (o.request.search.pace > 0) o.request.search.max_hp_lost = kPacedHpLost[*difficulty];
  // The two are equal when both or neither were given, and either way there is no single thing to
  // play.
  if (o.whole_game == o.request.stage.has_value()) return usage("give either --stage or --whole-game");
  if (!o.check_file.empty()) {
    std::string error;
    const std::optional<std::string> text = read_text(o.check_file, &error);
    if (!text) {
      std::fprintf(stderr, "petrica-autoplay: cannot read the script %s\n", error.c_str());
      return kUsage;
    }
    // The script is judged against the stage and difficulty on the command line, so these must be
    // the ones it was made for. A script that does not clear ends with 1, an unreadable one with
    // 2.
    const petrica::autoplay::ReplayCheck c = petrica::autoplay::check_script(*text, o.request);
    std::fprintf(stderr, "%s: %s (%d stages cleared, %ld frames)\n", o.check_file.c_str(),
                 c.ok ? "clears" : c.why.c_str(), c.stages_cleared, c.frames);
    return c.ok ? kFound : kNotFound;
  }
  return make_replay(o.request, o.out_file);
}
