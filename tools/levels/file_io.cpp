/*
 * Wraps the small-file helpers for the level tools: reads pass kMaxDataFileBytes as their limit,
 * and a failed write puts the path before the reason if `error` is given.
 */
#include "file_io.h"

#include "platform/small_files.h"

namespace petrica::levels {

std::optional<std::vector<std::uint8_t>> read_bytes(const std::filesystem::path& path, std::string* error) {
  return read_small_file(path.string(), kMaxDataFileBytes, error);
}

bool write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  std::string why;
  if (write_small_file(path.string(), bytes, &why)) return true;
  if (error) *error = "cannot write " + path.string() + ": " + why;
  return false;
}

}  // namespace petrica::levels
