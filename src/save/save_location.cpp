#include "save/save_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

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

bool is_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::optional<fs::path> choose_save_folder(const SaveSearch& s) {
  if (s.save_dir_variable && !s.save_dir_variable->empty()) return fs::absolute(*s.save_dir_variable);
  // A relative XDG_DATA_HOME is not valid and is passed over.
  if (s.xdg_data_home && s.xdg_data_home->is_absolute()) return *s.xdg_data_home / kFolderName;
  if (s.home && s.home->is_absolute()) return *s.home / ".local" / "share" / kFolderName;
  return std::nullopt;
}

SaveFolder prepare_save_folder(const SaveSearch& s) {
  SaveFolder out;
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
    out.error = "cannot make the save folder " + out.folder.string() + ": " + ec.message();
    return out;
  }
  const bool own_folder = s.save_dir_variable && !s.save_dir_variable->empty();
  const fs::path old = s.executable_dir / kSaveFileName;
  if (!own_folder && !s.executable_dir.empty() && !is_file(out.save_file) && is_file(old) &&
      !fs::equivalent(s.executable_dir, out.folder, ec)) {
    // The bytes are copied as they are; the old file stays where it was.
    fs::copy_file(old, out.save_file, ec);
    out.copied_old_save = !ec;
  }
  return out;
}

SaveSearch save_search_of_process(const fs::path& executable_dir) {
  SaveSearch s;
  s.save_dir_variable = env_path("PETRICA_SAVE_DIR");
  s.xdg_data_home = env_path("XDG_DATA_HOME");
  s.home = env_path("HOME");
  if (!s.home) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) s.home = fs::path(pw->pw_dir);
  }
  s.executable_dir = executable_dir;
  return s;
}

}  // namespace petrica
