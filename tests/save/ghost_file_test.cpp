// A ghost file: written from one held-input record a frame, read back as
// the same inputs, time, input mode and map; anything else is refused.
#include "save/ghost_file.h"

#include <gtest/gtest.h>

#include "platform/scan_codes.h"

namespace petrica {
namespace {

// The list is taken by value and moved into the record, and a frame without joypad input can leave
// the pad bits out.
HeldInputs keys(std::vector<int> k, int pad = 0) { return HeldInputs{std::move(k), pad}; }

TEST(GhostFile, ReadsBackAsTheSameInputsEveryFrame) {
  std::vector<HeldInputs> frames(400);
  // The first 345 frames hold nothing. The held inputs then change at 345, 360 and 380, passing
  // from one key to two and on to a joypad button alone, so both the presses and the releases must
  // survive the file.
  for (int f = 345; f < 360; ++f) frames[f] = keys({key::kRight});
  for (int f = 360; f < 380; ++f) frames[f] = keys({key::kZ, key::kRight});
  for (int f = 380; f < 400; ++f) frames[f] = keys({}, pad::button(8));
  // The 123 frames are the time of play and are independent of the 400 recorded frames. At 60
  // frames a second they give 123 / 60 = 2.05 seconds, the 0:02.05 in the header.
  const GhostFacts facts{1, 13, 123, true, MapStamp{"Data/map/map233.fmf", "00ff00ff00ff00ff"}};
  const std::string text = format_ghost(facts, frames);
  // The comparison stops before the line "0", where the script for frame 0 begins, so this pins
  // the header and leaves the script to the read-back below.
  EXPECT_EQ(text.substr(0, text.find("\n0\n")),
            "# Ghost of a time attack: stage 3-3 on normal (map233), 0:02.05.\n"
            "# Play: petrica --controller --windowed --difficulty 1 --stage 13 --input THIS_FILE\n"
            "# Time attack: 123 frames of play.\n"
            "# map Data/map/map233.fmf 00ff00ff00ff00ff");
  EXPECT_EQ(ghost_file_name(1, 13), "map233.txt");
  std::string why;
  // The reader is given the difficulty and stage it should find, and refuses a ghost whose map is
  // not theirs.
  const auto ghost = parse_ghost(text, 1, 13, &why);
  ASSERT_TRUE(ghost) << why;
  EXPECT_EQ(ghost->facts.frames, 123);
  EXPECT_TRUE(ghost->facts.controller);
  EXPECT_EQ(ghost->facts.map, facts.map);
  EXPECT_EQ(ghost->last_frame, 400) << "a line with nothing held follows the last frame";
  // The loop runs past the last recorded frame to check that nothing stays held after the end.
  for (int f = 0; f <= 410; ++f) {
    // One branch is a temporary, so the result is a copy in both cases, and the reference keeps
    // that copy alive for the whole pass.
    const HeldInputs& want = f < 400 ? frames[f] : HeldInputs{};
    // Every key a script can name is asked about, so a key wrongly held fails as surely as one
    // that is missing.
    for (int code : scripted_scan_codes()) {
      const bool held = std::find(want.keys.begin(), want.keys.end(), code) != want.keys.end();
      EXPECT_EQ(ghost->script.key_down(f, code), held) << "frame " << f << " key " << code;
    }
    EXPECT_EQ(ghost->script.pad_bits(f), want.pad_bits) << "frame " << f;
  }
}

struct BadGhost {
  const char* name;
  const char* text;
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const BadGhost& c) { return out << c.name; }

class BadGhosts : public testing::TestWithParam<BadGhost> {};

TEST_P(BadGhosts, AreRefusedWithAReason) {
  std::string why;
  // Difficulty 0 and stage 1 stand for map111, which is why the rows with that map get past the
  // map check.
  EXPECT_FALSE(parse_ghost(GetParam().text, 0, 1, &why));
  EXPECT_EQ(why, GetParam().why);
}

// Most rows break a single thing, so the reason can be matched exactly. In TwoMaps the right map
// is present, but a second map line still makes the ghost unacceptable.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadGhosts,
    testing::Values(
        BadGhost{"NotAScript", "# Time attack: 5 frames of play.\n# map Data/map/map111.fmf 00\nhello\n",
                 "line 3: expected a frame number, found \"hello\""},
        BadGhost{"NoMap", "# Time attack: 5 frames of play.\n0\n", "it is not a ghost of Data/map/map111.fmf"},
        BadGhost{"AnotherStagesMap", "# Time attack: 5 frames of play.\n# map Data/map/map112.fmf 00\n0\n",
                 "it is not a ghost of Data/map/map111.fmf"},
        BadGhost{"TwoMaps",
                 "# Time attack: 5 frames of play.\n# map Data/map/map111.fmf 00\n# map Data/map/map112.fmf 00\n0\n",
                 "it is not a ghost of Data/map/map111.fmf"},
        BadGhost{"NoTime", "# map Data/map/map111.fmf 00\n0\n", "its header gives no time"},
        BadGhost{"TimeNotANumber", "# Time attack: soon frames of play.\n# map Data/map/map111.fmf 00\n0\n",
                 "its header gives no time"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
