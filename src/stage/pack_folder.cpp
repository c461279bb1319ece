/*
 * Loads a stage pack from disk. The pack.ini is read and parsed first, then each stage's map,
 * whether an FMF file or a level text, is brought to FMF bytes, checked and hashed. The first
 * fault ends the whole read, so a caller gets either every stage or none.
 */
#include "stage/pack_folder.h"

#include <algorithm>
#include <system_error>

#include "platform/small_files.h"
#include "rules/map_codes.h"
#include "stage/fmf_file.h"
#include "stage/script_header.h"

namespace petrica {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxMapFileBytes = 4u << 20;  // a level text of a 1024 x 256 map and more

bool ends_with(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool inside_folder(const fs::path& folder, const fs::path& file) {
  std::error_code ec;
  // canonical follows links and fails on a path that does not exist, so a missing file also
  // answers false.
  const fs::path root = fs::canonical(folder, ec);
  if (ec) return false;
  const fs::path real = fs::canonical(file, ec);
  if (ec) return false;
  auto r = root.begin();
  auto f = real.begin();
  // Comparing part by part, not as text, keeps /packs/ab from counting as inside /packs/a. The
  // folder itself does not count as inside either.
  for (; r != root.end(); ++r, ++f) {
    if (f == real.end() || *r != *f) return false;
  }
  return f != real.end();
}

std::string pack_record_name(const std::string& name) {
  std::string out;
  for (const char c : name) {
    // Works on bytes, so a character of three UTF-8 bytes becomes three underscores.
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.';
    out += kept ? c : '_';
  }
  if (out.empty() || out == "." || out == "..") out = "_" + out;
  return out;
}

std::optional<Pack> read_pack(const fs::path& folder, const PackMapTools& tools, std::string* error) {
  auto fail = [&](const std::string& message) -> std::optional<Pack> {
    if (error) *error = message;
    return std::nullopt;
  };
  const fs::path ini_file = folder / kPackIniName;
  const std::string ini_shown = ini_file.string();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return fail(folder.string() + ": is not a folder");
  if (fs::is_symlink(ini_file, ec) && !inside_folder(folder, ini_file)) {
    return fail(ini_shown + ":1: is a link out of the pack's folder");
  }
  std::string why;
  const auto bytes = read_small_file(ini_shown, kMaxPackIniBytes, &why);
  if (!bytes) return fail(ini_shown + ":1: " + why);
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  auto ini = parse_pack_ini(text, ini_shown, &why);
  if (!ini) return fail(why);

  Pack pack;
  pack.folder = folder;
  pack.name = fs::path(folder).lexically_normal().filename().string();
  // A trailing slash leaves the last part empty: for "packs/hills/" the name is taken from the
  // parent path and is "hills".
  if (pack.name.empty()) pack.name = fs::path(folder).lexically_normal().parent_path().filename().string();
  pack.ini = *ini;
  for (const PackStageFields& f : pack.ini.stages) {
    const std::string at = ini_shown + ":" + std::to_string(f.map_line) + ": map " + f.map + ": ";
    const fs::path file = folder / f.map;
    // Tested before inside_folder, which answers false for a missing file too and would lead to
    // the wrong message.
    if (!fs::exists(file, ec)) return fail(at + "no such file");
    if (!inside_folder(folder, file)) return fail(at + "is a link out of the pack's folder");
    PackStage stage;
    stage.fields = f;
    if (ends_with(f.map, ".fmf")) {
      const auto data = read_small_file(file.string(), kMaxMapFileBytes, &why);
      if (!data) return fail(at + why);
      const auto map = parse_fmf(*data, &why);
      if (!map) return fail(at + why);
      // Writing the parsed map again drops anything after the layer data, so such extra bytes do
      // not change the hash.
      stage.fmf = write_fmf(*map);
    } else {
      if (!tools.compile_text) return fail(at + "level texts cannot be read here");
      std::vector<fs::path> sources;
      auto compiled = tools.compile_text(file, sources, why);
      // Checked before the compiler's result, so a source outside the folder is the reported
      // reason even when compiling failed as well.
      for (const fs::path& source : sources) {
        if (!inside_folder(folder, source)) {
          return fail(at + "reads " + source.string() + ", which lies outside the pack's folder");
        }
      }
      // The compiler's message already carries its own file and line, so no place is put in front.
      if (!compiled) return fail(why);
      stage.fmf = std::move(*compiled);
    }
    // Compiled texts pass the same size checks as FMF files here, and the boss search below needs
    // the parsed cells.
    const auto map = parse_fmf(stage.fmf, &why);
    if (!map) return fail(at + why);
    if (tools.check_stage && !tools.check_stage(stage.fmf, why)) return fail(at + why);
    if (f.boss != 0) {
      bool placed = false;
      for (std::int32_t y = 0; y < map->height && !placed; ++y) {
        for (std::int32_t x = 0; x < map->width && !placed; ++x) {
          placed = map->at(MapLayer::objects, x, y) == f.boss;
        }
      }
      if (!placed) return fail(at + "places no boss of code " + std::to_string(f.boss));
    }
    stage.hash = map_hash(stage.fmf);
    pack.stages.push_back(std::move(stage));
  }
  return pack;
}

}  // namespace petrica
