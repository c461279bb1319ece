// Reads a trace written with --trace back as JSON objects, one per frame.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace petrica::test {

std::vector<nlohmann::json> read_trace(const std::filesystem::path& file);

}  // namespace petrica::test
