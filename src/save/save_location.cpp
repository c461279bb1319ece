#include "save/save_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/small_files.h"
#include "save/ghost_file.h"
#include "save/records_file.h"
#include "save/save_file.h"

namespace petrica {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "petrica";

std::optional<fs::path> env_path(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return fs::path(v);
}

// Anything at all under the name, a dangling link included.
bool something_at(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

constexpr std::size_t kMaxOldSaveBytes = 4096;  // a save is 23 bytes

}  // namespace

std::optional<fs::path> home_of_process() {
  if (auto home = env_path("HOME")) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return fs::path(pw->pw_dir);
  return std::nullopt;
}

std::optional<fs::path> choose_save_folder(const SaveSearch& s) {
  if (s.save_dir_variable && !s.save_dir_variable->empty()) {
    std::error_code ec;
    const fs::path folder = fs::absolute(*s.save_dir_variable, ec);
    if (ec) return std::nullopt;
    return folder;
  }
  // A relative XDG_DATA_HOME is not valid and is passed over.
  if (s.xdg_data_home && s.xdg_data_home->is_absolute()) return *s.xdg_data_home / kFolderName;
  if (s.home && s.home->is_absolute()) return *s.home / ".local" / "share" / kFolderName;
  return std::nullopt;
}

SaveFolder prepare_save_folder(const SaveSearch& s) {
  SaveFolder out;
  if (!s.problem.empty()) {
    out.error = s.problem;
    return out;
  }
  const auto folder = choose_save_folder(s);
  if (!folder) {
    out.error = "no folder for the save: neither PETRICA_SAVE_DIR, XDG_DATA_HOME nor HOME is set";
    return out;
  }
  out.folder = folder->lexically_normal();
  out.save_file = out.folder / kSaveFileName;
  std::error_code ec;
  fs::create_directories(out.folder, ec);
  if (ec || !fs::is_directory(out.folder)) {
    out.error = out.folder.string() + ": " + (ec ? ec.message() : "is not a folder");
    return out;
  }
  for (const char* name : {kSaveFileName, kRecordsFileName}) remove_stale_temp_files((out.folder / name).string());
  remove_stale_temp_files_in((out.folder / kGhostsFolderName).string());
  const bool own_folder = s.save_dir_variable && !s.save_dir_variable->empty();
  const fs::path old = s.executable_dir / kSaveFileName;
  if (!own_folder && !s.executable_dir.empty() && !something_at(out.save_file) && something_at(old) &&
      !fs::equivalent(s.executable_dir, out.folder, ec)) {
    // The bytes are copied as they are, and whole or not at all: a full disk
    // must not leave an empty save.dat that every later start refuses. The
    // old file stays where it was. One that cannot be read is said, never
    // passed over: the progress it holds would look lost.
    std::string why;
    int system_error = 0;
    const auto bytes = read_small_file(old.string(), kMaxOldSaveBytes, &why, &system_error);
    if (!bytes) {
      if (system_error == ENOENT) return out;  // a link to nothing holds no progress
      out.error = old.string() + ": " + why;
      return out;
    }
    if (!write_small_file(out.save_file.string(), *bytes, &why)) {
      out.error = out.save_file.string() + ": " + why;
      return out;
    }
    out.copied_old_save = true;
  }
  return out;
}

SaveSearch save_search_of_process(const fs::path& executable_dir) {
  SaveSearch s;
  s.save_dir_variable = env_path("PETRICA_SAVE_DIR");
  // A relative folder is the player's, from where the game was started:
  // resolved now, before the game enters its data folder.
  if (s.save_dir_variable && s.save_dir_variable->is_relative()) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(*s.save_dir_variable, ec);
    if (ec) {
      s.problem = "PETRICA_SAVE_DIR=" + s.save_dir_variable->string() + ": " + ec.message();
    } else {
      s.save_dir_variable = absolute;
    }
  }
  s.xdg_data_home = env_path("XDG_DATA_HOME");
  s.home = home_of_process();
  s.executable_dir = executable_dir;
  return s;
}

}  // namespace petrica
