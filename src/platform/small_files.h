// The one way the game and its tools read and write a small file of their
// own (the save, the display settings, screenshots, scripts, data, levels).
//
// Reading takes regular files only: a folder, a named pipe, a device or a
// socket is refused with a reason instead of hanging or reading forever, and
// a file longer than the cap is refused before its bytes are kept.
//
// Writing never touches the old file until the new one is whole on the disk:
// the bytes go to a name of this process's own beside it, created afresh
// (never opened through a link someone left there), are flushed and synced,
// and only then renamed over the old file, with the folder synced so the
// rename itself survives a power cut. On any error the old file stays as it
// was and the temporary one is removed.
//
// Both answer a failure with a one-line reason (the system's, or the
// reader's own such as "is a folder"); callers put the file's name before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace petrica {

inline constexpr std::size_t kMaxDataFileBytes = 64u << 20;  // bytes, far above any file of ours

// The bytes of the regular file at `path`, at most `max_bytes` of them, or
// nothing; then `error` says why, and `system_error` holds the errno behind
// it (0 when the reason is the reader's own: not a regular file, too long).
std::optional<std::vector<std::uint8_t>> read_small_file(const std::string& path,
                                                         std::size_t max_bytes = kMaxDataFileBytes,
                                                         std::string* error = nullptr,
                                                         int* system_error = nullptr);

// Replaces the file at `path` with `bytes` as described above. False on any
// error, with `error` saying why.
bool write_small_file(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool write_small_file(const std::string& path, const std::vector<std::uint8_t>& bytes,
                      std::string* error = nullptr);

// The name the next write of `path` goes to before it replaces `path`: this
// process's own, so two games writing in one folder never share it.
std::string small_file_temp_name(const std::string& path);

}  // namespace petrica
