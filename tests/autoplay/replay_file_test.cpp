// The scripts the automatic player writes read back in the game's own script
// reader as the same keys, frame for frame, and keep their map stamps.
#include "replay_file.h"

#include <gtest/gtest.h>

#include "platform/input_script.h"
#include "platform/scan_codes.h"
#include "sim_platform.h"

namespace petrica::autoplay {
namespace {

TEST(ReplayFile, TheScriptReadsBackAsTheSameKeysEveryFrame) {
  // Frames 2 and 3 repeat the same keys, so the script must also carry a held input across frames.
  const std::vector<uint16_t> frames = {0, 0, kKeyRight, kKeyRight, kKeyRight | kKeyZ, kKeyLeft | kKeyX,
                                        kKeyDown, kKeyEnter, 0, kKeyEscape};
  const std::string text = script_text({"a header"}, {{"Data/map/map111.fmf", "00ff"}}, frames);
  // Z first joins RIGHT at index 4, so frames count from 0; the leading newline stops a match
  // inside a longer number such as 14.
  EXPECT_NE(text.find("\n4 Z RIGHT\n"), std::string::npos) << text;
  std::string error;
  const auto script = InputScript::parse(text, &error);
  ASSERT_TRUE(script) << error;
  // Five frames past the ten recorded ones expect index 9, Escape, still held.
  for (size_t f = 0; f < frames.size() + 5; ++f) {
    const uint16_t want = frames[std::min(f, frames.size() - 1)];  // the last line holds on
    for (int bit = 0; bit < kKeyBits; ++bit) {
      // Released keys are compared too, so a stray extra key fails as well.
      EXPECT_EQ(script->key_down(static_cast<int>(f), scan_code_of_bit(bit)), (want & (1 << bit)) != 0)
          << "frame " << f << " key " << scan_code_of_bit(bit);
    }
  }
}

TEST(ReplayFile, MapStampsAreReadFromTheHeader) {
  const std::string text =
      script_text({"Found by hand."}, {{"Data/map/map111.fmf", "0123"}, {"Data/map/map112.fmf", "4567"}}, {0});
  const auto stamps = stamps_of(text);
  // Stops here on a wrong count, before `stamps[1]` is indexed.
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_EQ(stamps[1].map_file, "Data/map/map112.fmf");
  EXPECT_EQ(stamps[1].hash, "4567");
  EXPECT_TRUE(stamps_of("# map\n10 RIGHT\n").empty());
}

TEST(ReplayFile, ThePaceAndTheLiveStartAreReadFromTheHeader) {
  // The header also holds 212 and 2, which must not be taken for the pace.
  const std::string paced = script_text(
      {"Live play from frame 212.", "Pace: every input held at least 12 frames, at most 2 hearts lost."}, {}, {0});
  EXPECT_EQ(pace_of(paced), 12);
  EXPECT_EQ(live_from_of(paced), 212);
  EXPECT_EQ(pace_of(script_text({"Live play from frame 212."}, {}, {0})), 0);
}

TEST(ReplayFile, StagesAndTheirMapFiles) {
  // The expected names fit a first digit one above the first argument and stages counted from 1 in
  // groups of five: 13 is the third of group three, hence 33.
  EXPECT_EQ(map_file_of(1, 13), "Data/map/map233.fmf");
  EXPECT_EQ(map_name_of(2, 20), "map345");
  // Stage 0 stands outside that numbering, as the first digit stays 0.
  EXPECT_EQ(map_name_of(0, 0), "map000");
}

}  // namespace
}  // namespace petrica::autoplay
