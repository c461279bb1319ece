// The automatic player's search on small fixture stages: what it finds must
// clear the stage when played again on a fresh game, and a stage that cannot
// be cleared is reported as such.
#include "stage_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "app/frame_orders.h"
#include "game_snapshot.h"
#include "level_text.h"
#include "platform/input_script.h"
#include "platform/scan_codes.h"
#include "replay_file.h"
#include "support/scenario.h"

namespace petrica::autoplay {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(PETRICA_FIXTURES_DIR) / "autoplay";
constexpr int kHpAtStart = 6;

FmfMap fixture_map(const std::string& name) {
  const auto compiled = levels::compile_level(kFixtures / (name + ".txt"));
  if (!compiled.map) {
    ADD_FAILURE() << name << ": " << compiled.errors.front().text();
    return FmfMap::blank(4, 4);
  }
  return *compiled.map;
}

SearchConfig quiet_search() {
  SearchConfig c;
  c.progress = false;
  c.max_frames = 2400;
  c.frame_budget = 4'000'000;
  return c;
}

// Plays the inputs found as the game plays a script: one line a counted
// frame, the frames of a pipe's fades counted too.
void play_inputs(test::Scenario& s, const std::vector<uint16_t>& inputs) {
  std::string error;
  const auto script = InputScript::parse(script_text({}, {}, inputs), &error);
  ASSERT_TRUE(script) << error;
  s.p.set_input_script(&*script);
  s.g.harness.frame = 0;
  s.p.set_input_frame(0);
  while (s.g.harness.frame < static_cast<int>(inputs.size())) s.play_frame();
  s.p.set_input_script(nullptr);
}

struct FixtureCase {
  const char* map;
  const char* what;
};

std::ostream& operator<<(std::ostream& out, const FixtureCase& c) { return out << c.map; }

class SearchOnFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(SearchOnFixture, FindsInputThatClearsTheStageWhenPlayedAgain) {
  const FmfMap map = fixture_map(GetParam().map);
  test::Scenario searched(map);
  const SearchResult r = search_stage(searched.g, {}, quiet_search());
  ASSERT_TRUE(r.found) << GetParam().what << ": " << r.why;
  EXPECT_EQ(r.hp_lost, 0);
  EXPECT_EQ(searched.g.flow.stage_cleared, StageClear::not_cleared) << "the search must leave the game it started from alone";

  test::Scenario again(map);
  play_inputs(again, r.inputs);
  EXPECT_EQ(again.g.flow.stage_cleared, StageClear::result_sliding) << GetParam().what << ": cleared on the last frame found";
  EXPECT_EQ(again.hp(), kHpAtStart);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SearchOnFixture,
                         testing::Values(FixtureCase{"gap", "a poison pit to jump"},
                                         FixtureCase{"enemy", "a patroller under a low ceiling"},
                                         FixtureCase{"lift", "a ledge only a lift reaches"},
                                         FixtureCase{"pipe", "a room only a warp pipe leads into"}),
                         [](const auto& info) { return std::string(info.param.map); });

// At a person's pace every input is held at least `pace` frames: the keys
// change no sooner (only the last segment may be cut short by the clear),
// and the run found still clears the stage.
TEST_P(SearchOnFixture, AtAPersonsPaceHoldsEveryInputLongEnough) {
  const FmfMap map = fixture_map(GetParam().map);
  test::Scenario searched(map);
  SearchConfig c = quiet_search();
  c.pace = 12;
  c.max_hp_lost = 2;
  const SearchResult r = search_stage(searched.g, {}, c);
  ASSERT_TRUE(r.found) << GetParam().what << ": " << r.why;
  EXPECT_LE(r.hp_lost, 2);
  size_t held_since = 0;
  for (size_t f = 1; f < r.inputs.size(); ++f) {
    if (r.inputs[f] == r.inputs[f - 1]) continue;
    EXPECT_GE(f - held_since, 12u) << GetParam().what << ": keys changed at frame " << f << " after "
                                   << f - held_since << " frames";
    held_since = f;
  }
  test::Scenario again(map);
  play_inputs(again, r.inputs);
  EXPECT_EQ(again.g.flow.stage_cleared, StageClear::result_sliding) << GetParam().what;
}

// A run may lose no more hit points than allowed: where every way costs one
// (a bed of spikes under a low ceiling, too long to jump), a search allowed
// none finds nothing, and one allowed one finds the way through.
TEST(Search, StatesThatLostTooManyHitPointsAreDropped) {
  FmfMap map = fixture_map("enemy");
  constexpr uint16_t kSpikes = 4;
  for (int x = 8; x < 18; ++x) map.set(FmfLayer::terrain, x, 5, kSpikes);
  SearchConfig c = quiet_search();
  c.max_frames = 400;
  c.max_hp_lost = 0;
  test::Scenario s(map);
  const SearchResult unhurt = search_stage(s.g, {}, c);
  EXPECT_FALSE(unhurt.found);
  c.max_hp_lost = 1;
  const SearchResult hurt = search_stage(s.g, {}, c);
  ASSERT_TRUE(hurt.found) << hurt.why;
  EXPECT_EQ(hurt.hp_lost, 1);
}

TEST(Search, AStageThatCannotBeClearedIsReportedNotClaimed) {
  FmfMap map = fixture_map("gap");
  // A wall of earth from the floor to the top between the start and the goal.
  for (int y = 0; y < 10; ++y) map.set(FmfLayer::terrain, 25, y, 25);
  test::Scenario s(map);
  SearchConfig c = quiet_search();
  c.max_frames = 400;
  const SearchResult r = search_stage(s.g, {}, c);
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.why.empty());
  EXPECT_GT(r.simulated_frames, 0);
}

TEST(Search, TheBudgetBoundsTheWorkAndTheResultIsTheSameEachTime) {
  const FmfMap map = fixture_map("enemy");
  test::Scenario s(map);
  SearchConfig c = quiet_search();
  const SearchResult first = search_stage(s.g, {}, c);
  const SearchResult second = search_stage(s.g, {}, c);
  ASSERT_TRUE(first.found);
  EXPECT_EQ(first.inputs, second.inputs);
  EXPECT_EQ(first.simulated_frames, second.simulated_frames);

  c.frame_budget = 500;
  const SearchResult starved = search_stage(s.g, {}, c);
  EXPECT_FALSE(starved.found);
  EXPECT_EQ(starved.why, "the search budget ran out");
  EXPECT_LT(starved.simulated_frames, 500 + 16 * c.segment_frames);
}

// A snapshot taken, frames played, the snapshot restored: the same frames
// give the same state again, to the bit.
TEST(Snapshot, RestoringGivesTheSameFutureAgain) {
  test::Scenario s(fixture_map("enemy"));
  GameSnapshot start;
  start.capture(s.g);
  auto play = [&] {
    s.p.held_keys = {key::kRight};
    s.play_frames(40);
    s.p.held_keys = {key::kRight, key::kZ};
    s.play_frames(30);
    return std::tuple(s.g.player.x, s.g.player.y, s.g.player.speed_x, s.g.enemies.patrollers.records[0].x,
                      s.g.enemies.patrollers.records[0].alive, s.hp());
  };
  const auto first = play();
  start.restore(s.g);
  EXPECT_EQ(play(), first);
}

// Every moving record of the game, whatever a frame may have done to any of
// its bytes, comes back byte for byte from a snapshot.
TEST(Snapshot, EveryMovingRecordComesBackByteForByte) {
  test::Scenario s(fixture_map("enemy"));
  s.p.held_keys = {key::kRight};
  s.play_frames(20);
  GameSnapshot snap;
  snap.capture(s.g);
  std::vector<std::vector<uint8_t>> before;
  auto bytes_of = [](const auto& r) {
    const auto* b = reinterpret_cast<const uint8_t*>(&r);
    return std::vector<uint8_t>(b, b + sizeof(r));
  };
  for_each_game_record([&](const char*, auto record, auto use) {
    if constexpr (decltype(use)::value == RecordUse::moving) before.push_back(bytes_of(s.g.*record));
  });
  const Stage stage_before = s.g.stage;
  for_each_game_record([&](const char*, auto record, auto use) {
    if constexpr (decltype(use)::value == RecordUse::moving)
      std::memset(static_cast<void*>(&(s.g.*record)), 0x5A, sizeof(s.g.*record));
  });
  s.g.stage.background = s.g.stage.zone_background = s.g.stage.stage_effect = 9;

  snap.restore(s.g);
  size_t i = 0;
  for_each_game_record([&](const char* name, auto record, auto use) {
    if constexpr (decltype(use)::value == RecordUse::moving) {
      EXPECT_EQ(bytes_of(s.g.*record), before[i++]) << name;
    }
  });
  EXPECT_EQ(s.g.stage.background, stage_before.background);
  EXPECT_EQ(s.g.stage.zone_background, stage_before.zone_background);
  EXPECT_EQ(s.g.stage.stage_effect, stage_before.stage_effect);
}

// The used records of every enemy kind and every pickup table come back from
// a snapshot, whatever was written over them.
TEST(Snapshot, EveryKindsRecordsAndEveryPickupComeBack) {
  test::Scenario s(fixture_map("enemy"));
  for_each_enemy_kind([&](const auto& k) { place_enemy(s.g.enemies, k.kind, 64, 32); });
  for_each_pickup_table(s.g.pickups, [](const PickupTableRow&, auto& items, int& count) {
    items[count].active = 1;
    items[count].x = 5 + count;
    ++count;
  });
  s.play_frames(3);
  auto bytes_of = [](const auto& first, int count) {
    const auto* b = reinterpret_cast<const uint8_t*>(&first);
    return std::vector<uint8_t>(b, b + sizeof(first) * static_cast<size_t>(count));
  };
  std::vector<std::vector<uint8_t>> before;
  for_each_enemy_kind([&](const auto& k) {
    const auto& t = s.g.enemies.*k.table;
    before.push_back(bytes_of(t.records[0], t.count));
  });
  for_each_pickup_table(s.g.pickups, [&](const PickupTableRow&, const auto& items, int count) {
    before.push_back(bytes_of(items[0], count));
  });
  GameSnapshot snap;
  snap.capture(s.g);
  for_each_enemy_kind([&](const auto& k) {
    auto& t = s.g.enemies.*k.table;
    std::memset(static_cast<void*>(t.records.data()), 0x5A, sizeof(t.records[0]) * static_cast<size_t>(t.count));
    t.count = 0;
  });
  for_each_pickup_table(s.g.pickups, [](const PickupTableRow&, auto& items, int& count) {
    std::memset(static_cast<void*>(items.data()), 0x5A, sizeof(items[0]) * static_cast<size_t>(count));
    count = 0;
  });

  snap.restore(s.g);
  size_t i = 0;
  for_each_enemy_kind([&](const auto& k) {
    const auto& t = s.g.enemies.*k.table;
    EXPECT_EQ(bytes_of(t.records[0], t.count), before[i++]) << k.name();
  });
  for_each_pickup_table(s.g.pickups, [&](const PickupTableRow& row, const auto& items, int count) {
    EXPECT_EQ(bytes_of(items[0], count), before[i++]) << row.name;
  });
}

}  // namespace
}  // namespace petrica::autoplay

namespace petrica::autoplay {
namespace {

// The time limit is looked at before every state of a segment, so a long
// segment of a wide beam cannot run on for minutes past it: a limit that is
// already over stops the search before it plays a frame.
TEST(StageSearch, ATimeLimitThatIsOverStopsTheSearchInsideASegment) {
  test::Scenario s(fixture_map("gap"));
  SearchConfig c = quiet_search();
  c.segment_frames = 600;
  c.time_limit_s = 1e-9;
  const SearchResult r = search_stage(s.g, {}, c);
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.why, "the time limit ran out");
  EXPECT_EQ(r.simulated_frames, 0);
}

}  // namespace
}  // namespace petrica::autoplay
