/*
 * Plays the credits against a fake platform and reads the result from the calls and frames it
 * recorded. A Roll sets up a new game with music on; a test then changes keys, options or frame
 * keeping before the roll starts, since run_credits plays through to its end in one call.
 */
#include "app/credits.h"

#include <gtest/gtest.h>

#include "app/app_records.h"
#include "game/game.h"
#include "platform/scan_codes.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

constexpr int kMusic = 5;

struct Roll {
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  Roll() {
    // The roll presents thousands of frames; the layout test turns keeping back on for its single
    // one.
    p.keep_frames = false;
    g.assets.sounds[static_cast<int>(Sound::staffcredit)] = kMusic;
    g.options.music_on = 1;
    g.overlays.credits_volume = 160;
  }
  // Frames presented before the music fade begins, and the fade's volumes.
  std::pair<int, std::vector<int>> run() {
    run_credits(g);
    int first_fade_present = -1;
    std::vector<int> volumes;
    // Every volume call after the first one (the 160 set before the roll) is the fade.
    for (size_t i = 1; i < p.sound_calls.size(); ++i) {
      if (p.sound_calls[i].op == test::SoundOp::volume) volumes.push_back(p.sound_calls[i].volume);
    }
    // The fade sets one volume per frame, so 3680 presents with 160 volumes put its first frame at
    // 3680 - 160 + 1 = 3521.
    first_fade_present = p.presents - static_cast<int>(volumes.size()) + 1;
    return {first_fade_present, volumes};
  }
};

TEST(Credits, TheRollTakes3521FramesThenTheMusicFadesOver160) {
  Roll r;
  auto [first_fade, volumes] = r.run();
  EXPECT_EQ(first_fade, 3521);
  ASSERT_EQ(volumes.size(), 160u);
  EXPECT_EQ(volumes.front(), 160);
  EXPECT_EQ(volumes.back(), 1);
  EXPECT_EQ(r.p.sound_calls.back().op, test::SoundOp::stop);
  EXPECT_EQ(r.g.credits.credits_done, 1);
}

TEST(Credits, HoldingTheFastKeyTakes881FramesAndTwoKeysAreNoFaster) {
  for (std::set<int> keys : {std::set<int>{key::kEnter}, std::set<int>{key::kEnter, key::kZ}}) {
    Roll r;
    r.p.held_keys = keys;
    // Four times the speed: 3520 / 4 + 1 = 881, with one key or two.
    EXPECT_EQ(r.run().first, 881);
  }
}

TEST(Credits, MusicOffRollsTheSameSilently) {
  Roll r;
  r.g.options.music_on = 0;
  run_credits(r.g);
  // The fade's frames pass without music too: 3521 + 159 = 3680 presents.
  EXPECT_EQ(r.p.presents, 3521 + 159);
  EXPECT_TRUE(r.p.sound_calls.empty());
}

TEST(Credits, LinesAreCentredIncludingTheSignaturesLeadingSpaces) {
  Roll r;
  r.p.keep_frames = true;
  // Closes the window early, so that just the first frame is left to examine.
  r.p.close_after_messages = 1;
  r.g.assets.fonts.font_24_aa = 6;
  r.g.options.high_quality = 1;
  run_credits(r.g);
  ASSERT_EQ(r.p.presented_frames.size(), 1u);
  const auto& frame = r.p.presented_frames[0];
  ASSERT_EQ(frame.size(), 17u);  // the black box and 16 lines
  const auto& last = frame[16];
  EXPECT_EQ(last.text.substr(0, 26), std::string(26, ' '));
  // Ten pixels a character around the middle at 320. The leading spaces count towards the length,
  // so they shift the visible text.
  EXPECT_EQ(last.x, 320 - 10 * static_cast<int>(last.text.size()) / 2);
  EXPECT_EQ(last.y, 480 + 1200);
  EXPECT_EQ(last.handle, 6);
}

}  // namespace
}  // namespace petrica
