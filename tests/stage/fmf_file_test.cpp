/*
 * Checks reading, writing and validating of FMF maps on byte images built in memory. An image is a
 * 20-byte header followed by three layers of one byte per cell: terrain, objects, markers. Because
 * the data bytes count up from 0, a cell's value tells which byte it was read from. Broken images
 * run through one parameterized test that also checks the reason given, while the other tests
 * cover cell order, round trips both ways and the size limits.
 */
#include "stage/fmf_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace petrica {
namespace {

// A file image: header fields as given, then `data_bytes` bytes counting up
// from 0 (mod 256).
std::vector<std::uint8_t> file_image(const char* magic, std::int32_t data_size, std::int32_t width,
                                     std::int32_t height, std::size_t data_bytes) {
  // Takes exactly four characters, leaving out the terminating zero, so `magic` must point to at
  // least four.
  std::vector<std::uint8_t> out(magic, magic + 4);
  // The three sizes are written lowest byte first: 150 becomes 96 00 00 00 in hex. Going through
  // an unsigned type lets negative sizes be written too, -3 as FD FF FF FF.
  for (std::int32_t v : {data_size, width, height})
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
  // These four bytes complete the 20-byte header; the chip width is byte 16 and the layer count
  // byte 18.
  out.insert(out.end(), {32, 32, 3, 8});
  for (std::size_t i = 0; i < data_bytes; ++i) out.push_back(static_cast<std::uint8_t>(i));
  return out;
}

struct BadMap {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* message;  // part of the error text
};

// gtest prints a failing parameter with this; without it the struct would be dumped as raw bytes.
std::ostream& operator<<(std::ostream& out, const BadMap& c) { return out << c.name; }

class FmfBadMapTest : public ::testing::TestWithParam<BadMap> {};

TEST_P(FmfBadMapTest, IsRejectedWithAReason) {
  const BadMap& c = GetParam();
  // An exact-size heap copy, so that a read past the end is caught under
  // AddressSanitizer.
  const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
  std::string error;
  EXPECT_FALSE(parse_fmf(bytes, &error).has_value());
  EXPECT_NE(error.find(c.message), std::string::npos) << "error was: " << error;
}

// Works on its own copy of the image. The index is not checked, so `at` must lie inside it.
std::vector<std::uint8_t> with_byte(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Most cases keep the other fields consistent, so that just one check can object. The 1025-wide
// map declares 3 x 1025 = 3075 bytes and has them all. Both negative sides still multiply to 150,
// so the product alone would not reveal them. The 300 x 300 map has sides within the limit, but
// its 270000 bytes exceed 262144. Setting byte 7, the top byte of the data size, to 0x7F turns 150
// into 2130706582.
INSTANTIATE_TEST_SUITE_P(
    Cases, FmfBadMapTest,
    ::testing::Values(
        BadMap{"empty", {}, "shorter than the 20-byte header"},
        BadMap{"header_cut", truncated(file_image("FMF_", 150, 10, 5, 0), 19), "shorter than the 20-byte header"},
        BadMap{"space_for_underscore", file_image("FMF ", 150, 10, 5, 150), "does not start with \"FMF_\""},
        BadMap{"lower_case", file_image("fmf_", 150, 10, 5, 150), "does not start with \"FMF_\""},
        BadMap{"width_0", file_image("FMF_", 0, 0, 5, 0), "width 0"},
        BadMap{"height_0", file_image("FMF_", 0, 10, 0, 0), "height 0"},
        BadMap{"width_negative", file_image("FMF_", 150, -10, -5, 150), "width -10"},
        BadMap{"height_negative", file_image("FMF_", 150, 10, -5, 150), "height -5"},
        BadMap{"width_1025", file_image("FMF_", 3075, 1025, 1, 3075), "width 1025"},
        BadMap{"height_1025", file_image("FMF_", 3075, 1, 1025, 3075), "height 1025"},
        BadMap{"data_over_buffer", file_image("FMF_", 270000, 300, 300, 270000), "outside 0..262144"},
        BadMap{"data_negative", file_image("FMF_", -3, 10, 5, 150), "outside 0..262144"},
        BadMap{"data_not_3wh", file_image("FMF_", 149, 10, 5, 149), "not 3 x 10 x 5 = 150"},
        BadMap{"data_two_layers", file_image("FMF_", 100, 10, 5, 100), "not 3 x 10 x 5 = 150"},
        BadMap{"file_short", file_image("FMF_", 150, 10, 5, 149), "ends after 149 of 150 bytes"},
        BadMap{"header_only", file_image("FMF_", 150, 10, 5, 0), "ends after 0 of 150 bytes"},
        BadMap{"huge_size_field", with_byte(file_image("FMF_", 150, 10, 5, 150), 7, 0x7F), "outside 0..262144"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FmfFile, TenByFiveMapPutsCellsLayerAfterLayerInRows) {
  const auto bytes = file_image("FMF_", 150, 10, 5, 150);
  const auto map = parse_fmf(bytes);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->width, 10);
  EXPECT_EQ(map->height, 5);
  // Data byte i holds i: terrain (3, 2) is data byte 23, markers (3, 2) is 123.
  EXPECT_EQ(map->at(FmfLayer::terrain, 3, 2), 23);
  // A cell's index is layer x 50 + y x 10 + x, so objects (3, 2) is 50 + 20 + 3 = 73.
  EXPECT_EQ(map->at(FmfLayer::objects, 3, 2), 73);
  EXPECT_EQ(map->at(FmfLayer::markers, 3, 2), 123);
  EXPECT_EQ(map->at(FmfLayer::terrain, 9, 0), 9);
  EXPECT_EQ(map->at(FmfLayer::terrain, 0, 1), 10);
  // The last cell of the last layer is the last data byte.
  EXPECT_EQ(map->at(FmfLayer::markers, 9, 4), 149);
}

TEST(FmfFile, ReadThenWriteGivesTheSameBytes) {
  auto bytes = file_image("FMF_", 3 * 7 * 4, 7, 4, 3 * 7 * 4);
  bytes[16] = 16;  // odd chip and layer bytes are kept as they are
  bytes[18] = 9;
  const auto map = parse_fmf(bytes);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->chip_width, 16);
  // The count is kept for writing back but does not steer the reading: the data still holds three
  // layers of 7 x 4 cells.
  EXPECT_EQ(map->layer_count, 9);
  EXPECT_EQ(write_fmf(*map), bytes);
}

TEST(FmfFile, WriteThenReadGivesTheSameMap) {
  FmfMap map = FmfMap::blank(3, 2);
  map.set(FmfLayer::terrain, 2, 1, 24);
  map.set(FmfLayer::objects, 0, 1, object::kPlayerStart);
  map.set(FmfLayer::markers, 1, 0, 73);
  ASSERT_TRUE(validate_fmf(map));
  const auto bytes = write_fmf(map);
  // Three layers of 3 x 2 cells make 18 bytes.
  ASSERT_EQ(bytes.size(), kFmfHeaderSize + 18);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "FMF_");
  // Each of these sizes fits in the lowest byte of its field, so that byte alone shows the value.
  EXPECT_EQ(bytes[4], 18);  // data_size
  EXPECT_EQ(bytes[8], 3);   // width
  EXPECT_EQ(bytes[12], 2);  // height
  // The offsets are the layer's start, 0, 6 or 12, plus y x 3 + x. Terrain (2, 1) is thus 3 + 2 =
  // 5.
  EXPECT_EQ(bytes[kFmfHeaderSize + 5], 24);        // terrain (2, 1)
  EXPECT_EQ(bytes[kFmfHeaderSize + 6 + 3], 31);    // objects (0, 1)
  EXPECT_EQ(bytes[kFmfHeaderSize + 12 + 1], 73);   // markers (1, 0)
  const auto back = parse_fmf(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, map);
}

TEST(FmfFile, BytesAfterTheLayerDataAreIgnored) {
  auto bytes = file_image("FMF_", 150, 10, 5, 150);
  bytes.insert(bytes.end(), {1, 2, 3});
  const auto map = parse_fmf(bytes);
  ASSERT_TRUE(map.has_value());
  // The cells stop at the declared data size, so the three extra bytes do not end up in the map.
  EXPECT_EQ(map->cells.size(), 150u);
}

TEST(FmfFile, LargestMapTheGameReadsIsAccepted) {
  // 1024 x 85 cells: 261120 bytes, just within the 262144-byte buffer.
  const auto bytes = file_image("FMF_", 3 * 1024 * 85, 1024, 85, 3 * 1024 * 85);
  // One more row would need 3 x 1024 x 86 = 264192 bytes, over the limit. This also shows that a
  // width of 1024 is still allowed.
  EXPECT_TRUE(parse_fmf(bytes).has_value());
}

TEST(FmfFile, ValidateRejectsCellsThatDoNotMatchTheSize) {
  FmfMap map = FmfMap::blank(4, 4);
  // A 4 x 4 map needs 3 x 16 = 48 cell bytes; taking one away leaves the width and height valid
  // but 47 cells.
  map.cells.pop_back();
  std::string error;
  EXPECT_FALSE(validate_fmf(map, &error));
  EXPECT_NE(error.find("47 cell bytes, expected 48"), std::string::npos) << error;
}

}  // namespace
}  // namespace petrica
