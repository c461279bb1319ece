/*
 * Feeds argument lists to parse_command_line and checks which side of the result comes back: a
 * filled CommandLine or a message as a string. Tests of accepted lines assert the side first,
 * because std::get throws on the wrong one. The message streamed into such an assertion is fetched
 * just when it fails, so it does no harm on success.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace petrica {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  auto r = parse_command_line({"--controller", "--fullscreen", "--difficulty", "2", "--stage", "-1",
                               "--headless", "--frames", "300", "--input", "in.txt", "--record",
                               "rec.txt", "--trace", "t.jsonl", "--screenshot", "5:a.png",
                               "--screenshot", "10:dir/b:c.png"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(r)) << std::get<std::string>(r);
  const auto& cl = std::get<CommandLine>(r);
  EXPECT_EQ(cl.input_mode, 1);
  EXPECT_EQ(cl.fullscreen, true);
  EXPECT_EQ(cl.difficulty, 2);
  EXPECT_EQ(cl.stage, -1);
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 300);
  EXPECT_EQ(cl.input_file, "in.txt");
  EXPECT_EQ(cl.record_file, "rec.txt");
  EXPECT_EQ(cl.trace_file, "t.jsonl");
  // An assertion that stops the test, because the lines below index into the list.
  ASSERT_EQ(cl.screenshots.size(), 2u);
  EXPECT_EQ(cl.screenshots[1].frame, 10);
  // The file name holds a colon of its own, so the frame must be split off at the first one.
  EXPECT_EQ(cl.screenshots[1].file, "dir/b:c.png");
}

TEST(CommandLine, RejectsWhatItCannotUse) {
  // Each row must be refused as a whole. They cover numbers too large for their type, opposed
  // options, values that are missing or out of range, a difficulty without a stage and the
  // reverse, and options that do not go with --headless or --replay. 4294967297 is there because
  // it would wrap to 1, a valid difficulty.
  const std::vector<std::vector<std::string>> bad = {
      {"--screenshot", "4294967296:a.png"},  // would wrap to frame 0
      {"--screenshot", "2147483648:a.png"},  // would wrap to a negative frame
      {"--screenshot", "99999999999999999999:a.png"},
      {"--frames", "99999999999999999999"},
      {"--difficulty", "4294967297", "--stage", "1"},
      {"--bogus"},
      {"--keyboard", "--controller"},
      {"--windowed", "--fullscreen"},
      {"--difficulty", "3", "--stage", "1"},
      {"--difficulty", "1", "--stage", "21"},
      {"--difficulty", "1", "--stage", "x"},
      {"--stage", "1"},
      {"--difficulty", "1"},
      {"--frames"},
      {"--frames", "-4"},
      {"--screenshot", "5"},
      {"--screenshot", "a:b.png"},
      {"--screenshot", "5:"},
      {"--input"},
      {"--headless", "--keyboard"},
      {"--headless", "--windowed"},
      {"--screenshot", "-1001:q.png"},
      {"--replay"},
      {"--replay", "r.txt", "--input", "in.txt"},
      {"--replay", "r.txt", "--difficulty", "0", "--stage", "1"},
      {"--replay", "r.txt", "--controller"},
  };
  for (const auto& args : bad) {
    auto r = parse_command_line(args);
    // The loop goes on after a failure, so the arguments are joined to tell which row it was.
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_TRUE(std::holds_alternative<std::string>(r)) << joined;
  }
}

// A watched replay answers the questions itself: the input mode is the
// script's, the window the viewer's.
TEST(CommandLine, AReplayNeedsNothingButItsFile) {
  auto r = parse_command_line({"--replay", "map111.txt", "--headless", "--trace", "t.jsonl"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(r)) << std::get<std::string>(r);
  const CommandLine& cl = std::get<CommandLine>(r);
  EXPECT_EQ(cl.replay_file, "map111.txt");
  EXPECT_TRUE(cl.headless);
  // The line names neither an input mode nor a stage, and both must come back unset rather than
  // cause a refusal.
  EXPECT_FALSE(cl.input_mode);
  EXPECT_FALSE(cl.stage);
  // The message lists --input first although --replay comes first on the line, so its order does
  // not follow the arguments.
  EXPECT_EQ(std::get<std::string>(parse_command_line({"--replay", "r.txt", "--input", "i.txt"})),
            "choose only one of --input and --replay");
}

TEST(CommandLine, HeadlessQuestionsMayBeAnsweredByAnInputScript) {
  // Negative frames are valid to a point: -990 is taken here, while -1001 is among the refused
  // rows.
  auto r = parse_command_line({"--headless", "--input", "answers.txt", "--screenshot", "-990:q.png"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(r)) << std::get<std::string>(r);
  const CommandLine& cl = std::get<CommandLine>(r);
  EXPECT_FALSE(cl.input_mode);
  ASSERT_EQ(cl.screenshots.size(), 1u);
  EXPECT_EQ(cl.screenshots[0].frame, -990);
}

TEST(CommandLine, AMessageStaysOneLineWhateverTheArgument) {
  auto r = parse_command_line({"--bogus\nline\x1b[2J"});
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  // Control characters must come out as a backslash, x and two capital hex digits. The doubled
  // backslashes here are single ones in the message.
  EXPECT_EQ(std::get<std::string>(r), "unknown option \"--bogus\\x0Aline\\x1B[2J\"");
}

TEST(CommandLine, TakesTheLargestFrameThatFits) {
  // The largest signed 32-bit and 64-bit values. A screenshot frame one higher, 2147483648, is
  // among the refused rows.
  auto r = parse_command_line({"--screenshot", "2147483647:a.png", "--frames", "9223372036854775807"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(r)) << std::get<std::string>(r);
  EXPECT_EQ(std::get<CommandLine>(r).screenshots[0].frame, 2147483647);
  EXPECT_EQ(std::get<CommandLine>(r).frames, 9223372036854775807L);
}

}  // namespace
}  // namespace petrica
