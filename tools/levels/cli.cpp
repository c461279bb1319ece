/*
 * Runs the three level tools: text to FMF, FMF to text, and the check that a map can be finished.
 * Each function sorts its arguments, returns 2 with a usage line if they do not fit, then reads,
 * converts or checks, and reports trouble on `err`. The two converters stop at the first step that
 * fails, while the checker goes on to the next map and lets the failures decide its status.
 */
#include "cli.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "file_io.h"
#include "fmf_to_text.h"
#include "level_check.h"
#include "level_text.h"

namespace petrica::levels {
namespace fs = std::filesystem;

int run_levelc(const std::vector<std::string>& args, std::FILE* err) {
  if (args.size() != 2) {
    std::fprintf(err, "usage: petrica-levelc SOURCE.txt OUT.fmf\n");
    return 2;
  }
  const auto compiled = compile_level(args[0]);
  // Messages are printed even when a map came out. Only a missing map stops the tool before it
  // writes.
  for (const auto& e : compiled.errors) std::fprintf(err, "%s\n", e.text().c_str());
  if (!compiled.map) return 1;
  std::string error;
  if (!write_bytes(args[1], write_fmf(*compiled.map), &error)) {
    std::fprintf(err, "%s: %s\n", args[1].c_str(), error.c_str());
    return 1;
  }
  return 0;
}

int run_fmf2txt(const std::vector<std::string>& args, std::FILE* err) {
  std::vector<std::string> positional;
  std::vector<fs::path> legend_files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An --include with nothing after it falls through to the positional arguments, so IN OUT
    // --include counts three and ends in the usage line.
    if (args[i] == "--include" && i + 1 < args.size())
      legend_files.emplace_back(args[++i]);
    else
      positional.push_back(args[i]);
  }
  if (positional.size() != 2) {
    std::fprintf(err, "usage: petrica-fmf2txt IN.fmf OUT.txt [--include LEGEND]...\n");
    return 2;
  }
  const fs::path in = positional[0], out = positional[1];
  std::string error;
  const auto bytes = read_bytes(in, &error);
  if (!bytes) {
    std::fprintf(err, "%s: cannot read the file: %s\n", in.string().c_str(), error.c_str());
    return 1;
  }
  const auto map = parse_fmf(*bytes, &error);
  if (!map) {
    std::fprintf(err, "%s: %s\n", in.string().c_str(), error.c_str());
    return 1;
  }
  std::vector<IncludedLegend> legends;
  // Made absolute because a relative path can only be worked out between two paths of the same
  // kind.
  const fs::path out_dir = fs::absolute(out).parent_path();
  for (const auto& file : legend_files) {
    auto loaded = load_legend(file);
    for (const auto& e : loaded.errors) std::fprintf(err, "%s\n", e.text().c_str());
    // One error in a legend ends the run before any output is written.
    if (!loaded.errors.empty()) return 1;
    // The include line is relative to the folder of the output: /a/legends/base.txt seen from
    // /a/maps/x.txt becomes ../legends/base.txt. Where no relative path exists the result is
    // empty, and the path is written as it was given.
    const std::string rel = fs::absolute(file).lexically_relative(out_dir).generic_string();
    legends.push_back({rel.empty() ? file.generic_string() : rel, std::move(loaded.legend)});
  }
  const std::string text = fmf_to_text(*map, legends, "converted from " + in.filename().string());
  if (!write_bytes(out, std::vector<std::uint8_t>(text.begin(), text.end()), &error)) {
    std::fprintf(err, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

// An argument that is not a known option is taken as a map file. Maps are checked one by one, and
// a map that cannot be loaded counts as a failure without stopping the rest.
int run_levelcheck(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  bool show_route = false, show_places = false;
  int power_item = 0;
  std::vector<fs::path> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--route")
      show_route = true;
    else if (args[i] == "--places")
      show_places = true;
    else if (args[i] == "--item" && i + 1 < args.size())
      power_item = std::atoi(args[++i].c_str());
    else
      files.emplace_back(args[i]);
  }
  if (files.empty()) {
    std::fprintf(err, "usage: petrica-levelcheck [--route] [--places] [--item CODE] MAP.txt|MAP.fmf...\n");
    return 2;
  }
  int failures = 0;
  for (const auto& file : files) {
    std::optional<FmfMap> map;
    // The match is exact, so a file with another ending, or .FMF in capitals, is compiled as a
    // text map.
    if (file.extension() == ".fmf") {
      std::string error;
      if (const auto bytes = read_bytes(file, &error)) {
        map = parse_fmf(*bytes, &error);
      } else {
        error = "cannot read the file: " + error;
      }
      if (!map) std::fprintf(err, "%s: %s\n", file.string().c_str(), error.c_str());
    } else {
      auto compiled = compile_level(file);
      for (const auto& e : compiled.errors) std::fprintf(err, "%s\n", e.text().c_str());
      map = std::move(compiled.map);
    }
    if (!map) {
      ++failures;
      continue;
    }
    // Started after loading, so the printed time covers the check and not the reading or
    // compiling.
    const auto started = std::chrono::steady_clock::now();
    // The options follow from the file name without folder and ending: maps/map323.fmf is looked
    // up as "map323".
    auto options = options_for_map_name(file.stem().string());
    options.power_item_block = static_cast<std::uint8_t>(power_item);
    const auto result = check_level(*map, options);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::string items;
    // Each code brings its own leading space, so the list can follow the colon directly in the
    // line below.
    for (auto code : result.item_blocks_bumped) items += " " + std::to_string(code);
    std::fprintf(out, "%s: %s: %s (%d resting places, %.0f ms%s%s)\n", file.string().c_str(),
                 result.ok ? "ok" : "FAILED", result.message.c_str(), result.resting_places, ms,
                 items.empty() ? "" : ", item blocks bumped:", items.c_str());
    if (show_route)
      for (const auto& step : result.route) std::fprintf(out, "    %s\n", step.c_str());
    if (show_places) {
      // The terrain as letters, with '@' where the player came to rest.
      const auto w = static_cast<std::size_t>(map->width);
      // Cells with terrain 0 keep the dot. Codes wrap after 26 letters, so 1 and 27 both show as
      // 'b', and a letter does not identify one code.
      std::vector<std::string> rows(static_cast<std::size_t>(map->height), std::string(w, '.'));
      for (int y = 0; y < map->height; ++y)
        for (int x = 0; x < map->width; ++x)
          if (const auto t = map->at(FmfLayer::terrain, x, y))
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = static_cast<char>('a' + t % 26);
      // Drawn after the terrain so that '@' replaces the letter. Resting cells beyond the map's
      // edge are skipped, as they have no place in `rows`.
      for (const auto& [x, y] : result.resting_cells)
        if (x >= 0 && x < map->width && y >= 0 && y < map->height)
          rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '@';
      for (const auto& row : rows) std::fprintf(out, "    %s\n", row.c_str());
    }
    if (!result.ok) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace petrica::levels
