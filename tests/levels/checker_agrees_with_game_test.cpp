// The level checker moves its player by the game's own rules; these cases
// hold it to the game. On small maps that turn on what the checker must get
// right (how high a jump reaches, how wide a pit can be crossed, where a pipe
// takes the player), one fixed input script per case is played twice: on the
// game, frame by frame in its full frame order, and by the checker's run of
// the player. Both must move the body alike to the bit, both must reach the
// goal exactly when the case says so, and the checker's search must say the
// same of the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/gates.h"
#include "level_check.h"
#include "platform/scan_codes.h"
#include "rules/map_codes.h"
#include "support/scenario.h"

namespace petrica {
namespace {

using levels::kDown;
using levels::kJump;
using levels::kLeft;
using levels::kRight;
using levels::kUp;

constexpr int kWidth = 40;
constexpr int kHeight = 14;
constexpr int kGround = 11;  // first row of the floor

void fill(FmfMap& m, FmfLayer layer, int x0, int x1, int y0, int y1, std::uint8_t code) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) m.set(layer, x, y, code);
}

// Floor everywhere, the player on the left, the goal near the right edge.
FmfMap open_ground() {
  FmfMap m = FmfMap::blank(kWidth, kHeight);
  fill(m, FmfLayer::terrain, 0, kWidth - 1, kGround, kHeight - 1, 24);
  m.set(FmfLayer::objects, 2, kGround - 1, object::kPlayerStart);
  m.set(FmfLayer::objects, kWidth - 6, kGround - 1, object::kGoal);
  return m;
}

// A brick wall `cells` high across the whole way, from the top of the map
// down when `cells` is kGround (no way over).
FmfMap wall(int cells) {
  FmfMap m = open_ground();
  fill(m, FmfLayer::terrain, 16, 17, kGround - cells, kGround - 1, 24);
  return m;
}

// A poison pit `cells` wide, its surface a cell below the ground.
FmfMap pit(int cells) {
  FmfMap m = open_ground();
  fill(m, FmfLayer::terrain, 8, 8 + cells - 1, kGround, kGround, 0);
  fill(m, FmfLayer::terrain, 8, 8 + cells - 1, kGround + 1, kHeight - 1, 13);
  return m;
}

// A sealed start room whose only way out is a pipe down; `exit_column` 0
// leaves the warp without an exit.
FmfMap pipe_room(int exit_column) {
  FmfMap m = open_ground();
  fill(m, FmfLayer::terrain, 12, 12, 0, kGround - 1, 84);
  m.set(FmfLayer::terrain, 6, kGround - 1, 72);
  m.set(FmfLayer::terrain, 7, kGround - 1, 73);
  m.set(FmfLayer::markers, 6, kGround - 2, marker::kWarpEntryFirst);
  m.set(FmfLayer::markers, 7, kGround - 2, marker::kWarpEntryFirst);
  if (exit_column > 0) m.set(FmfLayer::markers, exit_column, kGround - 4, marker::kWarpExitFirst);
  return m;
}

// An input script: from frame `from` up to `to`, `input` is held.
struct Span {
  int from, to;
  std::uint8_t input;
};

std::vector<std::uint8_t> script(const std::vector<Span>& spans) {
  int length = 0;
  for (const Span& s : spans) length = std::max(length, s.to);
  std::vector<std::uint8_t> frames(static_cast<std::size_t>(length), 0);
  for (const Span& s : spans)
    for (int f = s.from; f < s.to; ++f) frames[static_cast<std::size_t>(f)] |= s.input;
  return frames;
}

struct GameRun {
  std::vector<levels::ScriptRun::Frame> frames;
  int cleared_at = -1;  // the frame whose goal check cleared the stage
  int hurt_at = -1;     // the first frame that cost a hit point or started the return flight
};

// The script on the game, each frame its full play frame.
GameRun play_on_game(const FmfMap& map, const std::vector<std::uint8_t>& inputs) {
  test::Scenario s(map);
  GameRun run;
  for (std::size_t f = 0; f < inputs.size() && run.cleared_at < 0; ++f) {
    const std::uint8_t in = inputs[f];
    s.p.held_keys.clear();
    if (in & kLeft) s.p.held_keys.insert(key::kLeft);
    if (in & kRight) s.p.held_keys.insert(key::kRight);
    if (in & kJump) s.p.held_keys.insert(key::kZ);
    if (in & kDown) s.p.held_keys.insert(key::kDown);
    if (in & kUp) s.p.held_keys.insert(key::kUp);
    s.play_frame();
    const Player& p = s.player();
    if (is_cleared(s.g.flow)) run.cleared_at = static_cast<int>(f);
    if (run.hurt_at < 0 && (s.hp() < 6 || p.returning != 0)) run.hurt_at = static_cast<int>(f);
    run.frames.push_back({p.x, p.y, p.speed_x, p.speed_y});
  }
  return run;
}

// The scripts: a run-up jump, held long, timed to clear a 4-cell wall; one
// timed to clear a 15-cell pit from its edge; onto the pipe, down it and on
// to the right from the warp exit.
const std::vector<Span> kWallJump = {{0, 600, kRight}, {40, 100, kJump}};
const std::vector<Span> kPitJump = {{0, 600, kRight}, {53, 113, kJump}};
const std::vector<Span> kDownThePipe = {{0, 35, kRight}, {10, 22, kJump}, {120, 180, kDown}, {220, 600, kRight}};

struct AgreementCase {
  const char* name;
  std::function<FmfMap()> map;
  const std::vector<Span>* script;
  bool reachable;  // what the game, the checker's run and its search must all say
};

std::ostream& operator<<(std::ostream& out, const AgreementCase& c) { return out << c.name; }

class CheckerAgreesWithGame : public testing::TestWithParam<AgreementCase> {};

TEST_P(CheckerAgreesWithGame, FrameForFrameOnTheScriptAndOnWhetherTheGoalIsReached) {
  const AgreementCase& c = GetParam();
  const FmfMap map = c.map();
  const std::vector<std::uint8_t> inputs = script(*c.script);
  const GameRun game = play_on_game(map, inputs);
  const levels::ScriptRun checked = levels::play_script(map, levels::CheckOptions{}, inputs);

  // The checker's run ends at the goal or at the first hurt; the game's goal
  // check comes at the start of the next frame.
  ASSERT_FALSE(checked.frames.empty());
  ASSERT_LE(checked.frames.size(), game.frames.size());
  for (std::size_t f = 0; f < checked.frames.size(); ++f) {
    const auto& g = game.frames[f];
    const auto& k = checked.frames[f];
    ASSERT_TRUE(g.x == k.x && g.y == k.y && g.speed_x == k.speed_x && g.speed_y == k.speed_y)
        << "frame " << f << ": the game's body at (" << g.x << ", " << g.y << ") moving (" << g.speed_x << ", "
        << g.speed_y << "), the checker's at (" << k.x << ", " << k.y << ") moving (" << k.speed_x << ", "
        << k.speed_y << ")";
  }
  const int last = static_cast<int>(checked.frames.size()) - 1;
  EXPECT_EQ(game.hurt_at >= 0 && game.hurt_at <= last, checked.hurt) << "hurt on frame " << game.hurt_at;
  if (checked.hurt) {
    EXPECT_EQ(game.hurt_at, last);
  }
  if (checked.goal) {
    EXPECT_EQ(game.cleared_at, last + 1);
  }

  EXPECT_EQ(game.cleared_at >= 0 && game.hurt_at < 0, c.reachable) << "the game's player on the script";
  EXPECT_EQ(checked.goal, c.reachable) << "the checker's player on the script";
  const levels::CheckResult searched = levels::check_level(map, levels::CheckOptions{});
  EXPECT_EQ(searched.ok, c.reachable) << "the checker's search: " << searched.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerAgreesWithGame,
    testing::Values(AgreementCase{"wall_3_cells", [] { return wall(3); }, &kWallJump, true},
                    AgreementCase{"wall_4_cells", [] { return wall(4); }, &kWallJump, true},
                    AgreementCase{"wall_5_cells", [] { return wall(5); }, &kWallJump, false},
                    AgreementCase{"wall_to_the_top", [] { return wall(kGround); }, &kWallJump, false},
                    AgreementCase{"pit_6_cells", [] { return pit(6); }, &kPitJump, true},
                    AgreementCase{"pit_12_cells", [] { return pit(12); }, &kPitJump, true},
                    AgreementCase{"pit_15_cells", [] { return pit(15); }, &kPitJump, true},
                    AgreementCase{"pit_16_cells", [] { return pit(16); }, &kPitJump, false},
                    AgreementCase{"pit_20_cells", [] { return pit(20); }, &kPitJump, false},
                    AgreementCase{"pipe_to_an_exit", [] { return pipe_room(20); }, &kDownThePipe, true},
                    AgreementCase{"pipe_without_exit", [] { return pipe_room(0); }, &kDownThePipe, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
