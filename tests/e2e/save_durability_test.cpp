// The real executable, headless, killed with SIGKILL at random moments around
// the save it writes when it clears a stage, and two games saving at once in
// one folder. After every round save.dat is the old file or a new one, byte
// for byte: never missing, short or mixed; no game dies of the race.
//
// PETRICA_KILL_ROUNDS sets the number of kills (200 unless set).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "stage/fmf_file.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// Every stage reached 1, distinctive stars, so that old and new differ.
const Bytes kOldSave = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 3, 1, 1, 1, 1, 6, 6, 6, 7, 8, 9, 1, 1, 0, 1};

int kill_rounds() {
  const char* v = std::getenv("PETRICA_KILL_ROUNDS");
  return v ? std::max(1, std::atoi(v)) : 200;
}

// Ground, the start at column 2 and the goal at column 10.
Bytes short_stage() {
  FmfMap m = FmfMap::blank(40, 15);
  for (int x = 0; x < 40; ++x) m.set(FmfLayer::terrain, x, 12, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 10, 11, object::kGoal);
  return write_fmf(m);
}

// A game folder of its own (no change of this process's folder, so rounds
// can run side by side) whose first stage of easy and of normal is short.
struct GameFolder {
  fs::path dir;
  GameFolder() {
    std::string pattern = (fs::temp_directory_path() / "petrica-save-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    test::make_game_dir(dir, {{"map111.fmf", short_stage()}, {"map211.fmf", short_stage()}});
    std::ofstream(dir / "in.txt") << "350 RIGHT\n";
  }
  ~GameFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // save.dat put in place whole, as the game itself would.
  void put_save(const Bytes& bytes) const {
    test::write_bytes(dir / "save.put", bytes);
    fs::rename(dir / "save.put", dir / "save.dat");
  }
  Bytes save() const { return test::read_bytes(dir / "save.dat"); }
  test::RunningProgram start(int difficulty) const {
    return test::start_program(test::game_executable(),
                               {"--headless", "--keyboard", "--windowed", "--difficulty", std::to_string(difficulty),
                                "--stage", "1", "--frames", "700", "--input", "in.txt"},
                               dir);
  }
};

// One whole run: the save it writes and when it appeared, in milliseconds
// after the start.
struct Calibration {
  Bytes saved;
  double save_ms = 0;
};

Calibration calibrate(const GameFolder& folder, int difficulty) {
  folder.put_save(kOldSave);
  const auto start = Clock::now();
  const auto running = folder.start(difficulty);
  Calibration c;
  while (c.save_ms == 0 && Clock::now() - start < std::chrono::seconds(60)) {
    if (folder.save() != kOldSave) c.save_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const auto r = test::wait_program(running, 60);
  EXPECT_EQ(r.status, 0) << r.err;
  c.saved = folder.save();
  return c;
}

TEST(SaveDurability, AKilledGameLeavesTheOldSaveOrTheNewOneWhole) {
  const int rounds = kill_rounds();
  // Two folders played side by side, each with its own expected new save.
  GameFolder folders[2];
  Calibration cal[2];
  for (int k = 0; k < 2; ++k) {
    cal[k] = calibrate(folders[k], 0);
    ASSERT_EQ(cal[k].saved.size(), kOldSave.size());
    ASSERT_EQ(cal[k].saved[10], 2) << "the calibration run must clear stage 1";
  }
  ASSERT_EQ(cal[0].saved, cal[1].saved);
  const double save_ms = std::max(cal[0].save_ms, cal[1].save_ms);
  std::mt19937 random(12345);
  // Most kills fall close around the moment of the save, the rest anywhere
  // from the start to a little after it.
  std::normal_distribution<double> near(save_ms, 40.0);
  std::uniform_real_distribution<double> anywhere(0.0, save_ms * 1.2);
  int old_kept = 0, new_whole = 0;
  for (int round = 0; round < rounds; round += 2) {
    test::RunningProgram running[2];
    double kill_at[2];
    const auto start = Clock::now();
    for (int k = 0; k < 2; ++k) {
      folders[k].put_save(kOldSave);
      running[k] = folders[k].start(0);
      kill_at[k] = std::max(0.0, (round / 2 + k) % 4 == 0 ? anywhere(random) : near(random));
    }
    for (int k : {kill_at[0] <= kill_at[1] ? 0 : 1, kill_at[0] <= kill_at[1] ? 1 : 0}) {
      std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>(kill_at[k] * 1000)));
      test::kill_program(running[k]);
    }
    for (int k = 0; k < 2; ++k) {
      test::wait_program(running[k], 60);
      const Bytes now = folders[k].save();
      if (now == kOldSave) {
        ++old_kept;
      } else if (now == cal[k].saved) {
        ++new_whole;
      } else {
        ADD_FAILURE() << "round " << round + k << ": save.dat is " << now.size() << " bytes, neither old nor new";
      }
    }
  }
  std::printf("%d kills: the old save kept %d times, the new one whole %d times\n", old_kept + new_whole, old_kept,
              new_whole);
  RecordProperty("kills", old_kept + new_whole);
  RecordProperty("old_kept", old_kept);
  RecordProperty("new_whole", new_whole);
}

TEST(SaveDurability, TwoGamesSavingInOneFolderBothFinishAndOneSaveWins) {
  const int rounds = 10;
  GameFolder folder;
  const Bytes easy = calibrate(folder, 0).saved;
  const Bytes normal = calibrate(folder, 1).saved;
  ASSERT_NE(easy, normal);
  // A game that starts reading after the other has saved carries that save
  // on: the last one then holds both clears.
  Bytes both = kOldSave;
  for (size_t i = 0; i < both.size(); ++i) both[i] = easy[i] != kOldSave[i] ? easy[i] : normal[i];
  for (int round = 0; round < rounds; ++round) {
    folder.put_save(kOldSave);
    const auto a = folder.start(0);
    const auto b = folder.start(1);
    const auto ra = test::wait_program(a, 60);
    const auto rb = test::wait_program(b, 60);
    EXPECT_EQ(ra.status, 0) << "round " << round << ": " << ra.err;
    EXPECT_EQ(rb.status, 0) << "round " << round << ": " << rb.err;
    const Bytes now = folder.save();
    EXPECT_TRUE(now == easy || now == normal || now == both) << "round " << round << ": save.dat is no game's";
  }
}

}  // namespace
}  // namespace petrica
