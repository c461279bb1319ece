/*
 * Checks how keys and joypad buttons are bound to the game's actions. Binding starts from the
 * default set and either succeeds or names the action that already holds the key or button, and
 * later binds in a test build on the earlier ones. For the pad, a table of cases then runs device
 * bits through the bindings and compares the bits the game reads.
 */
#include "platform/bindings.h"

#include <gtest/gtest.h>

#include "platform/scan_codes.h"

namespace petrica {
namespace {

TEST(Bindings, TheGamesOwnKeysStandForTheLogicalInputs) {
  const KeyBindings b = default_key_bindings();
  EXPECT_EQ(b.of(Action::jump)[0], "Z");
  EXPECT_EQ(b.of(Action::confirm)[0], "Return");
  EXPECT_EQ(action_scan_code(Action::jump), key::kZ);
  EXPECT_EQ(action_scan_code(Action::pause), key::kTab);
  EXPECT_EQ(action_scan_code(Action::title), key::kT);
  for (int a = 0; a < kActionCount; ++a) EXPECT_TRUE(on_default_keys(b, static_cast<Action>(a)));
}

TEST(Bindings, AKeyHeldByAnotherActionIsRefusedAndNothingChanges) {
  KeyBindings b = default_key_bindings();
  const KeyBindings before = b;
  // X belongs to fire by default and Return to confirm, so the result names the holder. Comparing
  // with the copy taken beforehand shows that a refusal leaves both slots of every action alone.
  EXPECT_EQ(bind_key(b, Action::jump, 1, "X"), Action::fire);
  EXPECT_EQ(bind_key(b, Action::fire, 0, "Return"), Action::confirm);
  EXPECT_EQ(b, before);
}

TEST(Bindings, KeysAreBoundToEitherSlotAndDefaultsComeBack) {
  KeyBindings b = default_key_bindings();
  EXPECT_FALSE(bind_key(b, Action::jump, 1, "Space"));
  EXPECT_EQ(b.of(Action::jump), (std::array<std::string, 2>{"Z", "Space"}));
  EXPECT_FALSE(on_default_keys(b, Action::jump));
  // Jump already holds Space in slot 1, which is no conflict: the key moves to slot 0, replacing
  // Z, and slot 1 is emptied, so one key never fills both slots.
  EXPECT_FALSE(bind_key(b, Action::jump, 0, "Space")) << "its own key again";
  EXPECT_EQ(b.of(Action::jump), (std::array<std::string, 2>{"Space", ""}));
  EXPECT_FALSE(bind_key(b, Action::jump, 0, "")) << "a slot cleared";
  EXPECT_EQ(b.of(Action::jump), (std::array<std::string, 2>{"", ""}));
  // Z became free when Space took its place in slot 0 above.
  EXPECT_FALSE(bind_key(b, Action::fire, 1, "Z")) << "a freed key can be taken";
  b = default_key_bindings();
  EXPECT_TRUE(on_default_keys(b, Action::jump));
}

TEST(PadBindings, AButtonHeldByAnotherActionIsRefusedAndNothingChanges) {
  PadBindings b;
  EXPECT_EQ(bind_button(b, PadAction::jump, 2), PadAction::fire);
  EXPECT_EQ(b, PadBindings{});
  EXPECT_FALSE(bind_button(b, PadAction::jump, 3));
  EXPECT_FALSE(bind_button(b, PadAction::fire, 1)) << "a freed button can be taken";
  // Jump left button 1 for 3, then fire left 2 for 1; pause and title keep 8 and 5.
  EXPECT_EQ(b.buttons, (std::array<int, kPadActionCount>{3, 1, 8, 5}));
  EXPECT_EQ(pad_action_button(PadAction::pause), 8);
  EXPECT_STREQ(pad_action_code(PadAction::title), "title");
}

struct PadBitsCase {
  const char* name;
  std::array<int, kPadActionCount> buttons;  // jump, fire, pause, title
  int device;                                // the controller's own bits
  int game;                                  // what the game reads
};

std::ostream& operator<<(std::ostream& out, const PadBitsCase& c) { return out << c.name; }

class BoundPadBits : public ::testing::TestWithParam<PadBitsCase> {};

TEST_P(BoundPadBits, ABoundButtonStandsForItsActionOnly) {
  PadBindings b;
  b.buttons = GetParam().buttons;
  EXPECT_EQ(bound_pad_bits(b, GetParam().device), GetParam().game);
}

// Translation goes from the device's button to the action's own button: with jump on 3, device
// button 3 reads as 1, while device button 1, now bound to nothing, reads as 0. The swap case
// would fail if bits were rewritten one after another in place. Button 7 and the directions belong
// to no action and pass through, and 0 in the bindings means no button.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundPadBits,
    ::testing::Values(
        PadBitsCase{"TheGamesOwnButtonsAsTheyAre", {1, 2, 8, 5}, pad::button(1) | pad::kLeft, pad::button(1) | pad::kLeft},
        PadBitsCase{"JumpMovedToButton3", {3, 2, 8, 5}, pad::button(3), pad::button(1)},
        PadBitsCase{"TheOldJumpButtonNowDoesNothing", {3, 2, 8, 5}, pad::button(1), 0},
        PadBitsCase{"JumpAndFireSwapped", {2, 1, 8, 5}, pad::button(1), pad::button(2)},
        PadBitsCase{"BackAndTheDirectionsStay", {3, 4, 6, 9}, pad::button(7) | pad::kUp, pad::button(7) | pad::kUp},
        PadBitsCase{"AnActionWithoutAButton", {0, 2, 8, 5}, pad::button(1), 0},
        PadBitsCase{"TriggersServeAsButtons", {12, 11, 8, 5}, pad::button(11) | pad::button(12),
                    pad::button(1) | pad::button(2)}),
    [](const ::testing::TestParamInfo<PadBitsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
