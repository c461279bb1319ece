/*
 * Turns maps into level text and compiles that text again, expecting the very same FMF bytes at
 * the end. Most cases call fmf_to_text directly and hand the result to the fixture, which writes
 * it into a scratch folder next to a legend and compiles it; one case goes through the
 * command-line tools instead. Comparing serialised bytes rather than chosen fields makes a change
 * in any written header value or cell fail the test.
 */
#include "fmf_to_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli.h"
#include "file_io.h"
#include "level_text.h"

namespace petrica::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(PETRICA_FIXTURES_DIR) / "levels";

class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests of this fixture running at the same time do not
    // delete each other's files.
    dir_ = fs::temp_directory_path() / ("petrica_round_trip_" + std::string(
        ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since TearDown would not have run
    // then.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes the text beside a copy of the fixture legend and compiles it.
  CompiledLevel compile_text(const std::string& text) {
    fs::copy_file(kFixtures / "tiny.legend", dir_ / "tiny.legend", fs::copy_options::overwrite_existing);
    const fs::path file = dir_ / "back.txt";
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // CompiledLevel.
    EXPECT_TRUE(write_bytes(file, std::vector<std::uint8_t>(text.begin(), text.end()), nullptr));
    return compile_level(file);
  }

  fs::path dir_;
};

TEST_F(RoundTrip, TextToFmfToTextToFmfGivesTheSameBytes) {
  const auto first = compile_level(kFixtures / "good.txt");
  ASSERT_TRUE(first.map.has_value());
  auto legend = load_legend(kFixtures / "tiny.legend");
  ASSERT_TRUE(legend.errors.empty());
  // The name given here is the one written after "include", so it must match the file that
  // compile_text copies.
  const std::string text = fmf_to_text(*first.map, {{"tiny.legend", legend.legend}});
  // The shared legend is used again rather than copied.
  EXPECT_NE(text.find("include tiny.legend"), std::string::npos);
  // The newlines at both ends make this match a whole row, not part of a longer one.
  EXPECT_NE(text.find("\n=======....=============.......BB=======\n"), std::string::npos) << text;
  const auto second = compile_text(text);
  ASSERT_TRUE(second.map.has_value()) << second.errors.front().text();
  EXPECT_EQ(write_fmf(*second.map), write_fmf(*first.map));
}

TEST_F(RoundTrip, FmfToTextToFmfGivesTheSameBytesThroughTheTools) {
  const fs::path fmf = dir_ / "good.fmf", txt = dir_ / "good.txt", back = dir_ / "back.fmf";
  ASSERT_EQ(run_levelc({(kFixtures / "good.txt").string(), fmf.string()}, stderr), 0);
  // No legend is copied into dir_ in this test, unlike those that use compile_text.
  ASSERT_EQ(run_fmf2txt({fmf.string(), txt.string()}, stderr), 0);
  ASSERT_EQ(run_levelc({txt.string(), back.string()}, stderr), 0);
  EXPECT_EQ(read_bytes(back), read_bytes(fmf));
}

TEST_F(RoundTrip, OddHeaderBytesAndMeaninglessCodesSurvive) {
  FmfMap map = FmfMap::blank(4, 3);
  // These two values come back as the 16 and the 4 of the header line checked below; the 32 and 3
  // between them are as blank() made them.
  map.chip_width = 16;
  map.bits_per_cell = 4;
  map.set(FmfLayer::terrain, 0, 0, 250);  // draws nothing in the game
  map.set(FmfLayer::objects, 1, 1, 14);   // makes nothing
  map.set(FmfLayer::markers, 2, 2, 200);  // means nothing
  const std::string text = fmf_to_text(map);
  EXPECT_NE(text.find("partial"), std::string::npos);  // no player, no goal
  EXPECT_NE(text.find("header 16 32 3 4"), std::string::npos);
  const auto back = compile_text(text);
  ASSERT_TRUE(back.map.has_value()) << back.errors.front().text();
  EXPECT_EQ(write_fmf(*back.map), write_fmf(map));
}

TEST_F(RoundTrip, MapWithMoreCellKindsThanCharactersIsWrittenAsHexLayers) {
  FmfMap map = FmfMap::blank(20, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) map.set(FmfLayer::terrain, x, y, static_cast<std::uint8_t>(y * 20 + x));
  map.set(FmfLayer::objects, 3, 4, object::kPlayerStart);
  map.set(FmfLayer::objects, 9, 4, object::kGoal);
  const std::string text = fmf_to_text(map);
  EXPECT_NE(text.find("layer terrain"), std::string::npos);
  const auto back = compile_text(text);
  ASSERT_TRUE(back.map.has_value()) << back.errors.front().text();
  EXPECT_EQ(write_fmf(*back.map), write_fmf(map));
}

}  // namespace
}  // namespace petrica::levels
