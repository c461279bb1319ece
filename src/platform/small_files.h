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
// was and the temporary one is removed. The new file keeps the old one's
// permissions (a read-only file stays read-only), and a link of the player's
// own (into a dotfiles folder, say) stays a link: the file it points to is
// the one replaced. A link someone else owns is replaced, never followed.
// A temporary file left by a write that was killed is removed by
// remove_stale_temp_files at the next start.
//
// Both answer a failure with a one-line reason (the system's, or the
// reader's own such as "is a folder"); callers put the file's name before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// The file a write of `path` replaces: `path` itself, or where the links of
// the player's own that it names lead.
std::string small_file_target(const std::string& path);

// Removes the temporary files (`NAME.PID.new`) that writes of `path` killed
// before they finished left beside it (and beside its link's target); those
// of a game still running are left alone.
void remove_stale_temp_files(const std::string& path);
// The same for every file of a folder that is the game's own (the ghosts).
void remove_stale_temp_files_in(const std::string& folder);

// A read-and-replace of a file that two games may share (records.txt,
// settings.ini): under a lock that every game takes on the file's folder,
// the file is read as it is now and `change` makes its new text from that
// text (nothing when there is no file yet); it answers nothing to leave the
// file as it is. So two games on one folder each add what they changed to
// what the other wrote, and neither loses the other's. A file that is there
// but cannot be read is never written over.
enum class FileUpdate { written, unchanged, unreadable, failed };
FileUpdate update_small_file(const std::string& path, std::size_t max_bytes,
                             const std::function<std::optional<std::string>(const std::optional<std::string>& now)>& change,
                             std::string* error = nullptr);

}  // namespace petrica
