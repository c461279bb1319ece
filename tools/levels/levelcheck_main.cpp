// petrica-levelcheck [--route] [--places] [--item CODE] MAP...: tells whether
// each map (a text map or an FMF file) can be finished, or with --item whether
// the power item of a block with that code (92..95) can be had. The options
// of a map (title demo, wind, low gravity) follow its file name. See
// level_check.h for what the check models.
#include <cstdio>
#include <string>
#include <vector>

#include "cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return petrica::levels::run_levelcheck(args, stdout, stderr);
}
