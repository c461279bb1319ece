#pragma once

namespace petrica {

// The caption of the window and of every message box.
inline constexpr const char* kWindowTitle = "ペトリカ ver.1.03";

}  // namespace petrica
