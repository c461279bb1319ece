#include "save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/game_exit.h"

namespace petrica {
namespace {

constexpr const char* kSaveFailed = "セーブデータの読み書きに失敗しました。";
constexpr char kMagic[8] = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0'};
constexpr int kHeaderSize = 10;
constexpr uint8_t kDefaults[13] = {1, 1, 1, 6, 6, 6, 0, 0, 0, 1, 1, 0, 1};
constexpr int kFirstStage = 1;
constexpr int kAllCleared = 21;

// The 13 fields in file order.
std::array<int*, 13> fields(Progress& p, Options& o) {
  return {&p.reached_stage[0], &p.reached_stage[1], &p.reached_stage[2], &p.hp[0],       &p.hp[1],
          &p.hp[2],            &p.stars[0],         &p.stars[1],         &p.stars[2],    &o.music_on,
          &o.se_on,            &o.show_fps,         &o.high_quality};
}

bool is_signed_field(int i) { return i >= 3 && i <= 8; }  // hit points and stars

// Writes the whole file beside save.dat under a name of this process's own,
// then puts it in its place and makes the rename itself durable. The new file
// is always created afresh: never opened through a link someone left there,
// never shared with another game running in the same folder.
bool replace_save_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temp = save_temp_name(path);
  constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kCreate, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Left by an earlier game that had our process id and was killed while
    // saving, or planted: only the name goes, never what it may point to.
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), kCreate, 0644);
  }
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename lives in the folder: without this a power cut could still
  // bring back the old save, or none.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool synced = ::fsync(dir) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(dir);
  return synced;
}

std::vector<uint8_t> default_bytes() {
  std::vector<uint8_t> b(kMagic, kMagic + 8);
  b.push_back(kSaveVersion & 0xFF);
  b.push_back(kSaveVersion >> 8);
  b.insert(b.end(), std::begin(kDefaults), std::end(kDefaults));
  return b;
}

}  // namespace

std::vector<uint8_t> save_bytes(const Progress& progress, const Options& options) {
  std::vector<uint8_t> b(kMagic, kMagic + 8);
  b.push_back(kSaveVersion & 0xFF);
  b.push_back(kSaveVersion >> 8);
  for (int* f : fields(const_cast<Progress&>(progress), const_cast<Options&>(options)))
    b.push_back(static_cast<uint8_t>(*f));
  return b;
}

void read_save(const std::string& path, Progress& progress, Options& options) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    // Only a save that is not there is made afresh; one that cannot be read
    // (no permission, say) holds progress that must never be overwritten.
    if (errno != ENOENT) fatal_error(kSaveFailed);
    if (!replace_save_file(path, default_bytes())) fatal_error(kSaveFailed);
    f = std::fopen(path.c_str(), "rb");
    if (!f) fatal_error(kSaveFailed);
  }
  uint8_t bytes[kSaveSize];
  const size_t got = std::fread(bytes, 1, kSaveSize, f);
  const bool read_failed = std::ferror(f) != 0;
  std::fclose(f);
  if (read_failed) fatal_error(kSaveFailed);
  if (got < kHeaderSize || std::memcmp(bytes, kMagic, 8) != 0) fatal_error(kSaveFailed);
  const int version = bytes[8] | (bytes[9] << 8);
  if (version < kOldestSaveVersion || version > kSaveVersion) fatal_error(kSaveFailed);
  // A stage reached outside 1..21 would send the game outside its tables.
  for (size_t i = 0; i < 3 && kHeaderSize + i < got; ++i) {
    const int reached = bytes[kHeaderSize + i];
    if (reached < kFirstStage || reached > kAllCleared) fatal_error(kSaveFailed);
  }
  // A file that ends early leaves the fields it lacks as they are...
  auto targets = fields(progress, options);
  for (size_t i = 0; i < targets.size() && kHeaderSize + i < got; ++i) {
    const uint8_t v = bytes[kHeaderSize + i];
    *targets[i] = is_signed_field(static_cast<int>(i)) ? static_cast<int8_t>(v) : v;
  }
  // ...but a stage reached that it did not give and that lies outside the
  // table (0 before the first read) starts again at the first stage.
  for (int& reached : progress.reached_stage) {
    if (reached < kFirstStage || reached > kAllCleared) reached = kFirstStage;
  }
}

std::string save_temp_name(const std::string& save_path) {
  return save_path + "." + std::to_string(::getpid()) + ".new";
}

void write_save(const std::string& path, const Progress& progress, const Options& options) {
  if (!replace_save_file(path, save_bytes(progress, options))) fatal_error(kSaveFailed);
}

}  // namespace petrica
