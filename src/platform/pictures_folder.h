// Where F12 screenshots go: $XDG_PICTURES_DIR when it names a folder, else
// the pictures folder named in the desktop's user-dirs.dirs (the localized
// one, such as ~/画像), else ~/Pictures/petrica/.
#pragma once

#include <optional>
#include <string>

namespace petrica {

struct PicturesSearch {
  std::optional<std::string> xdg_pictures_dir;  // XDG_PICTURES_DIR
  std::optional<std::string> user_dirs;         // the text of user-dirs.dirs, when there is one
  std::optional<std::string> home;              // HOME
};

// The folder, or nothing when no rule gives one (no HOME at all).
std::optional<std::string> choose_pictures_folder(const PicturesSearch& search);

// The XDG_PICTURES_DIR line of a user-dirs.dirs text ("$HOME/画像" or an
// absolute path, in double quotes), with $HOME filled in; nothing when it has
// none, or when it names the home folder itself (the desktop's way of saying
// there is no pictures folder).
std::optional<std::string> pictures_dir_of_user_dirs(const std::string& text, const std::string& home);

// The search of this process: its environment and
// $XDG_CONFIG_HOME/user-dirs.dirs (by default ~/.config/user-dirs.dirs).
PicturesSearch pictures_search_of_process();

}  // namespace petrica
