/*
 * Finds the folder holding the game's data by trying candidate places in order.
 * data_search_of_process gathers them from the environment, the executable's folder and the
 * build's install paths; find_data_folder returns the first hit together with the places tried,
 * which missing_data_message turns into text for the player. A file system error counts as a miss
 * instead of being thrown.
 */
#include "app/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

// Set by the build: the share folder relative to the installed executable,
// and the one of the configured prefix.
#ifndef PETRICA_INSTALL_DATA_REL
#define PETRICA_INSTALL_DATA_REL "../share/petrica"
#endif
#ifndef PETRICA_INSTALL_DATA_DIR
#define PETRICA_INSTALL_DATA_DIR "/usr/local/share/petrica"
#endif

namespace petrica {

namespace fs = std::filesystem;

namespace {

bool holds_data(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "Data", ec);
}

// Works on the text of the path after fs::absolute: /usr/local/bin/../share/petrica becomes
// /usr/local/share/petrica, so the two installed places can turn out equal and are then tried
// once.
fs::path tidy(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) abs = p;
  return abs.lexically_normal();
}

}  // namespace

DataFolder find_data_folder(const DataSearch& search) {
  std::vector<fs::path> places;
  // A variable naming a folder without Data does not end the search; the later places still get
  // their turn.
  if (search.variable && !search.variable->empty()) places.push_back(*search.variable);
  if (!search.executable_dir.empty()) places.push_back(search.executable_dir);
  for (const fs::path& p : search.installed) places.push_back(p);

  DataFolder result;
  for (const fs::path& place : places) {
    const fs::path p = tidy(place);
    if (std::find(result.tried.begin(), result.tried.end(), p) != result.tried.end()) continue;
    result.tried.push_back(p);
    if (holds_data(p)) {
      result.found = p;
      return result;
    }
  }
  return result;
}

fs::path executable_dir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

DataSearch data_search_of_process(const fs::path& exe_dir) {
  DataSearch s;
  if (const char* v = std::getenv("PETRICA_DATA"); v && *v) s.variable = fs::path(v);
  s.executable_dir = exe_dir;
  // With no executable folder the relative path is left out, as tidy would resolve it against the
  // current directory.
  if (!exe_dir.empty()) s.installed.push_back(exe_dir / PETRICA_INSTALL_DATA_REL);
  s.installed.push_back(PETRICA_INSTALL_DATA_DIR);
  return s;
}

std::string missing_data_message(const std::vector<fs::path>& tried) {
  std::string text = "ゲームのデータ（Dataフォルダー）が見つかりませんでした。\n探した場所:";
  for (const fs::path& p : tried) text += "\n  " + p.string();
  text += "\n環境変数 PETRICA_DATA でデータのあるフォルダーを指定できます。";
  return text;
}

}  // namespace petrica
