// Which keys the player presses for each of the game's actions. The game
// itself reads logical inputs (the scan codes of scan_codes.h, which input
// scripts and replays name); only the keyboard behind them is rebound. Keys
// are named as SDL names them on the player's layout ("Z", "Space", "Left").
#pragma once

#include <array>
#include <optional>
#include <string>

namespace petrica {

enum class Action : int { left, right, up, down, jump, fire, pause, title, confirm };
inline constexpr int kActionCount = 9;
inline constexpr int kKeysPerAction = 2;

struct KeyBindings {
  // Each action's keys; an empty name is no key. The first is the one shown.
  std::array<std::array<std::string, kKeysPerAction>, kActionCount> keys;
  bool operator==(const KeyBindings&) const = default;
  const std::array<std::string, kKeysPerAction>& of(Action a) const { return keys[static_cast<int>(a)]; }
};

// The game's own keys: the arrows, Z, X, Tab, T and Enter.
KeyBindings default_key_bindings();

// The logical input an action stands for (scan_codes.h).
int action_scan_code(Action action);
// The action's name in the settings file: "left", "jump", "confirm", ...
const char* action_code(Action action);

// Binds `key` to `slot` of `action`. A key another action holds is refused:
// nothing changes and that action is returned.
std::optional<Action> bind_key(KeyBindings& bindings, Action action, int slot, const std::string& key);

// Whether the action is on the game's own keys, so texts that name them
// read as they always did.
bool on_default_keys(const KeyBindings& bindings, Action action);

}  // namespace petrica
