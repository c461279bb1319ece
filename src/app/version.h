#pragma once

namespace petrica {

// The game's version, as --version prints it and the metainfo's latest
// release names it.
inline constexpr const char* kVersion = "1.03";

// The caption of the window and of every message box.
inline constexpr const char* kWindowTitle = "ペトリカ ver.1.03";

}  // namespace petrica
