/*
 * Ties the process's working directory to an object's life, and reads and writes whole files. The
 * directory is shared by all threads, so nested objects must end in reverse order.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace petrica::test {

TempDir::TempDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "petrica-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, hence the writable string.
  dir_ = mkdtemp(pattern.data());
  std::filesystem::current_path(dir_);
}

TempDir::~TempDir() {
  // Leave the folder before deleting it. The error_code keeps the destructor from throwing.
  std::filesystem::current_path(previous_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::vector<uint8_t> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace petrica::test
