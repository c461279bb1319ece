// The end-to-end runner itself: a program that outlives its time is ended
// together with everything it started.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

// Running, and not merely a zombie waiting to be reaped.
bool alive(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, name, state;
  if (!(stat >> pid_field >> name >> state)) return false;
  return state != "Z" && state != "X";
}

TEST(Runner, ATimeoutEndsTheProgramAndWhatItStarted) {
  test::TempDir dir;
  const auto r = test::run_program("/bin/sh", {"-c", "sleep 300 & echo $! > child.pid; wait"}, dir.path(), {}, 1);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.signal, SIGKILL);
  int child = 0;
  std::ifstream(dir.path() / "child.pid") >> child;
  ASSERT_GT(child, 0);
  for (int i = 0; i < 100 && alive(child); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(alive(child));
}

}  // namespace
}  // namespace petrica
