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

bool on_default_keys(const KeyBindings& bindings, Action action) {
  return bindings.of(action) == default_key_bindings().of(action);
}

}  // namespace petrica
