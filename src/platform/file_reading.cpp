/*
 * Reads a file into memory through one descriptor, chunk by chunk, up to a size limit. Failures
 * after the open close the descriptor first, then hand their reason to one helper that returns
 * nothing.
 */
#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace petrica {
namespace {

std::optional<std::vector<std::uint8_t>> fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path, std::size_t max_bytes,
                                                         std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(error, std::strerror(errno));
  struct stat st {};
  // st starts zeroed, so after a failed fstat S_ISDIR is false and the system's reason is
  // reported.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    // Kept before close, which may change errno.
    const int err = errno;
    ::close(fd);
    return fail(error, S_ISDIR(st.st_mode) ? "is a folder" : std::strerror(err));
  }
  std::vector<std::uint8_t> bytes;
  if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= max_bytes) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  // Read in chunks whatever the file claims: devices and pipes have no size,
  // and a file may grow while it is read.
  std::uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return fail(error, std::strerror(err));
    }
    if (n == 0) break;
    // Checked before the bytes are added, so the vector stays within max_bytes even for an endless
    // device. A file of exactly max_bytes passes, because the next read returns 0.
    if (bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
      ::close(fd);
      return fail(error, "is longer than " + std::to_string(max_bytes) + " bytes");
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

}  // namespace petrica
