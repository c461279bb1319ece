// Both devices work in either input mode: each answers for the other.
#include <gtest/gtest.h>

#include "platform/scan_codes.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

// One state of both devices and what the game should read from it, through the pad call and
// through the key call.
struct PairCase {
  const char* name;
  std::set<int> keys;  // keys held on the keyboard
  int pad;             // bits held on the joypad
  int want_bits;       // what joypad_bits() reads
  std::set<int> want_keys;  // which of the game's keys read as held
};

std::ostream& operator<<(std::ostream& out, const PairCase& c) { return out << c.name; }

class DevicePairsTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(DevicePairsTest, KeysReadAsPadBitsAndPadBitsAsKeys) {
  const PairCase& k = GetParam();
  test::FakePlatform p;
  p.joypads = 1;
  p.held_keys = k.keys;
  p.pad = k.pad;
  EXPECT_EQ(p.joypad_bits(), k.want_bits);
  // Every listed key is asked for, not just the expected ones, so a pad button that wrongly reads
  // as an extra key fails too.
  for (int code : {key::kUp, key::kDown, key::kLeft, key::kRight, key::kZ, key::kX, key::kEnter, key::kTab,
                   key::kT, key::kEscape}) {
    EXPECT_EQ(p.key_down(code), k.want_keys.count(code) > 0) << code;
  }
}

// The pairing is not symmetric. Tab reads as buttons 8 and 2, yet only button 8 reads back as Tab;
// button 2 gives no key. Button 1 reads as both Z and Enter. Escape and X add no pad bits, and
// button 3 adds no key, so the last case gets back just what was held.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevicePairsTest,
    ::testing::Values(
        PairCase{"nothing", {}, 0, 0, {}},
        PairCase{"arrows_are_the_dpad", {key::kLeft, key::kUp}, 0, pad::kLeft | pad::kUp, {key::kLeft, key::kUp}},
        PairCase{"z_and_enter_are_button_1", {key::kZ}, 0, pad::button(1), {key::kZ}},
        PairCase{"tab_is_start_and_back", {key::kTab}, 0, pad::button(8) | pad::button(2), {key::kTab}},
        PairCase{"t_is_button_5", {key::kT}, 0, pad::button(5), {key::kT}},
        PairCase{"dpad_is_the_arrows", {}, pad::kRight | pad::kDown, pad::kRight | pad::kDown,
                 {key::kRight, key::kDown}},
        PairCase{"button_1_is_z_and_enter", {}, pad::button(1), pad::button(1), {key::kZ, key::kEnter}},
        PairCase{"start_pauses_like_tab", {}, pad::button(8), pad::button(8), {key::kTab}},
        PairCase{"button_2_does_not_pause", {}, pad::button(2), pad::button(2), {}},
        PairCase{"esc_and_x_stay_keys", {key::kEscape, key::kX}, pad::button(3), pad::button(3),
                 {key::kEscape, key::kX}}),
    [](const auto& info) { return std::string(info.param.name); });

// The script holds Z and pad button 8 from frame 0. With pairing, Z would add button 1 to the bits
// and button 8 would read as Tab; under a script each device must answer only for its own input.
TEST(DevicePairs, AScriptIsReplayedExactlyWithoutPairing) {
  test::FakePlatform p;
  std::string error;
  const auto script = InputScript::parse("0 Z PAD_8\n", &error);
  // Parsing can fail, so this has to stop the test before the script is dereferenced below.
  ASSERT_TRUE(script) << error;
  p.set_input_script(&*script);
  EXPECT_EQ(p.joypad_bits(), pad::button(8));
  EXPECT_FALSE(p.key_down(key::kTab));
  EXPECT_TRUE(p.key_down(key::kZ));
}

}  // namespace
}  // namespace petrica
