#include "platform/small_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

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

std::string name_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr int kMostLinks = 40;  // as the system follows them

// The temporary file of a write, `NAME.PID.new`, and the PID it holds; 0
// when `entry` is no such name (for `name`, or for any name when empty).
long temp_file_pid(const std::string& entry, const std::string& name) {
  constexpr std::string_view kEnd = ".new";
  if (entry.size() <= kEnd.size() || !entry.ends_with(kEnd)) return 0;
  const std::string stem = entry.substr(0, entry.size() - kEnd.size());
  const auto dot = stem.find_last_of('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size()) return 0;
  if (!name.empty() && stem.compare(0, dot, name) != 0) return 0;
  if (!name.empty() && dot != name.size()) return 0;
  long pid = 0;
  for (std::size_t i = dot + 1; i < stem.size(); ++i) {
    if (stem[i] < '0' || stem[i] > '9' || pid > 1'000'000'000) return 0;
    pid = pid * 10 + (stem[i] - '0');
  }
  return pid;
}

// Whether a process of that id runs now (one of another user's counts).
bool process_runs(long pid) {
  if (pid <= 0 || pid > 0x3fffffff) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void remove_stale_in(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int fd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    const long pid = temp_file_pid(entry, name);
    if (pid == 0 || pid == ::getpid() || process_runs(pid)) continue;
    struct stat st {};
    if (::fstatat(fd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Only the name goes, never what a link there points to; a folder is not ours.
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) ::unlinkat(fd, entry.c_str(), 0);
  }
  ::closedir(dir);
}

// Holds a lock on a folder while it lives: the games writing a shared file
// of that folder take their turns. A lock that cannot be had soon (a game
// stopped while it held it, a file system without locks) is done without,
// rather than hang the game.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    constexpr int kTries = 200;
    const timespec pause{0, 10'000'000};  // 10 ms: two seconds in all
    for (int i = 0; i < kTries; ++i) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno != EWOULDBLOCK && errno != EINTR) return;
      ::nanosleep(&pause, nullptr);
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace

std::string small_file_target(const std::string& path) {
  std::string at = path;
  for (int i = 0; i < kMostLinks; ++i) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    // A link someone else left is not the player's: it is replaced.
    if (st.st_uid != ::geteuid()) return at;
    std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return at;
    to.resize(static_cast<std::size_t>(n));
    at = to[0] == '/' ? to : folder_of(at) + "/" + to;
  }
  return path;  // a loop of links: the name itself is replaced
}

void remove_stale_temp_files(const std::string& path) {
  remove_stale_in(folder_of(path), name_of(path));
  const std::string target = small_file_target(path);
  if (target != path) remove_stale_in(folder_of(target), name_of(target));
}

void remove_stale_temp_files_in(const std::string& folder) { remove_stale_in(folder, ""); }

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

bool write_small_file(const std::string& given_path, std::string_view bytes, std::string* error) {
  const std::string path = small_file_target(given_path);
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
  // The file it replaces keeps its permissions.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 0777) != 0) err = errno;
  while (err == 0 && done < bytes.size()) {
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

FileUpdate update_small_file(
    const std::string& path, std::size_t max_bytes,
    const std::function<std::optional<std::string>(const std::optional<std::string>& now)>& change,
    std::string* error) {
  const FolderLock lock(folder_of(path));
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(path, max_bytes, &why, &system_error);
  if (!bytes && system_error != ENOENT) {
    if (error) *error = why;
    return FileUpdate::unreadable;
  }
  std::optional<std::string> now;
  if (bytes) now.emplace(bytes->begin(), bytes->end());
  const std::optional<std::string> text = change(now);
  if (!text || (now && *text == *now)) return FileUpdate::unchanged;
  return write_small_file(path, *text, error) ? FileUpdate::written : FileUpdate::failed;
}

bool write_small_file(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  return write_small_file(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                          error);
}

}  // namespace petrica
