/*
 * Copies a game's changing state into byte buffers and writes it back later. A snapshot has four
 * parts: the records marked moving, three stage fields, the map cells, and the used part of the
 * pickup and enemy tables. The buffers carry no names or offsets, so restore must walk everything
 * in the order capture did. It also takes the map's width and height from the target game, which
 * must therefore match the captured one.
 */
#include "game_snapshot.h"

#include <cstring>
#include <type_traits>

namespace petrica::autoplay {
namespace {

// Packs or unpacks the used records of every table into one byte buffer, in
// one fixed order, so capture and restore cannot disagree.
template <bool kSave>
class TablePacker {
 public:
  TablePacker(std::vector<uint8_t>& buffer) : buffer_(buffer) {
    if (kSave) buffer_.clear();
  }

  // Saving appends at the end of the buffer; loading copies from offset_ and moves it on. No sizes
  // are stored, so both directions must make the same calls with the same counts.
  template <typename T>
  void records(T* first, int count) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t bytes = sizeof(T) * static_cast<size_t>(count);
    if (kSave) {
      const size_t at = buffer_.size();
      buffer_.resize(at + bytes);
      std::memcpy(buffer_.data() + at, first, bytes);
    } else {
      std::memcpy(static_cast<void*>(first), buffer_.data() + offset_, bytes);
      offset_ += bytes;
    }
  }
  template <typename T>
  void value(T& v) {
    records(&v, 1);
  }
  template <typename Table>
  void table(Table& t) {
    // The count goes first because loading overwrites t.count and then uses it as the number of
    // records to read. If 3 were saved and the game now has 5, three are copied back and the last
    // two fall outside the count.
    value(t.count);
    records(t.records.data(), t.count);
  }

 private:
  std::vector<uint8_t>& buffer_;
  size_t offset_ = 0;
};

// What a kind's table holds beside its records: nothing for most kinds.
template <typename Packer, typename Table>
void pack_beside(Packer&, Table&) {}
template <typename Packer>
void pack_beside(Packer& p, HammerThrowers& t) {
  p.records(t.hammers.data(), t.count);
}
template <typename Packer>
void pack_beside(Packer& p, ShellWalkers& t) {
  // Both directions skip the grid alike, since loading has already put back the saved count by
  // this point.
  if (t.count == 0) return;
  WalkerGrid& grid = t.grid;
  // Bucket heads are not indexed by walker, so all of them are copied, while the links are needed
  // only up to count.
  p.records(grid.head.data(), WalkerGrid::kBuckets);
  p.records(grid.next.data(), t.count);
  p.records(grid.prev.data(), t.count);
  p.records(grid.bucket.data(), t.count);
}
template <typename Packer>
void pack_beside(Packer& p, BurstFloaters& t) {
  p.records(t.bolts.data(), t.count);
}

template <bool kSave, typename G>
void pack_tables(G& game, std::vector<uint8_t>& buffer) {
  // `G` is const Game when saving; the packer only reads then.
  Game& g = const_cast<Game&>(game);
  TablePacker<kSave> p(buffer);
  for_each_pickup_table(g.pickups, [&](const PickupTableRow&, auto& items, int& count) {
    p.value(count);
    p.records(items.data(), count);
  });
  Enemies& e = g.enemies;
  for_each_enemy_kind([&](const auto& k) {
    auto& t = e.*k.table;
    p.table(t);
    pack_beside(p, t);
  });
}

}  // namespace

void copy_stage_into(const Game& from, Game& to) {
  for_each_game_record([&](const char*, auto record, auto use) {
    if constexpr (decltype(use)::value != RecordUse::own) to.*record = from.*record;
  });
}

void GameSnapshot::capture(const Game& g) {
  moving_.clear();
  for_each_game_record([&](const char*, auto record, auto use) {
    if constexpr (decltype(use)::value == RecordUse::moving) {
      const auto& r = g.*record;
      static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(r)>>);
      const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
      moving_.insert(moving_.end(), bytes, bytes + sizeof(r));
    }
  });
  background_ = g.stage.background;
  zone_background_ = g.stage.zone_background;
  stage_effect_ = g.stage.stage_effect;

  const size_t column = static_cast<size_t>(g.map.height) * kCellBytes;
  cells_.resize(column * static_cast<size_t>(g.map.width));
  for (int x = 0; x < g.map.width; ++x) {
    // Columns are packed without gaps here, whatever spacing cell_index uses in the map: with
    // height 15, column 2 starts at 30 * kCellBytes.
    std::memcpy(cells_.data() + column * x, g.map.cells.data() + TileMap::cell_index(x, 0), column);
  }
  pack_tables<true>(g, tables_);
}

void GameSnapshot::restore(Game& g) const {
  size_t at = 0;
  for_each_game_record([&](const char*, auto record, auto use) {
    if constexpr (decltype(use)::value == RecordUse::moving) {
      auto& r = g.*record;
      std::memcpy(static_cast<void*>(&r), moving_.data() + at, sizeof(r));
      at += sizeof(r);
    }
  });
  g.stage.background = background_;
  g.stage.zone_background = zone_background_;
  g.stage.stage_effect = stage_effect_;

  const size_t column = static_cast<size_t>(g.map.height) * kCellBytes;
  for (int x = 0; x < g.map.width; ++x) {
    std::memcpy(g.map.cells.data() + TileMap::cell_index(x, 0), cells_.data() + column * x, column);
  }
  // The cast is sound because a loading TablePacker neither clears nor writes its buffer, so one
  // snapshot can be restored many times.
  pack_tables<false>(g, const_cast<std::vector<uint8_t>&>(tables_));
}

}  // namespace petrica::autoplay
