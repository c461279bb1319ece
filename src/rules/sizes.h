// The sizes everything is measured against: the picture the game draws and
// the player's body in it.
#pragma once

namespace petrica {

// The picture, px; a window or a screen shows it scaled.
inline constexpr int kScreenW = 640;
inline constexpr int kScreenH = 480;

// The player's body, px: one frame of its sheet, and the box that meets the
// terrain (a landed player's y is the cell's top minus the height).
inline constexpr int kPlayerWidth = 32;
inline constexpr int kPlayerHeight = 64;

}  // namespace petrica
