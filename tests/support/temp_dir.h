// Runs a test inside a fresh empty working directory (save.dat lives in the
// working directory), and goes back afterwards.
#pragma once

#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

namespace petrica::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

std::vector<uint8_t> read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace petrica::test
