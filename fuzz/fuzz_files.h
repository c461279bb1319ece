// Helpers for the fuzz targets that read files: a private folder, set up once,
// and one input split into several files.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace petrica::fuzz {

// Moves into a fresh folder under /tmp that also holds the awkward things an
// include may name: a folder, a link to itself and a dangling link.
inline void enter_scratch_folder(const char* name) {
  std::string dir = std::string("/tmp/petrica-fuzz-") + name + "-XXXXXX";
  if (!mkdtemp(dir.data()) || chdir(dir.c_str()) != 0) std::abort();
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("loop", "loop");
  std::filesystem::create_symlink("nowhere/at/all", "dangling");
}

// Splits the input at NUL bytes and writes the parts as the given files in
// order; files without a part are written empty.
inline void write_parts(const uint8_t* data, size_t size, const std::vector<std::string>& names) {
  size_t start = 0;
  for (size_t k = 0; k < names.size(); ++k) {
    size_t end = start;
    while (end < size && data[end] != 0) ++end;
    std::ofstream out(names[k], std::ios::binary | std::ios::trunc);
    if (start < size) out.write(reinterpret_cast<const char*>(data + start), static_cast<std::streamsize>(end - start));
    start = end < size ? end + 1 : size;
  }
}

}  // namespace petrica::fuzz
