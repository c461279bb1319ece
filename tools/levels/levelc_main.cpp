// petrica-levelc SOURCE.txt OUT.fmf: compiles a text map into an FMF map.
#include <cstdio>

#include "file_io.h"
#include "level_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: petrica-levelc SOURCE.txt OUT.fmf\n");
    return 2;
  }
  const auto compiled = petrica::levels::compile_level(argv[1]);
  for (const auto& e : compiled.errors) std::fprintf(stderr, "%s\n", e.text().c_str());
  if (!compiled.map) return 1;
  std::string error;
  if (!petrica::levels::write_bytes(argv[2], petrica::write_fmf(*compiled.map), &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
