// The rules the game, the level tools and the automatic player share.
#include <gtest/gtest.h>

#include <string>

#include "rules/contact_boxes.h"
#include "rules/map_codes.h"
#include "rules/pipes.h"
#include "rules/tile_catalogue.h"

namespace petrica {
namespace {

TEST(MapCodes, EveryNamedCodeReadsBackFromItsName) {
  for (MapLayer layer : {MapLayer::objects, MapLayer::markers}) {
    int named = 0;
    // Every byte value is tried and those without a name are skipped. Two codes of one layer
    // cannot share a name, since the name reads back as a single code and the other one would
    // fail.
    for (int c = 0; c < 256; ++c) {
      const auto name = code_name(layer, static_cast<std::uint8_t>(c));
      if (!name) continue;
      ++named;
      EXPECT_EQ(code_by_name(layer, *name), c) << *name;
      EXPECT_TRUE(code_has_meaning(layer, static_cast<std::uint8_t>(c))) << *name;
    }
    // If code_name gave no names at all, the loop would check nothing and pass. This lower bound
    // prevents that.
    EXPECT_GT(named, 20);
  }
  // The round trip would still hold if two names were swapped, so one name in each layer is tied
  // to its constant.
  EXPECT_EQ(code_by_name(MapLayer::objects, "player"), object::kPlayerStart);
  EXPECT_EQ(code_by_name(MapLayer::markers, "mole_rises_left"), marker::kMoleZoneLeft);
}

struct PipeEntry {
  const char* name;
  int mask;
  bool down, up, right, left, grounded_still;
  int state;
};

std::ostream& operator<<(std::ostream& out, const PipeEntry& e) { return out << e.name; }

class PipeEntries : public testing::TestWithParam<PipeEntry> {};

TEST_P(PipeEntries, EnterOnlyTheWayTheMouthFaces) {
  const PipeEntry& e = GetParam();
  EXPECT_EQ(pipes::entered_state(e.mask, e.down, e.up, e.right, e.left, e.grounded_still), e.state);
}

// The two "right" rows with the right-hand mask differ in grounded_still alone: a sideways mouth
// takes a body that stands still, while the up and down mouths take one without it. A mask of 1
// covers half a mouth and is not enough to go down.
INSTANTIATE_TEST_SUITE_P(
    Cases, PipeEntries,
    testing::Values(PipeEntry{"down_on_a_mouth", pipes::kMaskDown, true, false, false, false, false, pipes::enter_down},
                    PipeEntry{"down_on_half_a_mouth", 1, true, false, false, false, true, pipes::none},
                    PipeEntry{"up_under_a_mouth", pipes::kMaskUp, false, true, false, false, false, pipes::enter_up},
                    PipeEntry{"right_standing", pipes::kMaskRight, false, false, true, false, true, pipes::enter_right},
                    PipeEntry{"right_in_the_air", pipes::kMaskRight, false, false, true, false, false, pipes::none},
                    PipeEntry{"left_standing", pipes::kMaskLeft, false, false, false, true, true, pipes::enter_left},
                    PipeEntry{"wrong_way", pipes::kMaskLeft, false, false, true, false, true, pipes::none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pipes, TheWarpComesAfterTheFortiethFrameAndTheWayOutAfterTheThirtySecond) {
  // The limit itself is not yet due and the next frame is. Each question also looks at the
  // direction: a leaving body never warps at 100, and an entering one is not finished at 100.
  EXPECT_FALSE(pipes::warp_due(pipes::enter_down, pipes::kWarpFrame));
  EXPECT_TRUE(pipes::warp_due(pipes::enter_down, pipes::kWarpFrame + 1));
  EXPECT_FALSE(pipes::warp_due(pipes::leave_down, 100));
  EXPECT_TRUE(pipes::exit_due(pipes::leave_left, pipes::kExitFrame + 1));
  EXPECT_FALSE(pipes::exit_due(pipes::enter_left, 100));
  // Half a cell is added to x, 320 + 16 = 336, and a body height is taken from y, 160 - 64 = 96.
  const pipes::Point p = pipes::warp_arrival(pipes::enter_down, 320, 160);
  EXPECT_EQ(p.x, 336);
  EXPECT_EQ(p.y, 96);
}

TEST(TileCatalogue, ConveyorsRunByParityAndToggle) {
  // With the toggle at 0 an even code pushes left (negative) and an odd one right, and the toggle
  // at 1 reverses that. Codes 100 and 101 push four times as hard as 96 and 97: 4 * 1.8 = 7.2.
  EXPECT_EQ(conveyor_push(96, 0), -1.8f);
  EXPECT_EQ(conveyor_push(96, 1), 1.8f);
  EXPECT_EQ(conveyor_push(97, 0), 1.8f);
  EXPECT_EQ(conveyor_push(101, 0), 7.2f);
  EXPECT_EQ(conveyor_push(100, 1), 7.2f);
}

TEST(ContactBoxes, ALandingPutsTheFeetOnTheCellAndStops) {
  // The top is 60 px above the cell's top at 200, less than the body's height, so the feet are
  // already slightly inside while sy is still downward.
  float x = 100, y = 200 - 60, sx = 1, sy = 3, drift = 0.5f;
  int airborne = 1;
  // This holds references to the locals above. That is why land_on can move a const body and why
  // the checks read y, sy and airborne directly.
  const boxes::Body body{x, y, sx, sy, airborne, drift};
  EXPECT_TRUE(boxes::land_on(body, 96, 200, 26));
  EXPECT_EQ(y, 200 - kPlayerHeight);
  EXPECT_EQ(sy, 0);
  EXPECT_EQ(airborne, 0);
  EXPECT_FALSE(boxes::land_on(body, 96, 200, 26)) << "standing, no longer falling into it";
}

}  // namespace
}  // namespace petrica
