#include "platform/small_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace petrica {
namespace {

template <class T>
std::optional<T> fail(std::string* error, std::string reason, int* system_error = nullptr, int code = 0) {
  if (error) *error = std::move(reason);
  if (system_error) *system_error = code;
  return std::nullopt;
}

bool fail_write(std::string* error, const std::string& what, int code) {
  if (error) *error = what + std::strerror(code);
  return false;
}

// What a file that is not a regular one is, in the reader's words.
std::string not_a_file_reason(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

// The folder a file lives in, for opening and syncing it.
std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> read_small_file(const std::string& path, std::size_t max_bytes,
                                                         std::string* error, int* system_error) {
  using Bytes = std::vector<std::uint8_t>;
  // Not blocking: opening a named pipe for reading would otherwise wait for
  // a writer that may never come, before its type could be looked at.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return fail<Bytes>(error, std::strerror(err), system_error, err);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return fail<Bytes>(error, std::strerror(err), system_error, err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail<Bytes>(error, not_a_file_reason(st.st_mode), system_error);
  }
  const std::string too_long = "is longer than " + std::to_string(max_bytes) + " bytes";
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    ::close(fd);
    return fail<Bytes>(error, too_long, system_error);
  }
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  // Read in chunks whatever the file claims: it may grow while it is read.
  std::uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return fail<Bytes>(error, std::strerror(err), system_error, err);
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
      ::close(fd);
      return fail<Bytes>(error, too_long, system_error);
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  if (system_error) *system_error = 0;
  return bytes;
}

std::string small_file_temp_name(const std::string& path) {
  return path + "." + std::to_string(::getpid()) + ".new";
}

bool write_small_file(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string temp = small_file_temp_name(path);
  constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kCreate, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Left by an earlier run that had our process id and was killed while
    // writing, or planted: only the name goes, never what it may point to.
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), kCreate, 0644);
  }
  if (fd < 0) return fail_write(error, "cannot create " + temp + ": ", errno);
  std::size_t done = 0;
  int err = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      break;
    }
    if (n == 0) {
      err = ENOSPC;  // a write that takes nothing will never finish
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return fail_write(error, "", err);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    return fail_write(error, "", err);
  }
  // The rename lives in the folder: without this a power cut could still
  // bring back the old file, or none.
  const int dir = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return fail_write(error, "cannot sync its folder: ", errno);
  const bool synced = ::fsync(dir) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  err = errno;
  ::close(dir);
  if (!synced) return fail_write(error, "cannot sync its folder: ", err);
  return true;
}

bool write_small_file(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  return write_small_file(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                          error);
}

}  // namespace petrica
