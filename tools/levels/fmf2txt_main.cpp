// petrica-fmf2txt IN.fmf OUT.txt [--include LEGEND]...: writes an FMF map as
// a text map; cells that a given legend spells use its characters.
#include <cstdio>
#include <string>
#include <vector>

#include "cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return petrica::levels::run_fmf2txt(args, stderr);
}
