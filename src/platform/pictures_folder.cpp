/*
 * Works out the folder for saved pictures from a snapshot of the environment and the text of
 * user-dirs.dirs. pictures_search_of_process() does the reading of variables and file, and
 * choose_pictures_folder() then decides from that struct alone, without touching the disk. A
 * candidate that is not an absolute path is passed over, so the result never depends on the
 * current directory.
 */
#include "platform/pictures_folder.h"

#include <cstdlib>
#include <sstream>

#include "platform/small_files.h"

namespace petrica {
namespace {

constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;  // the file holds a few short lines
constexpr const char* kHomeWord = "$HOME";

bool absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// Stops at one character so that the root "/" survives.
std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::optional<std::string> pictures_dir_of_user_dirs(const std::string& text, const std::string& home) {
  std::istringstream in(text);
  std::optional<std::string> found;
  for (std::string line; std::getline(in, line);) {
    const size_t start = line.find_first_not_of(" \t");
    // 17 is the length of "XDG_PICTURES_DIR="; a commented line starts with '#' and fails the
    // comparison.
    if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
    std::string value = line.substr(start + 17);
    const size_t end = value.find_last_not_of(" \t\r");
    value = end == std::string::npos ? "" : value.substr(0, end + 1);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    // The character after $HOME must be a slash or nothing, so "$HOMES/x" is not expanded and then
    // fails the absolute test below.
    if (value.rfind(kHomeWord, 0) == 0 && (value.size() == 5 || value[5] == '/')) {
      if (!absolute(home)) continue;
      value = home + value.substr(5);
    }
    if (!absolute(value)) continue;  // the only two forms the file may use
    found = without_trailing_slashes(value);  // the last line of the file counts
  }
  // Both sides lose their trailing slashes first: with home "/home/a/", the value "$HOME/" becomes
  // "/home/a//" and still matches.
  if (found && *found == without_trailing_slashes(home)) return std::nullopt;
  return found;
}

std::optional<std::string> choose_pictures_folder(const PicturesSearch& search) {
  if (search.xdg_pictures_dir && absolute(*search.xdg_pictures_dir)) return *search.xdg_pictures_dir;
  const std::string home = search.home ? *search.home : "";
  if (search.user_dirs) {
    if (auto dir = pictures_dir_of_user_dirs(*search.user_dirs, home)) return dir;
  }
  if (!absolute(home)) return std::nullopt;
  return without_trailing_slashes(home) + "/Pictures/petrica";
}

PicturesSearch pictures_search_of_process() {
  auto variable = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset.
    if (!v || !*v) return std::nullopt;
    return std::string(v);
  };
  PicturesSearch s;
  s.xdg_pictures_dir = variable("XDG_PICTURES_DIR");
  s.home = variable("HOME");
  std::string config;
  if (auto c = variable("XDG_CONFIG_HOME"); c && absolute(*c)) {
    config = *c;
  } else if (s.home) {
    config = *s.home + "/.config";
  }
  if (!config.empty()) {
    if (auto bytes = read_small_file(config + "/user-dirs.dirs", kMaxUserDirsBytes)) {
      s.user_dirs = std::string(bytes->begin(), bytes->end());
    }
  }
  return s;
}

}  // namespace petrica
