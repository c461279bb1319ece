#include "platform/scan_codes.h"
#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {
constexpr Sint16 kStickThreshold = 16384;  // half deflection counts as a press
}

void SdlPlatform::open_controller() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) return;
    }
  }
}

bool SdlPlatform::device_key_down(int scan_code) {
  if (headless_ || scan_code <= 0 || scan_code >= 256) return false;
  const int sdl = dik_to_sdl_[scan_code];
  if (sdl == 0) return false;
  // Alt+Enter switches full screen; it is not the game's Enter.
  if (scan_code == key::kEnter && (SDL_GetModState() & KMOD_ALT) != 0) return false;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  return sdl < count && state[sdl] != 0;
}

int SdlPlatform::device_joypad_count() {
  if (headless_) return 0;
  int n = 0;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) ++n;
  }
  return n;
}

int SdlPlatform::device_joypad_bits() {
  if (!controller_) return 0;
  auto button = [this](SDL_GameControllerButton b) {
    return SDL_GameControllerGetButton(controller_, b) != 0;
  };
  auto axis = [this](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(controller_, a); };
  int bits = 0;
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
  for (int k = 0; k < 10; ++k) {
    if (button(kButtons[k])) bits |= pad::button(k + 1);
  }
  // The triggers serve as buttons 11 and 12.
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kStickThreshold) bits |= pad::button(11);
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kStickThreshold) bits |= pad::button(12);
  return bits;
}

}  // namespace petrica
