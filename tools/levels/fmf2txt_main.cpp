// petrica-fmf2txt IN.fmf OUT.txt [--include LEGEND]...: writes an FMF map as
// a text map; cells that a given legend spells use its characters.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "file_io.h"
#include "fmf_to_text.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<std::string> positional;
  std::vector<fs::path> legend_files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--include") == 0 && i + 1 < argc)
      legend_files.emplace_back(argv[++i]);
    else
      positional.emplace_back(argv[i]);
  }
  if (positional.size() != 2) {
    std::fprintf(stderr, "usage: petrica-fmf2txt IN.fmf OUT.txt [--include LEGEND]...\n");
    return 2;
  }
  const fs::path in = positional[0], out = positional[1];
  const auto bytes = petrica::levels::read_bytes(in);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read the file\n", in.string().c_str());
    return 1;
  }
  std::string error;
  const auto map = petrica::parse_fmf(*bytes, &error);
  if (!map) {
    std::fprintf(stderr, "%s: %s\n", in.string().c_str(), error.c_str());
    return 1;
  }
  std::vector<petrica::levels::IncludedLegend> legends;
  const fs::path out_dir = fs::absolute(out).parent_path();
  for (const auto& file : legend_files) {
    auto loaded = petrica::levels::load_legend(file);
    for (const auto& e : loaded.errors) std::fprintf(stderr, "%s\n", e.text().c_str());
    if (!loaded.errors.empty()) return 1;
    const std::string rel = fs::absolute(file).lexically_relative(out_dir).generic_string();
    legends.push_back({rel.empty() ? file.generic_string() : rel, std::move(loaded.legend)});
  }
  const std::string text = petrica::levels::fmf_to_text(*map, legends, "converted from " + in.filename().string());
  if (!petrica::levels::write_bytes(out, std::vector<std::uint8_t>(text.begin(), text.end()), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
