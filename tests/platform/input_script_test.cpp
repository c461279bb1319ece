/*
 * Parses scripts of held inputs and asks them, frame by frame, what is down. A line gives the full
 * set of inputs from its frame until the next line's frame, so an input not named again is let go.
 * The same lines can be written by format_input_line and read back, and a platform given a script
 * answers from it instead of from its devices.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/scan_codes.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

TEST(InputScript, HoldsExactlyTheNamedInputsUntilTheNextLine) {
  std::string error;
  auto s = InputScript::parse(
      "# walk, then jump while walking\n"
      "10 RIGHT\n"
      "20 RIGHT Z   # jump\n"
      "25\n"
      "30 PAD_LEFT PAD_1 PAD_12\n",
      &error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->key_down(9, key::kRight));
  EXPECT_TRUE(s->key_down(10, key::kRight));
  EXPECT_TRUE(s->key_down(19, key::kRight));
  EXPECT_FALSE(s->key_down(19, key::kZ));
  EXPECT_TRUE(s->key_down(24, key::kZ));
  // A line with only a frame number releases everything, which is why the pad is empty at 29 too.
  EXPECT_FALSE(s->key_down(25, key::kRight));
  EXPECT_EQ(s->pad_bits(29), 0);
  // The last line has no end, so its inputs are still held at frame 1000.
  EXPECT_EQ(s->pad_bits(1000), pad::kLeft | pad::button(1) | pad::button(12));
  EXPECT_TRUE(s->uses_pad());
}

TEST(InputScript, ReportsTheLineOfAFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The faults sit just past what other tests accept: PAD_12 and frame -1000 parse, PAD_13 and
  // -1001 do not. Frames must rise strictly, so a repeated 5 is refused.
  for (const Case& k : {Case{"1 RIGHT\nx LEFT\n", "line 2: expected a frame number"},
                        Case{"1 JUMP\n", "line 1: unknown input \"JUMP\""},
                        Case{"1 PAD_13\n", "line 1: unknown input \"PAD_13\""},
                        Case{"5 Z\n5 X\n", "line 2: frame 5 does not come after"},
                        Case{"-1001 Z\n", "line 1: expected a frame number"}}) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(k.text, &error));
    // Found at position 0 means the message starts with the expected text; more may follow it.
    EXPECT_EQ(error.rfind(k.error, 0), 0u) << error;
  }
}

TEST(InputScript, FramesBeforeZeroBelongToTheStartUpQuestions) {
  std::string error;
  const auto s = InputScript::parse("-1000\n-990 DOWN\n-980 ENTER\n0 RIGHT\n", &error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->key_down(kFirstStartupFrame, key::kDown));
  EXPECT_TRUE(s->key_down(-990, key::kDown));
  EXPECT_TRUE(s->key_down(-1, key::kEnter));
  EXPECT_FALSE(s->key_down(-1, key::kRight));
  EXPECT_TRUE(s->key_down(0, key::kRight));
}

TEST(InputScript, FormattedLinesReadBackTheSame) {
  HeldInputs held{{key::kUp, key::kZ, key::kEscape}, pad::kDown | pad::button(8)};
  const std::string line = format_input_line(42, held);
  EXPECT_EQ(line, "42 ESC Z UP PAD_DOWN PAD_8");
  std::string error;
  auto s = InputScript::parse(line, &error);
  ASSERT_TRUE(s) << error;
  // Goes through every code a script can name, so a key wrongly added shows as well as one lost.
  for (int code : scripted_scan_codes()) {
    const bool want = code == key::kUp || code == key::kZ || code == key::kEscape;
    EXPECT_EQ(s->key_down(42, code), want) << code;
  }
  EXPECT_EQ(s->pad_bits(42), held.pad_bits);
}

TEST(InputScript, ReplacesTheDevicesOfThePlatform) {
  test::FakePlatform p;
  p.held_keys.insert(key::kLeft);
  p.joypads = 2;
  std::string error;
  auto s = InputScript::parse("0 RIGHT\n3 Z\n", &error);
  ASSERT_TRUE(s);
  p.set_input_script(&*s);
  EXPECT_FALSE(p.key_down(key::kLeft));
  EXPECT_TRUE(p.key_down(key::kRight));
  EXPECT_EQ(p.joypad_count(), 0);  // a script without pad names has no joypad
  p.set_input_frame(3);
  EXPECT_TRUE(p.key_down(key::kZ));
  EXPECT_FALSE(p.key_down(key::kRight));
}

}  // namespace
}  // namespace petrica
