/*
 * Turns SDL's keyboard, mouse and game controller state into the game's scan codes, picture
 * coordinates and pad bits. Key queries go through the player's bindings once these are set, and
 * otherwise through a fixed scan code table. Controller queries share controller_bits, which
 * merges the directional pad, left stick, buttons and triggers into one mask. The functions that
 * take a press or click consume it, so each event is reported once.
 */
#include <algorithm>
#include <utility>

#include "platform/scan_codes.h"
#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {
// SDL axes reach 32767 at full deflection, and the same limit serves the sticks and the triggers.
constexpr Sint16 kStickThreshold = 16384;  // half deflection counts as a press
}

void SdlPlatform::open_controller() {
  // Keeps the first controller that opens. Joysticks without an SDL controller mapping are
  // skipped, and with none found the controller queries return empty results.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) return;
    }
  }
}

void SdlPlatform::set_key_bindings(const KeyBindings& bindings) {
  for (int a = 0; a < kActionCount; ++a) {
    for (int k = 0; k < kKeysPerAction; ++k) {
      // Every slot is rewritten, so an empty name also clears an earlier binding.
      const std::string& name = bindings.keys[a][k];
      // Named as the player's layout labels the key; a name SDL does not know binds nothing.
      bound_[a][k] = name.empty() ? SDL_SCANCODE_UNKNOWN : SDL_GetScancodeFromKey(SDL_GetKeyFromName(name.c_str()));
    }
  }
  bindings_set_ = true;
}

bool SdlPlatform::knows_key_name(const std::string& name) {
  return !name.empty() && SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

bool SdlPlatform::device_key_down(int scan_code) {
  // The scan code indexes dik_to_sdl_ below, so values outside 1 to 255 are refused first.
  if (headless_ || scan_code <= 0 || scan_code >= 256) return false;
  // Alt+Enter switches full screen; it is not the game's Enter.
  if (scan_code == key::kEnter && (SDL_GetModState() & KMOD_ALT) != 0) return false;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  if (bindings_set_) {
    for (int a = 0; a < kActionCount; ++a) {
      // Finds the action this scan code stands for; any one of the keys bound to it counts as
      // pressed.
      if (action_scan_code(static_cast<Action>(a)) != scan_code) continue;
      for (const SDL_Scancode sc : bound_[a]) {
        if (sc != SDL_SCANCODE_UNKNOWN && sc < count && state[sc] != 0) return true;
      }
      // An action's own scan code does not fall through to the fixed table, so after rebinding the
      // old key no longer triggers it.
      return false;
    }
  }
  // A zero entry means the scan code has no SDL key.
  const int sdl = dik_to_sdl_[scan_code];
  if (sdl == 0) return false;
  return sdl < count && state[sdl] != 0;
}

std::string SdlPlatform::take_pressed_key() { return std::exchange(pressed_key_, std::string()); }

bool SdlPlatform::take_mouse_click() { return std::exchange(mouse_clicked_, false); }

bool SdlPlatform::mouse_at(int& x, int& y) {
  // On any false return x and y are left untouched.
  if (!window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MOUSE_FOCUS) == 0) return false;
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  // Window points to output pixels (they differ on a high-density screen), then into the picture.
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  output_size(ow, oh);
  const SDL_Rect r = letterbox_rect();
  // With an 800-point window over 1600 output pixels, point 400 becomes pixel 800. If the picture
  // starts at 160 and is 1280 wide, that is x = 320 of 640. The lower bound of 1 avoids dividing
  // by zero.
  const int px = wx * ow / std::max(1, ww);
  const int py = wy * oh / std::max(1, wh);
  if (px < r.x || py < r.y || px >= r.x + r.w || py >= r.y + r.h) return false;
  x = (px - r.x) * 640 / std::max(1, r.w);
  y = (py - r.y) * 480 / std::max(1, r.h);
  return true;
}

std::string SdlPlatform::pad_button_name(int n) {
  if (!controller_ || n < 1 || n > 12) return {};
  // The face buttons by where they sit (south, east, west, north), as each family labels them.
  static constexpr const char* kXbox[] = {"A", "B", "X", "Y"};
  static constexpr const char* kPlayStation[] = {"×", "○", "□", "△"};
  static constexpr const char* kNintendo[] = {"B", "A", "Y", "X"};
  static constexpr const char* kOthers[] = {"LB", "RB", "Back", "Start", "L3", "R3", "LT", "RT"};
  // Numbers 5 to 12 index from 0 here: 5 is LB and 12 is RT, the numbering controller_bits uses.
  if (n > 4) return kOthers[n - 5];
  switch (SDL_GameControllerGetType(controller_)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return kPlayStation[n - 1];
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
      return kNintendo[n - 1];
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return kXbox[n - 1];
    default:
      return {};  // a controller of unknown type: its buttons by number
  }
}

int SdlPlatform::device_joypad_count() {
  if (headless_) return 0;
  int n = 0;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // The same test as open_controller, but this counts attached controllers whether or not one is
    // open.
    if (SDL_IsGameController(i)) ++n;
  }
  return n;
}

int SdlPlatform::device_joypad_bits() { return bound_pad_bits(pad_bindings_, controller_bits()); }

int SdlPlatform::take_pressed_button() {
  const int buttons = controller_bits() & ~0xF;  // the directions are not buttons
  // Only buttons that were up at the previous call count: with 1 held before and 1 and 3 down now,
  // the result is 3. If several are new, the lowest number is returned and the rest are marked
  // seen too.
  const int fresh = buttons & ~buttons_seen_;
  buttons_seen_ = buttons;
  for (int n = 1; n <= kPadButtonCount; ++n) {
    if ((fresh & pad::button(n)) != 0) return n;
  }
  return 0;
}

int SdlPlatform::controller_bits() {
  if (!controller_) return 0;
  auto button = [this](SDL_GameControllerButton b) {
    return SDL_GameControllerGetButton(controller_, b) != 0;
  };
  auto axis = [this](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(controller_, a); };
  int bits = 0;
  // The stick's Y axis grows downward, so a positive value means down.
  if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || axis(SDL_CONTROLLER_AXIS_LEFTY) > kStickThreshold)
    bits |= pad::kDown;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || axis(SDL_CONTROLLER_AXIS_LEFTX) < -kStickThreshold)
    bits |= pad::kLeft;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || axis(SDL_CONTROLLER_AXIS_LEFTX) > kStickThreshold)
    bits |= pad::kRight;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || axis(SDL_CONTROLLER_AXIS_LEFTY) < -kStickThreshold)
    bits |= pad::kUp;
  static constexpr SDL_GameControllerButton kButtons[] = {
      SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,
      SDL_CONTROLLER_BUTTON_X,          SDL_CONTROLLER_BUTTON_Y,
      SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
      SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
      SDL_CONTROLLER_BUTTON_LEFTSTICK,  SDL_CONTROLLER_BUTTON_RIGHTSTICK,
  };
  // The position in the table sets the button number, so reordering it would change what saved
  // numbers and pad_button_name refer to.
  for (int k = 0; k < 10; ++k) {
    if (button(kButtons[k])) bits |= pad::button(k + 1);
  }
  // The triggers serve as buttons 11 and 12.
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kStickThreshold) bits |= pad::button(11);
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kStickThreshold) bits |= pad::button(12);
  return bits;
}

}  // namespace petrica
