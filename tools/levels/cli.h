// The level tools' command lines, as functions so that tests can run them.
// Each takes the arguments after the program name and returns the exit
// status: 0 success, 1 a map was bad (or could not be finished), 2 usage.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace petrica::levels {

// petrica-levelc SOURCE.txt OUT.fmf
int run_levelc(const std::vector<std::string>& args, std::FILE* err);

// petrica-fmf2txt IN.fmf OUT.txt [--include LEGEND]...
int run_fmf2txt(const std::vector<std::string>& args, std::FILE* err);

// petrica-levelcheck [--route] [--places] [--item CODE] MAP.txt|MAP.fmf...
int run_levelcheck(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace petrica::levels
