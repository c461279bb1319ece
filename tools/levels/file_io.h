// Whole-file reading and writing for the level tools.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace petrica::levels {

// The whole file; nothing for one that cannot be read (a folder, say), with
// the reason in `error`.
std::optional<std::vector<std::uint8_t>> read_bytes(const std::filesystem::path& path, std::string* error = nullptr);

// Writes through a temporary file beside `path`, so that a failed run never
// leaves half a file that the build would take as up to date.
bool write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error);

}  // namespace petrica::levels
