// Where settings.ini lives: $XDG_CONFIG_HOME/petrica/ (by default
// ~/.config/petrica/), or the folder PETRICA_CONFIG_DIR names.
#pragma once

#include <filesystem>
#include <optional>

namespace petrica {

inline constexpr const char* kSettingsFileName = "settings.ini";

struct ConfigSearch {
  std::optional<std::filesystem::path> config_dir_variable;  // PETRICA_CONFIG_DIR, made absolute
  std::optional<std::filesystem::path> xdg_config_home;      // XDG_CONFIG_HOME
  std::optional<std::filesystem::path> home;                 // HOME
};

// The folder the rules choose, without touching the disk; nothing when no
// variable names one.
std::optional<std::filesystem::path> choose_config_folder(const ConfigSearch& search);

// The search of this process, from its environment; a relative
// PETRICA_CONFIG_DIR is resolved against the current folder, so call this
// before changing it.
ConfigSearch config_search_of_process();

}  // namespace petrica
