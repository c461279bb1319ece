// The lists of Game's members and of the player's fields are where a new
// member is added; what is made from them (the automatic player's twin and
// snapshot, the trace, the stage start's reset) is only as complete as they
// are. A member left out of a list leaves a hole in the object that no
// padding explains: these tests find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/app_records.h"
#include "game/game.h"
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
