/*
 * Gives the pack reader two callbacks, one that turns a level text into map bytes and one that
 * accepts or rejects finished map bytes, and reads a pack folder with them.
 */
#include "app/pack_tools.h"

#include "level_text.h"
#include "stage/fmf_file.h"

namespace petrica {

const PackMapTools& level_pack_tools() {
  static const PackMapTools tools{
      [](const std::filesystem::path& file, std::vector<std::filesystem::path>& sources,
         std::string& error) -> std::optional<std::vector<std::uint8_t>> {
        levels::CompiledLevel level = levels::compile_level(file);
        // Handed over before the map is checked, so the caller has the sources after a failed
        // compile too.
        sources = level.sources;
        if (!level.map) {
          // Of several compile errors the first one stands for all; with none listed, the file's
          // name still gives a message.
          error = level.errors.empty() ? file.string() + ": cannot be compiled" : level.errors.front().text();
          return std::nullopt;
        }
        return write_fmf(*level.map);
      },
      [](std::span<const std::uint8_t> fmf, std::string& why) {
        const auto map = parse_fmf(fmf, &why);
        if (!map) return false;
        if (levels::is_playable_stage(*map)) return true;
        why = "is not a whole stage (one player start, a goal or a boss, no more of a thing than the game keeps)";
        return false;
      }};
  return tools;
}

std::optional<Pack> read_pack_folder(const std::filesystem::path& folder, std::string* error) {
  return read_pack(folder, level_pack_tools(), error);
}

}  // namespace petrica
