/*
 * Keeps the keyboard and controller bindings of the game's actions and refuses a key or button
 * that another action holds. Fixed tables indexed by the action enums give each action its logical
 * input and settings name. For the controller, bound_pad_bits turns the device's buttons into the
 * ones the game reads.
 */
#include "platform/bindings.h"

#include "platform/scan_codes.h"

namespace petrica {
namespace {

struct ActionInfo {
  const char* code;
  int scan_code;
  const char* default_key;
};

// Indexed by Action, so the rows must keep the enum's order.
constexpr ActionInfo kActions[kActionCount] = {
    {"left", key::kLeft, "Left"},   {"right", key::kRight, "Right"}, {"up", key::kUp, "Up"},
    {"down", key::kDown, "Down"},   {"jump", key::kZ, "Z"},          {"fire", key::kX, "X"},
    {"pause", key::kTab, "Tab"},    {"title", key::kT, "T"},         {"confirm", key::kEnter, "Return"},
};

}  // namespace

KeyBindings default_key_bindings() {
  KeyBindings b;
  for (int i = 0; i < kActionCount; ++i) b.keys[i] = {kActions[i].default_key, ""};
  return b;
}

int action_scan_code(Action action) { return kActions[static_cast<int>(action)].scan_code; }

const char* action_code(Action action) { return kActions[static_cast<int>(action)].code; }

bool same_key_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds A to Z alone; other bytes, such as those of accented letters, must match exactly.
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// The action's own keys are not a conflict, and an empty key is never refused, so it clears the
// slot. The slot must be 0 or 1.
std::optional<Action> bind_key(KeyBindings& bindings, Action action, int slot, const std::string& key) {
  const int a = static_cast<int>(action);
  for (int i = 0; i < kActionCount; ++i) {
    if (i == a) continue;
    for (const std::string& k : bindings.keys[i]) {
      if (!key.empty() && same_key_name(k, key)) return static_cast<Action>(i);
    }
  }
  auto& keys = bindings.keys[a];
  keys[slot] = key;
  if (same_key_name(keys[0], keys[1])) keys[1].clear();  // the same key twice is one key
  // Keeps the shown key in front: clearing slot 0 of "Z", "Space" leaves "Space" and an empty
  // second slot.
  if (keys[0].empty()) std::swap(keys[0], keys[1]);
  return std::nullopt;
}

int pad_action_button(PadAction action) { return PadBindings{}.of(action); }

const char* pad_action_code(PadAction action) {
  static constexpr const char* kCodes[kPadActionCount] = {"jump", "fire", "pause", "title"};
  return kCodes[static_cast<int>(action)];
}

std::optional<PadAction> bind_button(PadBindings& bindings, PadAction action, int button) {
  for (int i = 0; i < kPadActionCount; ++i) {
    if (i != static_cast<int>(action) && bindings.buttons[i] == button) return static_cast<PadAction>(i);
  }
  bindings.buttons[static_cast<int>(action)] = button;
  return std::nullopt;
}

// With jump moved to button 3, pressing 3 gives the game button 1 and no 3, while pressing 1 gives
// nothing.
int bound_pad_bits(const PadBindings& bindings, int device_bits) {
  if (bindings == PadBindings{}) return device_bits;
  int bits = device_bits;
  // The game's buttons of the actions are cleared, then each is set from its bound button.
  for (int i = 0; i < kPadActionCount; ++i) bits &= ~pad::button(pad_action_button(static_cast<PadAction>(i)));
  for (int i = 0; i < kPadActionCount; ++i) {
    const int bound = bindings.buttons[i];
    // A bound button stands for its action only, not also for the game's button of its number.
    if (bound >= 1 && bound <= kPadButtonCount) bits &= ~pad::button(bound);
  }
  for (int i = 0; i < kPadActionCount; ++i) {
    const int bound = bindings.buttons[i];
    // Reads device_bits, since the bound button was already cleared from bits. Numbers outside 1
    // to 12 press nothing.
    if (bound >= 1 && bound <= kPadButtonCount && (device_bits & pad::button(bound)) != 0) {
      bits |= pad::button(pad_action_button(static_cast<PadAction>(i)));
    }
  }
  return bits;
}

std::optional<Action> menu_action_without_key(const KeyBindings& bindings) {
  auto has_key = [&](Action a) { return !bindings.of(a)[0].empty() || !bindings.of(a)[1].empty(); };
  if (!has_key(Action::up)) return Action::up;
  if (!has_key(Action::down)) return Action::down;
  // Confirm is reported only when jump has no key either, since jump can stand in for it.
  if (!has_key(Action::confirm) && !has_key(Action::jump)) return Action::confirm;
  return std::nullopt;
}

bool on_default_keys(const KeyBindings& bindings, Action action) {
  // Compares both slots with case, so an added second key already counts as a change.
  return bindings.of(action) == default_key_bindings().of(action);
}

}  // namespace petrica
