/*
 * Builds small level packs in a temporary folder and checks what read_pack_folder accepts and how
 * it words a refusal. The fixture compiles one level text and stores the result as a second, ready
 * map, so both kinds of stage can be compared with the same bytes. Most cases then write a
 * pack.ini whose second stage is the map under test and compare the error, which starts with a
 * file and a line number.
 */
#include "app/pack_tools.h"

#include <gtest/gtest.h>

#include <fstream>

#include "stage/fmf_file.h"
#include "stage/script_header.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLegend =
    "legend\n"
    "  .  .\n"
    "  =  25\n"
    "  P  .  player\n"
    "  G  .  goal\n"
    "end\n";

constexpr const char* kLevel =
    "include blocks.legend\n"
    "map\n"
    "........\n"
    ".P....G.\n"
    "========\n"
    "end\n";

void write_text(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // function returns. Binary mode keeps line ends as written.
  std::ofstream(file, std::ios::binary) << text;
}

std::string two_stage_ini(const std::string& second_map) {
  return "[pack]\ntitle = t\n[stage 1]\nmap = a.txt\n[stage 2]\nmap = " + second_map + "\n";
}

// A pack in pack/ whose first stage is a level text, the second a compiled map.
struct PackFixture : testing::Test {
  test::TempDir dir;
  fs::path pack = dir.path() / "pack";
  std::vector<std::uint8_t> fmf;
  std::vector<fs::path> sources_;

  void SetUp() override {
    // The legend has to be there before the compile below, because a.txt includes it.
    write_text(pack / "blocks.legend", kLegend);
    write_text(pack / "a.txt", kLevel);
    std::string error;
    auto compiled = level_pack_tools().compile_text(pack / "a.txt", sources_, error);
    ASSERT_TRUE(compiled) << error;
    fmf = *compiled;
    fs::create_directories(pack / "maps");
    test::write_bytes(pack / "maps" / "b.fmf", fmf);
  }

  // Writes the given pack.ini, expects the pack to be refused and returns the error. The check is
  // not fatal, so a pack that is wrongly accepted also shows up in the caller's comparison.
  std::string refusal(const std::string& ini) {
    write_text(pack / "pack.ini", ini);
    std::string error;
    EXPECT_FALSE(read_pack_folder(pack, &error));
    return error;
  }
};

TEST_F(PackFixture, ReadsTextAndFmfMapsWithTheirHashes) {
  write_text(pack / "pack.ini", two_stage_ini("maps/b.fmf"));
  std::string error;
  const auto p = read_pack_folder(pack, &error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->name, "pack");
  ASSERT_EQ(p->stages.size(), 2u);
  EXPECT_EQ(p->stages[0].fmf, fmf);
  EXPECT_EQ(p->stages[1].fmf, fmf);
  EXPECT_EQ(p->stages[0].hash, map_hash(fmf));
}

TEST_F(PackFixture, MissingMapIsNamedWithItsLine) {
  EXPECT_EQ(refusal(two_stage_ini("gone.fmf")), (pack / "pack.ini").string() + ":6: map gone.fmf: no such file");
}

TEST_F(PackFixture, MissingIniIsNamed) {
  EXPECT_EQ(refusal("").substr(0, (pack / "pack.ini:1: ").string().size() - 1),
            (pack / "pack.ini").string() + ":1:");
  fs::remove(pack / "pack.ini");
  std::string error;
  EXPECT_FALSE(read_pack_folder(pack, &error));
  EXPECT_EQ(error.find((pack / "pack.ini").string() + ":1: "), 0u) << error;
}

TEST_F(PackFixture, LinkOutOfTheFolderIsNotFollowed) {
  test::write_bytes(dir.path() / "outside.fmf", fmf);
  fs::create_symlink(dir.path() / "outside.fmf", pack / "link.fmf");
  EXPECT_EQ(refusal(two_stage_ini("link.fmf")),
            (pack / "pack.ini").string() + ":6: map link.fmf: is a link out of the pack's folder");
  // A link that stays inside is followed.
  fs::create_symlink("maps/b.fmf", pack / "inner.fmf");
  write_text(pack / "pack.ini", two_stage_ini("inner.fmf"));
  EXPECT_TRUE(read_pack_folder(pack, nullptr));
}

TEST_F(PackFixture, LegendOutOfTheFolderIsRefused) {
  write_text(dir.path() / "blocks.legend", kLegend);
  // Drops the first line of kLevel, its own include, and puts one in its place that climbs out of
  // the pack. The legend there has the same text, so its place is what gets refused.
  write_text(pack / "c.txt", std::string("include ../blocks.legend\n") + (kLevel + std::string(kLevel).find('\n') + 1));
  const std::string error = refusal(two_stage_ini("c.txt"));
  EXPECT_NE(error.find(":6: map c.txt: reads "), std::string::npos) << error;
  EXPECT_NE(error.find("outside the pack's folder"), std::string::npos) << error;
}

TEST_F(PackFixture, MapLargerThanTheGameHoldsIsRefused) {
  // A map built by hand: the mark, three 32-bit numbers with the low byte first, four single
  // bytes, then the data. 1025 is written as 1, 4, 0, 0. The stored size, 3 * 1025 * 2 = 6150,
  // agrees with the zero bytes added at the end.
  std::vector<std::uint8_t> big = {'F', 'M', 'F', '_'};
  for (std::int32_t v : {3 * 1025 * 2, 1025, 2})
    for (int s = 0; s < 32; s += 8) big.push_back(static_cast<std::uint8_t>(v >> s));
  big.insert(big.end(), {32, 32, 3, 8});
  big.resize(big.size() + 3 * 1025 * 2);
  test::write_bytes(pack / "big.fmf", big);
  const std::string error = refusal(two_stage_ini("big.fmf"));
  EXPECT_EQ(error.find((pack / "pack.ini").string() + ":6: map big.fmf: "), 0u) << error;
  EXPECT_NE(error.find("1024"), std::string::npos) << error;
}

TEST_F(PackFixture, BrokenLevelTextNamesItsOwnLine) {
  write_text(pack / "c.txt", "include blocks.legend\nmap\n.P..G.\n===\nend\n");
  const std::string error = refusal(two_stage_ini("c.txt"));
  EXPECT_EQ(error.find((pack / "c.txt").string() + ":4: "), 0u) << error;
}

TEST_F(PackFixture, MapThatIsNoWholeStageIsRefused) {
  write_text(pack / "c.txt", "include blocks.legend\npartial\nmap\n......\n======\nend\n");
  const std::string error = refusal(two_stage_ini("c.txt"));
  EXPECT_EQ(error.find((pack / "pack.ini").string() + ":6: map c.txt: is not a whole stage"), 0u) << error;
}

TEST_F(PackFixture, BossThatTheMapDoesNotPlaceIsRefused) {
  EXPECT_EQ(refusal(two_stage_ini("maps/b.fmf") + "boss = 10\n"),
            (pack / "pack.ini").string() + ":6: map maps/b.fmf: places no boss of code 10");
}

TEST(PackRecordName, KeepsSafeCharactersOnly) {
  EXPECT_EQ(pack_record_name("my-pack_1.0"), "my-pack_1.0");
  // Each byte is replaced, not each character: two characters of 3 bytes in UTF-8 give six
  // underscores.
  EXPECT_EQ(pack_record_name("草原"), "______");
  // Dots are kept, so a leading underscore is what stops the name from meaning the parent folder.
  EXPECT_EQ(pack_record_name(".."), "_..");
  EXPECT_EQ(pack_record_name(""), "_");
  EXPECT_EQ(pack_record_name("a/b"), "a_b");
}

}  // namespace
}  // namespace petrica
