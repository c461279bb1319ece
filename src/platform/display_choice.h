// How the game's 640x480 picture is shown in the window, and the window's
// own size: what the player chooses and the settings file keeps.
#pragma once

namespace petrica {

// Whole-number steps (sharp), as large as fits with its shape kept (fill),
// or automatic: the second when whole steps would use less than three
// quarters of the height.
enum class Scaling : int { automatic = 0, sharp = 1, fill = 2 };

// The window's sizes the game takes, kept and read back: from a quarter of
// the picture to an 8K screen (beyond it every frame would take seconds to
// draw). The window cannot be made larger or smaller.
inline constexpr int kMinWindowW = 160;
inline constexpr int kMinWindowH = 120;
inline constexpr int kMaxWindowW = 7680;
inline constexpr int kMaxWindowH = 4320;

struct DisplayChoice {
  int window_w = 640;  // px, the windowed size
  int window_h = 480;
  Scaling scaling = Scaling::automatic;
  bool operator==(const DisplayChoice&) const = default;
};

// Whether the picture fills an out_w x out_h output under `scaling`
// instead of growing in whole-number steps (an output smaller than the
// picture is always filled).
bool fills_output(Scaling scaling, int out_w, int out_h);

// What the scaling key switches to: from whatever shows now in an
// out_w x out_h output to the other of sharp and fill.
Scaling next_scaling(Scaling now, int out_w, int out_h);

}  // namespace petrica
