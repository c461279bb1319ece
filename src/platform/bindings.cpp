#include "platform/bindings.h"

#include "platform/scan_codes.h"

namespace petrica {
namespace {

struct ActionInfo {
  const char* code;
  int scan_code;
  const char* default_key;
};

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

std::optional<Action> bind_key(KeyBindings& bindings, Action action, int slot, const std::string& key) {
  const int a = static_cast<int>(action);
  for (int i = 0; i < kActionCount; ++i) {
    if (i == a) continue;
    for (const std::string& k : bindings.keys[i]) {
      if (!key.empty() && k == key) return static_cast<Action>(i);
    }
  }
  auto& keys = bindings.keys[a];
  keys[slot] = key;
  if (keys[0] == keys[1]) keys[1].clear();  // the same key twice is one key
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
    if (bound >= 1 && bound <= kPadButtonCount && (device_bits & pad::button(bound)) != 0) {
      bits |= pad::button(pad_action_button(static_cast<PadAction>(i)));
    }
  }
  return bits;
}

bool on_default_keys(const KeyBindings& bindings, Action action) {
  return bindings.of(action) == default_key_bindings().of(action);
}

}  // namespace petrica
