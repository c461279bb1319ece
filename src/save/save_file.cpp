#include "save/save_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/game_exit.h"
#include "platform/small_files.h"

namespace petrica {
namespace {

constexpr const char* kCheckTheFolder =
    "セーブのフォルダーに書き込めるか、ディスクに空きがあるかを確かめてください。";
constexpr const char* kMoveItAside = "このファイルを別の場所へ移すと、新しいセーブで始められます。";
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

// What the player is shown when the save cannot be read or written.
[[noreturn]] void save_failed(const std::string& path, const std::string& reason) {
  fatal_error(save_error_message(path + ": " + reason));
}

[[noreturn]] void save_damaged(const std::string& path, const std::string& reason) {
  throw DamagedSave(path, reason);
}

constexpr std::size_t kMaxSaveBytes = 4096;  // a save of ours is 23 bytes

std::string hex_version(int version) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", version);
  return text;
}

std::vector<uint8_t> default_bytes() {
  std::vector<uint8_t> b(8 + 2 + std::size(kDefaults));
  std::copy(kMagic, kMagic + 8, b.begin());
  b[8] = kSaveVersion & 0xFF;
  b[9] = kSaveVersion >> 8;
  std::copy(std::begin(kDefaults), std::end(kDefaults), b.begin() + 10);
  return b;
}

}  // namespace

std::string save_error_message(const std::string& detail) {
  return std::string(kSaveFailedText) + "\n" + detail + "\n" + kCheckTheFolder;
}

std::string damaged_save_message(const std::string& path, const std::string& reason) {
  return std::string(kSaveFailedText) + "\n" + path + ": " + reason + "\n" + kMoveItAside;
}

DamagedSave::DamagedSave(const std::string& path, const std::string& reason)
    : GameExit(kExitFatal, damaged_save_message(path, reason)), path_(path), reason_(reason) {}

std::optional<std::string> keep_save_aside(const std::string& path, const std::string& stamp, std::string* error) {
  const std::string base = path + ".bad-" + stamp;
  for (int n = 1; n < 100; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    // RENAME_NOREPLACE: a file already under the new name is never replaced.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) {
      if (error) *error = std::strerror(errno);
      return std::nullopt;
    }
  }
  if (error) *error = "every name for it is taken";
  return std::nullopt;
}

std::string save_aside_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

std::vector<uint8_t> fresh_save_bytes() { return default_bytes(); }

Progress fresh_progress() {
  Progress progress;
  Options options;
  read_save_bytes(default_bytes(), "", progress, options);
  return progress;
}

std::vector<uint8_t> save_bytes(const Progress& progress, const Options& options) {
  std::vector<uint8_t> b(kMagic, kMagic + 8);
  b.push_back(kSaveVersion & 0xFF);
  b.push_back(kSaveVersion >> 8);
  for (int* f : fields(const_cast<Progress&>(progress), const_cast<Options&>(options)))
    b.push_back(static_cast<uint8_t>(*f));
  return b;
}

void read_save(const std::string& path, Progress& progress, Options& options) {
  std::string why;
  int system_error = 0;
  auto file = read_small_file(path, kMaxSaveBytes, &why, &system_error);
  if (!file && system_error == ENOENT) {
    // Only a save that is not there is made afresh; one that cannot be read
    // (no permission, say) holds progress that must never be overwritten.
    if (!write_small_file(path, default_bytes(), &why)) save_failed(path, why);
    file = read_small_file(path, kMaxSaveBytes, &why);
  }
  if (!file) save_failed(path, why);
  read_save_bytes(*file, path, progress, options);
}

void read_save_bytes(const std::vector<uint8_t>& bytes, const std::string& path, Progress& progress,
                     Options& options) {
  const size_t got = std::min<size_t>(bytes.size(), kSaveSize);
  if (got < kHeaderSize || std::memcmp(bytes.data(), kMagic, 8) != 0) {
    save_damaged(path, "is not a save of this game");
  }
  const int version = bytes[8] | (bytes[9] << 8);
  if (version < kOldestSaveVersion || version > kSaveVersion) {
    save_damaged(path, "is of version " + hex_version(version) + ", this game reads " +
                          hex_version(kOldestSaveVersion) + " to " + hex_version(kSaveVersion));
  }
  // A stage reached outside 1..21 would send the game outside its tables.
  for (size_t i = 0; i < 3 && kHeaderSize + i < got; ++i) {
    const int reached = bytes[kHeaderSize + i];
    if (reached < kFirstStage || reached > kAllCleared) {
      save_damaged(path, "holds stage " + std::to_string(reached) + " as reached, outside 1 to 21");
    }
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

void write_save(const std::string& path, const Progress& progress, const Options& options) {
  std::string why;
  if (!write_small_file(path, save_bytes(progress, options), &why)) save_failed(path, why);
}

}  // namespace petrica
