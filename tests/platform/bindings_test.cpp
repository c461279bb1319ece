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
  EXPECT_EQ(bind_key(b, Action::jump, 1, "X"), Action::fire);
  EXPECT_EQ(bind_key(b, Action::fire, 0, "Return"), Action::confirm);
  EXPECT_EQ(b, before);
}

TEST(Bindings, KeysAreBoundToEitherSlotAndDefaultsComeBack) {
  KeyBindings b = default_key_bindings();
  EXPECT_FALSE(bind_key(b, Action::jump, 1, "Space"));
  EXPECT_EQ(b.of(Action::jump), (std::array<std::string, 2>{"Z", "Space"}));
  EXPECT_FALSE(on_default_keys(b, Action::jump));
  EXPECT_FALSE(bind_key(b, Action::jump, 0, "Space")) << "its own key again";
  EXPECT_EQ(b.of(Action::jump), (std::array<std::string, 2>{"Space", ""}));
  EXPECT_FALSE(bind_key(b, Action::jump, 0, "")) << "a slot cleared";
  EXPECT_EQ(b.of(Action::jump), (std::array<std::string, 2>{"", ""}));
  EXPECT_FALSE(bind_key(b, Action::fire, 1, "Z")) << "a freed key can be taken";
  b = default_key_bindings();
  EXPECT_TRUE(on_default_keys(b, Action::jump));
}

}  // namespace
}  // namespace petrica
