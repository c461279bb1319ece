// The lists of Game's members, of the player's fields, of the enemy kinds,
// of the pickup tables and of their records' fields are where a new member
// is added; what is made from them (the automatic player's twin and
// snapshot, the trace, the stage start's reset, placing and clearing, the
// enemy pass) is only as complete as they are. A member left out of a list leaves a hole in the object that no
// padding explains: these tests find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/app_records.h"
#include "game/game.h"
#include "game/player_body.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

struct Span {
  std::string name;
  size_t offset;
  size_t size;
  size_t align;
};

// Each listed member must start where the one before ends, but for the
// padding its own alignment needs; the object ends after the last one, but
// for the padding of the whole.
void expect_covered(std::vector<Span> spans, size_t start, size_t object_size, size_t object_align) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
  size_t end = start;
  for (const Span& s : spans) {
    ASSERT_GE(s.offset, end) << s.name << " overlaps the member before it";
    EXPECT_LT(s.offset - end, s.align) << (s.offset - end) << " unlisted bytes before " << s.name;
    end = s.offset + s.size;
  }
  const size_t padded_end = (end + object_align - 1) / object_align * object_align;
  EXPECT_EQ(padded_end, object_size) << "unlisted bytes after the last listed member";
}

template <typename Object, typename Visit>
std::vector<Span> spans_of(const Object& object, Visit visit) {
  std::vector<Span> spans;
  visit([&](const char* name, auto member, auto) {
    const auto& m = object.*member;
    spans.push_back({name, static_cast<size_t>(reinterpret_cast<const char*>(&m) - reinterpret_cast<const char*>(&object)),
                     sizeof(m), alignof(std::remove_cvref_t<decltype(m)>)});
  });
  return spans;
}

TEST(StateLists, TheGameListNamesEveryMemberButThePlatformAndTheNamesOfAppRecords) {
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  const auto spans = spans_of(*game, [](auto f) { for_each_game_record(f); });
  // The platform and the six names of app/'s records (command_line ..
  // settings_screen) are references, the first members, and the only ones
  // unlisted: the block they name is listed as app_records.
  constexpr size_t kAppRecordNames = 6;
  expect_covered(spans, sizeof(Platform*) * (1 + kAppRecordNames), sizeof(Game), alignof(Game));
}

TEST(StateLists, TheNamesOfAppRecordsAreTheRecordsOfTheGamesOwnBlock) {
  test::FakePlatform p;
  CommandLine cl;
  cl.trace_file = "run.trace";
  auto game = std::make_unique<Game>(p, cl);
  const AppRecords& block = *game->app_records;
  EXPECT_EQ(&game->command_line, &block.command_line);
  EXPECT_EQ(game->command_line.trace_file, "run.trace");
  EXPECT_EQ(&game->harness, &block.harness);
  EXPECT_EQ(&game->attack, &block.attack);
  EXPECT_EQ(&game->replay_view, &block.replay_view);
  EXPECT_EQ(&game->menu, &block.menu);
  EXPECT_EQ(&game->settings_screen, &block.settings_screen);
  // A second game has a block of its own.
  auto other = std::make_unique<Game>(p, CommandLine{});
  EXPECT_NE(&other->menu, &game->menu);
  EXPECT_TRUE(other->command_line.trace_file.empty());
}

TEST(StateLists, ThePlayerListNamesEveryField) {
  const Player p;
  const auto spans = spans_of(p, [](auto f) { for_each_player_field(f); });
  expect_covered(spans, 0, sizeof(Player), alignof(Player));
}

template <typename Object>
Span span_of(const char* name, const Object& object, const auto& member) {
  return {name,
          static_cast<size_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&object)),
          sizeof(member), alignof(std::remove_cvref_t<decltype(member)>)};
}

// A record's own list of its fields covers it.
template <typename Record>
void expect_fields_covered(const char* what) {
  SCOPED_TRACE(what);
  const Record r{};
  std::vector<Span> spans;
  Record::for_each_field([&](const char* name, auto field) { spans.push_back(span_of(name, r, r.*field)); });
  expect_covered(spans, 0, sizeof(Record), alignof(Record));
}

TEST(StateLists, TheListOfKindsNamesEveryEnemyTableButTheMarkerIndex) {
  auto enemies = std::make_unique<Enemies>();
  std::vector<Span> spans;
  for_each_enemy_kind([&](const auto& k) { spans.push_back(span_of(k.name(), *enemies, (*enemies).*k.table)); });
  spans.push_back(span_of("marker_index", *enemies, enemies->marker_index));
  expect_covered(spans, 0, sizeof(Enemies), alignof(Enemies));
}

TEST(StateLists, EveryEnemyCodeHasOneKindAndEveryKindACode) {
  for (const NamedCode& code : object::kEnemies) {
    int rows = 0;
    for_each_enemy_kind([&](const auto& k) { rows += static_cast<int>(k.kind) == code.code; });
    EXPECT_EQ(rows, 1) << code.name;
  }
  for_each_enemy_kind([&](const auto& k) {
    EXPECT_TRUE(object::is_enemy(static_cast<std::uint8_t>(k.kind))) << static_cast<int>(k.kind);
    EXPECT_NE(k.update, nullptr) << k.name();
  });
}

TEST(StateLists, EveryEnemyRecordListsEveryField) {
  for_each_enemy_kind([&](const auto& k) {
    expect_fields_covered<typename std::remove_cvref_t<decltype(k)>::Record>(k.name());
  });
}

TEST(StateLists, ThePickupListNamesEveryMemberOfPickups) {
  auto pickups = std::make_unique<Pickups>();
  std::vector<Span> spans;
  for_each_pickup_table(*pickups, [&](const PickupTableRow& row, const auto& items, const int& count) {
    spans.push_back(span_of(row.name, *pickups, items));
    spans.push_back(span_of(row.name, *pickups, count));
  });
  expect_covered(spans, 0, sizeof(Pickups), alignof(Pickups));
}

TEST(StateLists, EveryPickupRecordListsEveryField) {
  const auto pickups = std::make_unique<const Pickups>();
  for_each_pickup_table(*pickups, [&](const PickupTableRow& row, const auto& items, const int&) {
    expect_fields_covered<std::remove_cvref_t<decltype(items[0])>>(row.name);
  });
}

TEST(StateLists, TheOtherStageRecordsListEveryField) {
  expect_fields_covered<ItemBlock>("item block");
  expect_fields_covered<Lift>("lift");
  expect_fields_covered<Fireball>("fireball");
}

TEST(StateLists, TheBodyListCopiesEveryFieldOfTheSharedBody) {
  const body::Body b;
  const auto spans = spans_of(b, [](auto f) {
    for_each_body_field([&](auto, auto to) { f("a body field", to, 0); });
  });
  expect_covered(spans, 0, sizeof(body::Body), alignof(body::Body));
}

TEST(StateLists, APlayersBodyGoesOutAndComesBackWhole) {
  Player p;
  float v = 1;
  for_each_body_field([&](auto from, auto) { p.*from = static_cast<std::remove_reference_t<decltype(p.*from)>>(v++); });
  Player back;
  set_body(back, body_of(p));
  for_each_body_field([&](auto field, auto) { EXPECT_EQ(back.*field, p.*field); });
}

TEST(StateLists, AStageStartResetsWhatTheListSaysAndKeepsTheRest) {
  Player scribbled;
  for_each_player_field([&](const char*, auto field, AtStageStart) { scribbled.*field = 7; });
  const Player fresh;
  for (bool demo : {false, true}) {
    Player p = scribbled;
    reset_player_for_stage(p, demo);
    for_each_player_field([&](const char* name, auto field, AtStageStart at_start) {
      const bool resets = at_start == AtStageStart::reset || (at_start == AtStageStart::reset_unless_demo && !demo);
      EXPECT_EQ(p.*field, resets ? fresh.*field : scribbled.*field) << name << (demo ? " in the demo" : "");
    });
  }
}

}  // namespace
}  // namespace petrica
