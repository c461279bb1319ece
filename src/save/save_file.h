// save.dat: 23 bytes with each difficulty's progress and the four options,
// kept at the game's save_path (save/save_location.h chooses the folder).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/options.h"
#include "stage/progress.h"

namespace petrica {

inline constexpr const char* kSaveFileName = "save.dat";
inline constexpr int kSaveSize = 23;
inline constexpr uint16_t kSaveVersion = 0x0103;
inline constexpr uint16_t kOldestSaveVersion = 0x0100;

// Reads the save at `path` into the progress and the options, first creating
// it with the defaults if there is none. A file that is not a save of ours,
// or that cannot be read, ends the game and is left as it is; the message
// names the file and the reason after the game's own line.
void read_save(const std::string& path, Progress& progress, Options& options);
// Replaces the save at `path`; a crash, a kill, a power cut or a full disk
// during the write leaves the previous file whole (platform/small_files.h).
void write_save(const std::string& path, const Progress& progress, const Options& options);

// What the player is shown when the save cannot be used: the game's own
// line, then `detail` (the file and the reason).
std::string save_error_message(const std::string& detail);

// The file's bytes for the current state, always of the current version.
std::vector<uint8_t> save_bytes(const Progress& progress, const Options& options);

}  // namespace petrica
