/*
 * Writes and reads the comment header of input scripts, and ties stage numbers to map files and
 * map files to hashes. script_header_text produces "# " lines, and the two header readers walk the
 * same kind of lines through one shared helper, so writer and readers must agree on that prefix.
 * Nothing is kept between calls.
 */
#include "stage/script_header.h"

#include <cstdio>
#include <sstream>

#include "platform/platform.h"
#include "platform/small_files.h"
#include "stage/stage_table.h"

namespace petrica {
namespace {

constexpr const char* kMapFolder = "Data/map/";

// The lines of a text that start with "# ".
template <typename F>
void for_each_comment(std::string_view text, F&& f) {
  // A last line without a newline still counts: substr takes the rest and the whole text is
  // removed, which ends the loop.
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("# ")) f(line.substr(2));
  }
}

}  // namespace

std::string map_file_of(int difficulty, int stage) { return local_path(stage_map_path(difficulty, stage)); }

std::string map_name_of(int difficulty, int stage) {
  std::string file = map_file_of(difficulty, stage);
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so nothing is erased.
  file.erase(0, file.rfind('/') + 1);
  return file.substr(0, file.size() - 4);  // without ".fmf"
}

std::optional<StageOfMap> stage_of_map_file(std::string_view map_file) {
  if (!map_file.starts_with(kMapFolder)) return std::nullopt;
  const std::string_view name = map_file.substr(std::string_view(kMapFolder).size());
  if (name == "map000.fmf") return StageOfMap{0, kTestStage};
  // The length check comes first so that the digits at 3, 4 and 5 exist.
  if (name.size() != 10 || !name.starts_with("map") || !name.ends_with(".fmf")) return std::nullopt;
  // "map223.fmf" gives d 1, w 1, s 2, which is difficulty 1, stage 1 * 5 + 2 + 1 = 8.
  const int d = name[3] - '1', w = name[4] - '1', s = name[5] - '1';
  if (d < 0 || d >= kDifficultyCount || w < 0 || w >= kStageCount / kStagesPerWorld || s < 0 ||
      s >= kStagesPerWorld) {
    return std::nullopt;
  }
  return StageOfMap{d, w * kStagesPerWorld + s + 1};
}

std::string map_hash(std::span<const uint8_t> bytes) {
  uint64_t h = 14695981039346656037ull;
  for (const uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  char text[20];
  // Zero padding keeps the width at 16, so equal hashes are equal as text.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

std::optional<std::string> file_hash(const std::string& file) {
  const auto bytes = read_small_file(file);
  if (!bytes) return std::nullopt;
  return map_hash(*bytes);
}

std::string script_header_text(const std::vector<std::string>& lines, const std::vector<MapStamp>& maps) {
  std::string out;
  for (const std::string& line : lines) out += "# " + line + "\n";
  for (const MapStamp& m : maps) out += "# map " + m.map_file + " " + m.hash + "\n";
  return out;
}

std::vector<MapStamp> stamps_of(std::string_view text) {
  std::vector<MapStamp> out;
  for_each_comment(text, [&](std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string map_word;
    MapStamp m;
    // A line with fewer than three words is dropped; words after the third are ignored.
    if (words >> map_word >> m.map_file >> m.hash && map_word == "map") out.push_back(m);
  });
  return out;
}

bool played_with_controller(std::string_view text) {
  bool controller = false;
  for_each_comment(text, [&](std::string_view line) {
    if (!line.starts_with("Play:")) return;
    std::istringstream words{std::string(line)};
    // Whole words are compared, so a longer word that merely contains the option does not count.
    for (std::string w; words >> w;) controller |= w == "--controller";
  });
  return controller;
}

}  // namespace petrica
