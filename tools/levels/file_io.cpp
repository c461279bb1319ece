#include "file_io.h"

#include "platform/file_reading.h"

#include <fstream>
#include <iterator>

namespace petrica::levels {

std::optional<std::vector<std::uint8_t>> read_bytes(const std::filesystem::path& path, std::string* error) {
  return read_whole_file(path.string(), kMaxDataFileBytes, error);
}

bool write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  const std::filesystem::path temp = path.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      if (error) *error = "cannot write " + temp.string();
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      if (error) *error = "cannot write " + temp.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    if (error) *error = "cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace petrica::levels
