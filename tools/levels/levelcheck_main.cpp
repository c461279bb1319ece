// petrica-levelcheck [--route] [--places] [--item CODE] MAP...: tells whether each
// map (a text map or an FMF file) can be finished, or with --item whether the
// power item of a block with that code (92..95) can be had; see level_check.h.
// The options of a map (title demo, wind, low gravity) follow its file name.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "file_io.h"
#include "level_check.h"
#include "level_text.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  bool show_route = false, show_places = false;
  int power_item = 0;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--route") == 0)
      show_route = true;
    else if (std::strcmp(argv[i], "--places") == 0)
      show_places = true;
    else if (std::strcmp(argv[i], "--item") == 0 && i + 1 < argc)
      power_item = std::atoi(argv[++i]);
    else
      files.emplace_back(argv[i]);
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: petrica-levelcheck [--route] [--places] [--item CODE] MAP.txt|MAP.fmf...\n");
    return 2;
  }
  int failures = 0;
  for (const auto& file : files) {
    std::optional<petrica::FmfMap> map;
    if (file.extension() == ".fmf") {
      std::string error;
      if (const auto bytes = petrica::levels::read_bytes(file)) map = petrica::parse_fmf(*bytes, &error);
      if (!map) std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.empty() ? "cannot read" : error.c_str());
    } else {
      auto compiled = petrica::levels::compile_level(file);
      for (const auto& e : compiled.errors) std::fprintf(stderr, "%s\n", e.text().c_str());
      map = std::move(compiled.map);
    }
    if (!map) {
      ++failures;
      continue;
    }
    const auto started = std::chrono::steady_clock::now();
    auto options = petrica::levels::options_for_map_name(file.stem().string());
    options.power_item_block = static_cast<std::uint8_t>(power_item);
    const auto result = petrica::levels::check_level(*map, options);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::string items;
    for (auto code : result.item_blocks_bumped) items += " " + std::to_string(code);
    std::printf("%s: %s: %s (%d resting places, %.0f ms%s%s)\n", file.string().c_str(), result.ok ? "ok" : "FAILED",
                result.message.c_str(), result.resting_places, ms, items.empty() ? "" : ", item blocks bumped:",
                items.c_str());
    if (show_route)
      for (const auto& step : result.route) std::printf("    %s\n", step.c_str());
    if (show_places) {
      // The terrain layer as digits of tens, with '@' where the player rested.
      std::vector<std::string> rows(static_cast<std::size_t>(map->height), std::string(static_cast<std::size_t>(map->width), '.'));
      for (int y = 0; y < map->height; ++y)
        for (int x = 0; x < map->width; ++x)
          if (const auto t = map->at(petrica::FmfLayer::terrain, x, y)) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = static_cast<char>('a' + t % 26);
      for (const auto& [x, y] : result.resting_cells)
        if (x >= 0 && x < map->width && y >= 0 && y < map->height) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '@';
      for (const auto& row : rows) std::printf("    %s\n", row.c_str());
    }
    if (!result.ok) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
