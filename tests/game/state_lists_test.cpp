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

TEST(StateLists, TheGameListNamesEveryMemberButThePlatform) {
  test::FakePlatform p;
  auto game = std::make_unique<Game>(p, CommandLine{});
  const auto spans = spans_of(*game, [](auto f) { for_each_game_record(f); });
  // The platform is a reference, the first member, and the only one unlisted.
  expect_covered(spans, sizeof(Platform*), sizeof(Game), alignof(Game));
}

TEST(StateLists, ThePlayerListNamesEveryField) {
  const Player p;
  const auto spans = spans_of(p, [](auto f) { for_each_player_field(f); });
  expect_covered(spans, 0, sizeof(Player), alignof(Player));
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
