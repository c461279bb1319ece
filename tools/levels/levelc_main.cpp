// petrica-levelc SOURCE.txt OUT.fmf: compiles a text map into an FMF map.
#include <cstdio>
#include <string>
#include <vector>

#include "cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return petrica::levels::run_levelc(args, stderr);
}
