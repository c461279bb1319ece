// Reading a whole file safely: whatever the path names (a folder, a device
// that never ends, a pipe, a file that cannot be read), the answer is its
// bytes or a one-line reason, never an exception and never unbounded memory.
// Used by the game for its data and scripts and by the content tools.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace petrica {

inline constexpr std::size_t kMaxDataFileBytes = 64u << 20;  // bytes, far above any file of ours

// The bytes of the file at `path`, at most `max_bytes` of them. Nothing for a
// folder, a file that cannot be opened or read, or one longer than
// `max_bytes`; then `error`, when given, says why ("is a folder", "is longer
// than 67108864 bytes", or the system's reason).
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path,
                                                         std::size_t max_bytes = kMaxDataFileBytes,
                                                         std::string* error = nullptr);

}  // namespace petrica
