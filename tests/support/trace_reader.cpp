/*
 * Parses a file line by line; a malformed or blank line throws, and an unopened file gives an
 * empty list.
 */
#include "support/trace_reader.h"

#include <fstream>
#include <string>

namespace petrica::test {

std::vector<nlohmann::json> read_trace(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> out;
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

}  // namespace petrica::test
