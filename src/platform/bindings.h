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
// nothing changes and that action is returned. Names are compared without
// case, as SDL reads them ("z" is the key of "Z").
std::optional<Action> bind_key(KeyBindings& bindings, Action action, int slot, const std::string& key);

// Whether two names name one key: the same but for case.
bool same_key_name(const std::string& a, const std::string& b);

// The start-up questions and the settings screen are worked with up, down
// and confirm (or jump): the action among them left without a key, which
// would shut the keyboard out of them, or nothing when each has one.
std::optional<Action> menu_action_without_key(const KeyBindings& bindings);

// Whether the action is on the game's own keys, so texts that name them
// read as they always did.
bool on_default_keys(const KeyBindings& bindings, Action action);

// The controller's buttons behind the four the game reads (each of the
// game's joypad buttons stands for its actions: button 1 jumps and
// confirms, 2 throws and goes back, 8 pauses, 5 leaves a paused stage).
// Each takes one of the controller's buttons, numbered 1..12 as the game
// numbers them; the d-pad and the stick always move.
enum class PadAction : int { jump, fire, pause, title };
inline constexpr int kPadActionCount = 4;
inline constexpr int kPadButtonCount = 12;
// The controller's Back button opens the settings and is never bound.
inline constexpr int kSettingsPadButton = 7;

struct PadBindings {
  std::array<int, kPadActionCount> buttons{1, 2, 8, 5};
  bool operator==(const PadBindings&) const = default;
  int of(PadAction a) const { return buttons[static_cast<int>(a)]; }
};

// The game's own button of an action (1, 2, 8, 5), which scripts name.
int pad_action_button(PadAction action);
// The action's name in the settings file: "jump", "fire", "pause", "title".
const char* pad_action_code(PadAction action);

// Binds `button` to `action`. A button another action holds is refused:
// nothing changes and that action is returned.
std::optional<PadAction> bind_button(PadBindings& bindings, PadAction action, int button);

// The joypad bits the game reads, from those of the controller's own
// buttons: a bound button stands for its action's button; the directions,
// Back and the buttons no action uses stay as they are.
int bound_pad_bits(const PadBindings& bindings, int device_bits);

}  // namespace petrica
