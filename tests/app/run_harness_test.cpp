#include "app/run_harness.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

int lines_in(const char* file) {
  std::ifstream in(file);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

struct Harness {
  test::TempDir dir;
  test::FakePlatform p;
  std::unique_ptr<Game> game;
  explicit Harness(CommandLine cl) : game(std::make_unique<Game>(p, std::move(cl))) { start_frame_count(*game); }
};

TEST(RunHarness, EachFrameOfTheTraceAndRecordingIsInTheFileAtOnce) {
  CommandLine cl;
  cl.trace_file = "t.jsonl";
  cl.record_file = "r.txt";
  Harness h(cl);
  h.game->harness.trace = FilePtr(std::fopen("t.jsonl", "w"));
  h.game->harness.record = FilePtr(std::fopen("r.txt", "w"));
  harness_after_present(*h.game);
  // Read while the files are still open, as after a crash in the next frame.
  EXPECT_EQ(lines_in("t.jsonl"), 1);
  EXPECT_EQ(lines_in("r.txt"), 1);
  h.p.held_keys = {key::kZ};
  harness_after_present(*h.game);
  EXPECT_EQ(lines_in("t.jsonl"), 2);
  EXPECT_EQ(lines_in("r.txt"), 2);
}

TEST(RunHarness, AFileThatCannotBeWrittenEndsTheRunWithStatus2) {
  for (const bool trace : {true, false}) {
    CommandLine cl;
    (trace ? cl.trace_file : cl.record_file) = "/dev/full";
    Harness h(cl);
    (trace ? h.game->harness.trace : h.game->harness.record) = FilePtr(std::fopen("/dev/full", "w"));
    try {
      harness_after_present(*h.game);
      ADD_FAILURE() << (trace ? "trace" : "recording") << ": the failed write must end the run";
    } catch (const GameExit& e) {
      EXPECT_EQ(e.status(), 2);
    }
  }
}

}  // namespace
}  // namespace petrica
