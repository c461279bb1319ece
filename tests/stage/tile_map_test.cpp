/*
 * Checks how map bytes become the game's grid, and how load_stage fails when they cannot. The
 * TileMap tests build maps with FmfMap, pass them through write_fmf and read_map, and look at
 * single cells. The LoadStage tests use bytes made by hand with header and with_data, because they
 * need headers that contradict their data, and expect a GameExit that carries the message for the
 * player.
 */
#include "stage/tile_map.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/app_records.h"
#include "game/game.h"
#include "game/load_stage.h"
#include "platform/game_exit.h"
#include "support/test_maps.h"

namespace petrica {
namespace {

TEST(TileMap, TenByFiveMapTakesLayerBytesByRowThenColumn) {
  FmfMap m = FmfMap::blank(10, 5);
  // With 150 cells the remainder never wraps, so each byte equals its own index and shows where it
  // came from.
  for (size_t i = 0; i < m.cells.size(); ++i) m.cells[i] = static_cast<uint8_t>(i % 251);
  auto map = std::make_unique<TileMap>();
  ASSERT_TRUE(read_map(*map, write_fmf(m)));
  EXPECT_EQ(map->data_size, 150);
  EXPECT_EQ(map->layer_cells, 50);
  // Row 2, column 3 is 2 * 10 + 3 = 23 in the first layer. The marker comes from the third layer,
  // 100 bytes on, hence 123; the object layer's 73 is dropped.
  EXPECT_EQ(map->tile_at(3, 2), 23);
  EXPECT_EQ(map->marker_at(3, 2), 123);
  EXPECT_EQ(map->cells[TileMap::cell_index(3, 2) + 1], 0);  // the object layer is not kept
  EXPECT_EQ(TileMap::cell_index(1, 0), 3072u);               // one column spans 3072 bytes
}

TEST(TileMap, ASmallerMapLeavesTheOldCellsOutsideItsRectangle) {
  auto map = std::make_unique<TileMap>();
  FmfMap big = FmfMap::blank(200, 30);
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 30; ++y) big.set(FmfLayer::terrain, x, y, 40);
  ASSERT_TRUE(read_map(*map, write_fmf(big)));
  ASSERT_TRUE(read_map(*map, write_fmf(FmfMap::blank(20, 15))));
  EXPECT_EQ(map->tile_at(19, 14), 0);
  // Reading a map overwrites only its own rectangle. These are the first column to its right, the
  // first row below it and the old map's far corner, so code that scans the grid must stop at
  // width and height.
  EXPECT_EQ(map->tile_at(20, 0), 40);
  EXPECT_EQ(map->tile_at(0, 15), 40);
  EXPECT_EQ(map->tile_at(199, 29), 40);
  EXPECT_EQ(map->width, 20);
}

// Builds the 20 header bytes: magic at 0, data size at 4, width at 8, height at 12, then four
// bytes that are the same in each case. The magic needs at least four characters, and the numbers
// are copied in the machine's own byte order.
std::vector<uint8_t> header(const char* magic, int32_t data_size, int32_t w, int32_t h) {
  std::vector<uint8_t> b(20, 0);
  std::memcpy(b.data(), magic, 4);
  std::memcpy(b.data() + 4, &data_size, 4);
  std::memcpy(b.data() + 8, &w, 4);
  std::memcpy(b.data() + 12, &h, 4);
  b[16] = b[17] = 32;
  b[18] = 3;
  b[19] = 8;
  return b;
}

// Appends n zero bytes whatever the header claims, so the real length and the stated size can
// disagree.
std::vector<uint8_t> with_data(std::vector<uint8_t> b, size_t n) {
  b.resize(b.size() + n, 0);
  return b;
}

TEST(LoadStage, EveryUnsoundMapEndsTheGameWithTheLoadMessage) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // A sound 10 by 5 map states 3 * 10 * 5 = 150 bytes. The cases depart from that in the magic,
  // the stated size, the sides or the real length; 149 bytes is short by just one.
  const std::vector<Case> cases = {
      {"space for underscore", with_data(header("FMF ", 150, 10, 5), 150)},
      {"lower case", with_data(header("fmf_", 150, 10, 5), 150)},
      {"data beyond the buffer", with_data(header("FMF_", 262147, 1024, 1024), 16)},
      {"data size not 3*w*h", with_data(header("FMF_", 120, 10, 5), 150)},
      {"zero width", with_data(header("FMF_", 0, 0, 5), 0)},
      {"negative height", with_data(header("FMF_", 150, 10, -5), 150)},
      {"width above 1024", with_data(header("FMF_", 3 * 1025, 1025, 1), 3 * 1025)},
      {"shorter than its header says", with_data(header("FMF_", 150, 10, 5), 149)},
      {"header cut short", std::vector<uint8_t>{'F', 'M', 'F', '_', 150, 0}},
      {"empty file", {}},
  };
  for (const Case& k : cases) {
    test::FakePlatform p;
    auto g = std::make_unique<Game>(p, CommandLine{});
    // The key uses forward slashes because FakePlatform::read_file looks a file up by its
    // local_path form.
    p.files["Data/map/map111.fmf"] = k.bytes;
    try {
      load_stage(*g, 1);
      // Reached only when load_stage returns normally, which means the bad map was taken.
      ADD_FAILURE() << k.name << " was accepted";
    } catch (const GameExit& e) {
      EXPECT_EQ(e.status(), kExitFatal) << k.name;
      // The game's own line, then the file (from the root) and the reader's
      // reason, then what to do.
      const std::string message = e.what();
      const std::string first = "ステージの読み込みに失敗しました。\n/";
      EXPECT_EQ(message.substr(0, first.size()), first) << k.name;
      const std::string file = "Data/map/map111.fmf: ";
      const size_t at = message.find(file);
      ASSERT_NE(at, std::string::npos) << message;
      // A line break straight after "file: " would mean that the reader gave no reason.
      EXPECT_NE(message[at + file.size()], '\n') << k.name << ": no reason";
      EXPECT_TRUE(message.ends_with("\nゲームを入れ直すか、ビルドし直してください。")) << message;
    }
  }
}

TEST(LoadStage, AMissingMapEndsTheGameWithTheLoadMessage) {
  test::FakePlatform p;
  auto g = std::make_unique<Game>(p, CommandLine{});
  // The fake platform starts with no files, so reading the map of stage 5 fails.
  EXPECT_THROW(load_stage(*g, 5), GameExit);
}

}  // namespace
}  // namespace petrica
