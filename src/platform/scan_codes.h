// Keyboard scan codes in the numbering the game uses (DirectInput's).
#pragma once

namespace petrica::key {

inline constexpr int kEscape = 1;
inline constexpr int kTab = 15;
inline constexpr int kT = 20;
inline constexpr int kEnter = 28;
inline constexpr int kZ = 44;
inline constexpr int kX = 45;
inline constexpr int kF2 = 60;  // the stage select's time attack
inline constexpr int kUp = 200;
inline constexpr int kLeft = 203;
inline constexpr int kRight = 205;
inline constexpr int kDown = 208;

inline constexpr int kCount = 256;

}  // namespace petrica::key

namespace petrica::pad {

// Joypad 1 bits: directions, then button k+1 at 16 << k.
inline constexpr int kDown = 1;
inline constexpr int kLeft = 2;
inline constexpr int kRight = 4;
inline constexpr int kUp = 8;
inline constexpr int button(int n) { return 16 << (n - 1); }  // n = 1..12

}  // namespace petrica::pad
