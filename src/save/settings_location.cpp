/*
 * Finds the settings folder in two steps: the environment is first gathered into a ConfigSearch,
 * then a separate function picks from that struct alone, so the order of preference can be tried
 * with made-up values.
 */
#include "save/settings_location.h"

#include "save/save_location.h"

#include <cstdlib>
#include <system_error>

namespace petrica {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both count as absent.
std::optional<fs::path> env_path(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return fs::path(v);
}

}  // namespace

std::optional<fs::path> choose_config_folder(const ConfigSearch& s) {
  if (s.config_dir_variable && !s.config_dir_variable->empty()) return s.config_dir_variable->lexically_normal();
  // A relative XDG_CONFIG_HOME is not valid and is passed over.
  if (s.xdg_config_home && s.xdg_config_home->is_absolute()) return *s.xdg_config_home / "petrica";
  if (s.home && s.home->is_absolute()) return *s.home / ".config" / "petrica";
  return std::nullopt;
}

ConfigSearch config_search_of_process() {
  ConfigSearch s;
  if (auto dir = env_path("PETRICA_CONFIG_DIR")) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(*dir, ec);
    // On an error the field stays empty, and the choice falls through to XDG_CONFIG_HOME.
    if (!ec) s.config_dir_variable = absolute;
  }
  s.xdg_config_home = env_path("XDG_CONFIG_HOME");
  s.home = home_of_process();  // as the save finds it
  return s;
}

}  // namespace petrica
