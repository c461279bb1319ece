// Where save.dat lives: $XDG_DATA_HOME/petrica/ (by default
// ~/.local/share/petrica/), or the folder PETRICA_SAVE_DIR names. The folder
// is made when missing, and a save.dat that earlier builds kept beside the
// executable is copied in once, so no progress is lost on the way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace petrica {

struct SaveSearch {
  std::optional<std::filesystem::path> save_dir_variable;  // PETRICA_SAVE_DIR
  std::optional<std::filesystem::path> xdg_data_home;      // XDG_DATA_HOME
  std::optional<std::filesystem::path> home;               // HOME
  std::filesystem::path executable_dir;                    // where earlier builds kept save.dat
  std::string problem;  // set when the search itself failed (a relative variable with no current folder)
};

struct SaveFolder {
  std::filesystem::path folder;
  std::filesystem::path save_file;  // folder / save.dat
  bool copied_old_save = false;     // an earlier build's save.dat was brought over
  // Set when the folder cannot be made or an old save cannot be brought
  // over: the file and the reason, for the line after the save's own message.
  std::string error;
};

// The player's home: $HOME, or when it is unset or empty the home of the
// user's own entry in the system's user list, as a login shell would take.
// The save and the settings both start from it.
std::optional<std::filesystem::path> home_of_process();

// The folder the rules choose, without touching the disk.
std::optional<std::filesystem::path> choose_save_folder(const SaveSearch& search);

// Chooses the folder, makes it, and brings over an old save when the folder
// has none yet (only for the XDG folder: a folder named by the variable is
// the caller's own). The temporary files of writes that were killed before
// they finished (the save's, the records', the ghosts') are removed.
SaveFolder prepare_save_folder(const SaveSearch& search);

// The search of this process, from its environment; a relative
// PETRICA_SAVE_DIR is resolved against the current folder, so call this
// before changing it.
SaveSearch save_search_of_process(const std::filesystem::path& executable_dir);

}  // namespace petrica
