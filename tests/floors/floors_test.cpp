// The floors of src/ are kept by the include path of each folder (a view of
// its own floor and those below) and by each floor's link check. A quoted
// include is looked for beside the including file first, so a path that
// climbs out of the folder ("../app/...") would get past the view: src/
// names every header from the top of its floor view, never relative to
// itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace petrica {
namespace {

namespace fs = std::filesystem;

// The path of an #include line that does not name its header from the top
// of a floor view: one that climbs ("..") or is absolute.
std::optional<std::string> climbing_include(std::string_view line) {
  const size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return std::nullopt;
  line.remove_prefix(hash + 1);
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  if (!line.starts_with("include")) return std::nullopt;
  const size_t open = line.find_first_of("\"<");
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = line.find_first_of("\">", open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string path(line.substr(open + 1, close - open - 1));
  const bool climbs = path == ".." || path.starts_with("../") || path.find("/../") != std::string::npos ||
                      path.ends_with("/..");
  if (climbs || path.starts_with("/")) return path;
  return std::nullopt;
}

struct IncludeCase {
  const char* name;
  const char* line;
  bool refused;
};

class IncludeLines : public testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeLines, AreRefusedWhenTheyClimbOrAreAbsolute) {
  EXPECT_EQ(climbing_include(GetParam().line).has_value(), GetParam().refused) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Floors, IncludeLines,
    testing::Values(IncludeCase{"from_the_floor_view", "#include \"game/game.h\"", false},
                    IncludeCase{"standard_header", "#include <vector>", false},
                    IncludeCase{"own_folder_by_name", "#include \"render/text.h\"", false},
                    IncludeCase{"up_a_folder", "#include \"../app/app_records.h\"", true},
                    IncludeCase{"up_inside_the_path", "#include \"game/../app/time_attack.h\"", true},
                    IncludeCase{"spaced_directive", "  #  include \"../frontend/menu.h\"", true},
                    IncludeCase{"angle_brackets", "#include <../render/hud.h>", true},
                    IncludeCase{"absolute", "#include \"/usr/include/stdio.h\"", true},
                    IncludeCase{"not_an_include", "// see ../app/frame_orders.cpp", false}),
    [](const testing::TestParamInfo<IncludeCase>& info) { return std::string(info.param.name); });

TEST(Floors, NoFileOfSrcIncludesAPathThatClimbsOutOfItsFloorView) {
  const fs::path src = fs::path(PETRICA_SOURCE_DIR) / "src";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (const auto path = climbing_include(line)) {
        ADD_FAILURE() << fs::relative(entry.path(), src).string() << ":" << number << " includes \"" << *path
                      << "\": name it from the top of the floor view";
      }
    }
  }
  EXPECT_GT(files, 0) << "no sources found under " << src;
}

}  // namespace
}  // namespace petrica
