// The header of a stage script: the maps it names with their hashes, the
// stages those maps are, and whether it is played with the controller.
#include "stage/script_header.h"

#include <gtest/gtest.h>

namespace petrica {
namespace {

// Pairs a map path with the stage it should stand for; nullopt means the path must be refused.
struct MapName {
  const char* file;
  std::optional<StageOfMap> stage;
};

// Lets GoogleTest print the path when a case fails; without it the struct would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const MapName& m) { return out << m.file; }

class StageOfMapFile : public testing::TestWithParam<MapName> {};

// Checks both directions: the path gives the stage, and the stage gives the same path again. The
// second check is skipped for refused paths, which have no stage to turn back.
TEST_P(StageOfMapFile, NamesItsStageOrNone) {
  EXPECT_EQ(stage_of_map_file(GetParam().file), GetParam().stage);
  if (GetParam().stage) {
    EXPECT_EQ(map_file_of(GetParam().stage->difficulty, GetParam().stage->stage), GetParam().file) << "and back";
  }
}

// The digits are difficulty + 1, world and place in the world, five places to a world: map233 is
// difficulty 1 and stage (3 - 1) * 5 + 3 = 13. Stage 0 is map000, outside that scheme. The refused
// names include a sixth place (map146), a fifth world (map151), a missing folder and another
// extension.
INSTANTIATE_TEST_SUITE_P(Maps, StageOfMapFile,
                         testing::Values(MapName{"Data/map/map111.fmf", StageOfMap{0, 1}},
                                         MapName{"Data/map/map233.fmf", StageOfMap{1, 13}},
                                         MapName{"Data/map/map345.fmf", StageOfMap{2, 20}},
                                         MapName{"Data/map/map000.fmf", StageOfMap{0, 0}},
                                         MapName{"Data/map/demomap.fmf", std::nullopt},
                                         MapName{"Data/map/map146.fmf", std::nullopt},
                                         MapName{"Data/map/map451.fmf", std::nullopt},
                                         MapName{"Data/map/map151.fmf", std::nullopt},
                                         MapName{"map111.fmf", std::nullopt},
                                         MapName{"Data/map/map111.txt", std::nullopt}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           // Test names cannot hold slashes or dots, so Data/map/map111.fmf
                           // becomes Data_map_map111_fmf. The cast matters because std::isalnum is
                           // undefined for negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(ScriptHeader, HashesAreFnv1aOfTheBytes) {
  // With no bytes the result is the 64-bit FNV-1a starting value, printed as 16 lower-case hex
  // digits. A file that cannot be read gives nullopt instead, so it differs from an empty one.
  EXPECT_EQ(map_hash({}), "cbf29ce484222325");
  const std::vector<uint8_t> a = {'a'};
  EXPECT_EQ(map_hash(a), "af63dc4c8601ec8c");
  EXPECT_EQ(file_hash("/no/such/file"), std::nullopt);
}

TEST(ScriptHeader, WrittenAndReadBack) {
  const std::string text =
      script_header_text({"Ghost of a time attack.", "Play: petrica --controller --windowed --input THIS_FILE"},
                         {{"Data/map/map111.fmf", "0123"}, {"Data/map/map112.fmf", "4567"}}) +
      "0\n345 RIGHT\n";
  // Everything before the first map line must be the given comments, in order, each with "# " put
  // in front.
  EXPECT_EQ(text.substr(0, text.find("# map")),
            "# Ghost of a time attack.\n# Play: petrica --controller --windowed --input THIS_FILE\n");
  const auto stamps = stamps_of(text);
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_EQ(stamps[1], (MapStamp{"Data/map/map112.fmf", "4567"}));
  EXPECT_TRUE(played_with_controller(text));
  EXPECT_FALSE(played_with_controller("# Play: petrica --headless --keyboard --windowed --input THIS_FILE\n"));
  // The option counts only in a "# Play:" line; the same word in another comment must not switch
  // the controller on.
  EXPECT_FALSE(played_with_controller("# a comment that says --controller\n0\n"));
}

}  // namespace
}  // namespace petrica
