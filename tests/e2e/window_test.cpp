// The real renderer in a real window, on a virtual X display.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

bool have_xvfb() { return fs::exists("/usr/bin/xvfb-run"); }

TEST(Window, AStageRunsAndIsDrawnInAWindow) {
  if (!have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto r = test::run_program(
      test::game_executable(),
      {"--keyboard", "--windowed", "--difficulty", "0", "--stage", "1", "--frames", "150", "--screenshot",
       "149:shot.png", "--trace", "t.jsonl"},
      dir.path(), {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"});
  ASSERT_EQ(r.status, 0) << r.err;
  // A picture of the stage: far more than the few bytes of a blank screen.
  EXPECT_GT(fs::file_size(dir.path() / "shot.png"), 20000u);
  std::ifstream trace(dir.path() / "t.jsonl");
  int lines = 0;
  for (std::string line; std::getline(trace, line);) ++lines;
  EXPECT_EQ(lines, 150);
}

TEST(Window, TenSecondsOfTheTitleStayWellUnderTheMemoryBudget) {
  if (!have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  // With sound decoded as on a machine with a sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto r = test::run_program(test::game_executable(), {"--keyboard", "--windowed", "--frames", "600"},
                                   dir.path(), {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"});
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(r.status, 0) << r.err;
  constexpr long kBudgetKb = 100 * 1024;  // the whole program, pictures, sound and fonts
  EXPECT_GT(r.peak_kb, 0);
  EXPECT_LT(r.peak_kb, kBudgetKb);
}

}  // namespace
}  // namespace petrica
