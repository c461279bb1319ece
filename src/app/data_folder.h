// Where the game's data lives: the folder that holds Data/ (and the manual).
// The places are searched in a fixed order and the current directory is not
// one of them, so an unrelated Data/ where the player happens to stand is
// never taken for ours.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace petrica {

struct DataSearch {
  std::optional<std::filesystem::path> variable;  // PETRICA_DATA, when set
  std::filesystem::path executable_dir;           // the build tree keeps Data/ beside the executable
  std::vector<std::filesystem::path> installed;   // the install prefix's share folder(s)
};

struct DataFolder {
  std::optional<std::filesystem::path> found;  // absolute
  std::vector<std::filesystem::path> tried;    // every place looked at, in order
};

// In order: the variable, beside the executable, the installed share folders.
// A place counts when it holds a Data folder.
DataFolder find_data_folder(const DataSearch& search);

// The search of this process: PETRICA_DATA, /proc/self/exe's folder, and the
// share folder relative to it and at the configured prefix.
DataSearch data_search_of_process(const std::filesystem::path& executable_dir);

// The folder of the running executable (empty if it cannot be told).
std::filesystem::path executable_dir();

// The message shown when no place holds the data, naming every place tried.
std::string missing_data_message(const std::vector<std::filesystem::path>& tried);

}  // namespace petrica
