// save.dat: 23 bytes with each difficulty's progress and the four options,
// kept at the game's save_path (save/save_location.h chooses the folder).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_exit.h"
#include "save/options.h"
#include "stage/progress.h"

namespace petrica {

inline constexpr const char* kSaveFileName = "save.dat";
// The game's own line for a save it cannot use.
inline constexpr const char* kSaveFailedText = "セーブデータの読み書きに失敗しました。";
inline constexpr int kSaveSize = 23;
inline constexpr uint16_t kSaveVersion = 0x0103;
inline constexpr uint16_t kOldestSaveVersion = 0x0100;

// A save whose bytes are not a save this game can use (another file, a
// version it does not know, a value outside its range): the game ends with
// this unless the player chooses to keep the file aside and start afresh.
class DamagedSave : public GameExit {
 public:
  DamagedSave(const std::string& path, const std::string& reason);
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// Reads the save at `path` into the progress and the options, first creating
// it with the defaults if there is none. A file that is not a save of ours
// throws DamagedSave; one that cannot be read ends the game. Either way the
// file is left as it is, and the message names it and the reason after the
// game's own line, then says what to do.
void read_save(const std::string& path, Progress& progress, Options& options);

// The same from a save's bytes; `path` names it in a message.
void read_save_bytes(const std::vector<uint8_t>& bytes, const std::string& path, Progress& progress,
                     Options& options);
// The bytes of a fresh save, and the progress it holds (every difficulty at
// its first stage with a fresh game's hearts and no stars).
std::vector<uint8_t> fresh_save_bytes();
Progress fresh_progress();

// Renames a damaged save to save.dat.bad-YYYYMMDD-HHMMSS beside it (`stamp`
// is the local time as YYYYMMDD-HHMMSS), never over another file: -2, -3 ...
// follow a name already taken. The new path, or nothing with `error` saying why.
std::optional<std::string> keep_save_aside(const std::string& path, const std::string& stamp,
                                           std::string* error = nullptr);
// The local time now, as keep_save_aside names it.
std::string save_aside_stamp();
// Replaces the save at `path`; a crash, a kill, a power cut or a full disk
// during the write leaves the previous file whole (platform/small_files.h).
void write_save(const std::string& path, const Progress& progress, const Options& options);

// What the player is shown when the save cannot be read or written: the
// game's own line, then `detail` (the file and the reason), then what to do.
std::string save_error_message(const std::string& detail);
// The same for a damaged save: what to do is to move it aside.
std::string damaged_save_message(const std::string& path, const std::string& reason);

// The file's bytes for the current state, always of the current version.
std::vector<uint8_t> save_bytes(const Progress& progress, const Options& options);

}  // namespace petrica
