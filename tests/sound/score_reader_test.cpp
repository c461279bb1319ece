/*
 * Parses short scores held in strings and checks the resulting notes, sections and gains, then
 * checks that faulty scores are refused with the right file and line. Times are in ticks, 96 to a
 * quarter note, so a 4/4 bar has 384 and a 3/4 bar 288. The faulty scores run as one parameterized
 * test over a table, where the line number in each expected message depends on how many lines come
 * before the mistake. The last test goes through a fixture on disk instead, because it needs an
 * error inside an included file.
 */
#include "score_reader.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace {

using synth::parse_score;
using synth::ScoreError;

// Start and gate are in ticks. The gate is how long the note sounds, which can be less than the
// time it takes up in the track.
struct Expected {
  int64_t start;
  int64_t gate;
  double pitch;
};

TEST(ScoreReader, PlacesNotesWithLengthsRepeatsChordsAndTransposition) {
  const char* text =
      "tempo 120\n"
      "instrument a\n"
      "  wave square\n"
      "end\n"
      "track t a\n"
      "  o4 l8 c d4. [e : f]3 {c e g}2   # a comment\n"
      "  k2 c q4 c4 r16 d+16 e-8 > c < c\n"
      "end\n";
  synth::Score s = parse_score(text, "t.score");
  ASSERT_EQ(s.tracks.size(), 1u);
  // The `:` leaves the repeat on its last pass, so `[e : f]3` gives e f e f e. The chord's three
  // notes share start 432 and move the time on once, to 624. From there k2 raises each pitch by 2,
  // so d+ is 62 + 1 + 2 = 65. After q4 a note sounds for half its length: c4 takes 96 ticks but
  // has gate 48.
  const std::vector<Expected> want = {
      {0, 48, 60},   {48, 144, 62},  {192, 48, 64},  {240, 48, 65}, {288, 48, 64},
      {336, 48, 65}, {384, 48, 64},  {432, 192, 60}, {432, 192, 64}, {432, 192, 67},
      {624, 48, 62}, {672, 48, 62},  {792, 12, 65},  {816, 24, 65}, {864, 24, 74},
      {912, 24, 62},
  };
  const std::vector<synth::Note>& got = s.tracks[0].notes;
  // This must be an ASSERT: with fewer notes than expected, the loop below would index past the
  // end of `got`.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    EXPECT_EQ(got[i].start, want[i].start);
    EXPECT_EQ(got[i].gate, want[i].gate);
    EXPECT_EQ(got[i].pitch, want[i].pitch);
  }
  // The length counts written time, not sound: the last c starts at 912 and takes 48 ticks, though
  // its gate ends at 936.
  EXPECT_EQ(s.tracks[0].length, 960);
}

TEST(ScoreReader, PatternsInstrumentsAndBarLinesFollowTheMeter) {
  const char* text =
      "tempo 90\n"
      "meter 3/4\n"
      "loop\n"
      "instrument a\nend\n"
      "instrument b\n  like a\n  pitch 36\nend\n"
      "pattern p\n  c4 @b c4 @a c4 |\nend\n"
      "track one a\n  $p $p |\nend\n"
      "track two b\n  c2. | r2. |\nend\n";
  synth::Score s = parse_score(text, "p.score");
  ASSERT_EQ(s.tracks.size(), 2u);
  // Three quarters of 96 ticks make the bar of 288. Track one plays the one-bar pattern twice and
  // track two fills its second bar with a rest, so both last 576, as tracks of a loop must.
  EXPECT_EQ(s.ticks_per_bar, 288);
  EXPECT_EQ(s.length_ticks(), 576);
  ASSERT_EQ(s.tracks[0].notes.size(), 6u);
  // Instruments are numbered in the order they are declared. The pattern's `@b` applies to its
  // second note and `@a` switches back for the third.
  EXPECT_EQ(s.tracks[0].notes[1].instrument, 1);
  EXPECT_EQ(s.tracks[0].notes[2].instrument, 0);
  EXPECT_EQ(s.instruments[1].fixed_pitch, 36.0);
}

TEST(ScoreReader, SectionsFollowOneAnotherWithTheirDynamics) {
  const char* text =
      "tempo 120\n"
      "meter 3/4\n"
      "level -16 lufs\n"
      "section intro 1 -6\n"
      "section verse 2\n"
      "section swell 1 -4 2\n"
      "instrument a\nend\n"
      "instrument b\nend\n"
      "track t a\n  c2. | @b c2. | c2. | @a c2. |\nend\n";
  synth::Score s = parse_score(text, "s.score");
  EXPECT_TRUE(s.level_lufs);
  EXPECT_EQ(s.level_db, -16.0);
  ASSERT_EQ(s.sections.size(), 3u);
  EXPECT_EQ(s.sections[1].name, "verse");
  // Each section starts where the one before it ends: intro takes one bar, 0 to 288, and verse two
  // bars, up to 864.
  EXPECT_EQ(s.sections[1].start, 288);
  EXPECT_EQ(s.sections[1].length, 576);
  EXPECT_EQ(s.sections[2].start, 864);
  EXPECT_DOUBLE_EQ(s.gain_db_at(0), -6.0);
  // Tick 500 lies in verse, which gives no dynamics and so plays at 0 dB.
  EXPECT_DOUBLE_EQ(s.gain_db_at(500), 0.0);
  // The swell goes from -4 to 2 dB over its 288 ticks; 144 ticks in, that is -4 + 6 / 2 = -1.
  EXPECT_DOUBLE_EQ(s.gain_db_at(864 + 144), -1.0);  // half-way through the swell
  EXPECT_EQ(s.instruments_in(s.sections[0]), (std::set<int>{0}));
  // The switch to b falls exactly on tick 288, and the switch back to a on 864. A note starting on
  // a boundary belongs to the section that begins there, or a second instrument would show up
  // here.
  EXPECT_EQ(s.instruments_in(s.sections[1]), (std::set<int>{1}));
  // Without sections or `lufs`, nothing changes.
  synth::Score plain = parse_score("tempo 120\nlevel -15\ninstrument a\nend\ntrack t a\n  c4\nend\n", "p.score");
  EXPECT_FALSE(plain.level_lufs);
  EXPECT_TRUE(plain.sections.empty());
  EXPECT_DOUBLE_EQ(plain.gain_db_at(0), 0.0);
}

struct BadScore {
  const char* name;
  std::string text;
  std::string message;  // expected start of the message
};

std::ostream& operator<<(std::ostream& out, const BadScore& c) { return out << c.name; }

class ScoreReaderRejects : public ::testing::TestWithParam<BadScore> {};

TEST_P(ScoreReaderRejects, WithFileAndLine) {
  const BadScore& c = GetParam();
  try {
    parse_score(c.text, "bad.score");
    FAIL() << "accepted a bad score";
  } catch (const ScoreError& e) {
    // The message starts with file and line, so a right complaint on the wrong line fails as well.
    EXPECT_THAT(e.what(), ::testing::StartsWith(c.message));
  }
}

const std::string head = "tempo 120\ninstrument a\nend\n";  // three lines

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreReaderRejects,
    ::testing::Values(
        BadScore{"UnknownStatement", "tempo 120\ntempi 3\n", "bad.score:2: unknown statement `tempi`"},
        BadScore{"BarLineOffBeat", head + "track t a\n  c4 d4 |\nend\n",
                 "bad.score:5: bar line falls 2 beats into bar 1"},
        BadScore{"UnknownInstrument", head + "track t a\n  c4\n  @piano c4\nend\n",
                 "bad.score:6: no instrument named `piano`"},
        BadScore{"LoopTracksDiffer",
                 "tempo 120\nloop\ninstrument a\nend\ntrack x a\n  c1\nend\ntrack y a\n  c2\nend\n",
                 "bad.score:8: track `y` lasts 0 bars and 2 beats but the loop lasts 1 bar"},
        BadScore{"MissingEnd", head + "track t a\n  c4\n", "bad.score:4: track `t` has no `end`"},
        BadScore{"NotANumber", "tempo 120\ninstrument a\n  volume loud\nend\n",
                 "bad.score:3: volume: \"loud\" is not a number"},
        BadScore{"OutOfRange", "tempo 120\ninstrument a\n  pan 2\nend\n", "bad.score:3: pan: 2 is outside"},
        BadScore{"OddLength", head + "track t a\n  c5\nend\n",
                 "bad.score:5: length 5 does not divide a whole note"},
        BadScore{"StrayBracket", head + "track t a\n  c4 ]\nend\n", "bad.score:5: `]` without a `[`"},
        BadScore{"OpenBracket", head + "track t a\n  [c4\n  d4\nend\n", "bad.score:5: `[` has no matching `]`"},
        BadScore{"UnknownPattern", head + "track t a\n\n  $chorus\nend\n",
                 "bad.score:6: no pattern named `chorus`"},
        BadScore{"SelfPattern", head + "pattern p\n  c4 $p\nend\ntrack t a\n  $p\nend\n",
                 "bad.score:5: patterns nest too deeply"},
        BadScore{"NoTempo", "instrument a\nend\ntrack t a\n  c4\nend\n", "bad.score:1: the score sets no tempo"},
        BadScore{"NoteTooHigh", head + "track t a\n  o9 b4 k12 c4\nend\n",
                 "bad.score:5: note is outside the playable range"},
        BadScore{"SectionsShorterThanThePiece",
                 "tempo 120\nsection a 1\nsection b 1\ninstrument a\nend\ntrack t a\n  c1 c1 c1\nend\n",
                 "bad.score:3: the sections last 2 bars but the piece lasts 3 bars"},
        BadScore{"SectionNamedTwice", "tempo 120\nsection a 1\nsection a 1\n",
                 "bad.score:3: section `a` is named twice"},
        BadScore{"SectionPartBar", "tempo 120\nsection a 1.5\n", "bad.score:2: a section lasts a whole number of bars"},
        BadScore{"MeterAfterSections", "tempo 120\nsection a 1\nmeter 3/4\n",
                 "bad.score:3: the meter must come before the sections"},
        BadScore{"LevelInOtherUnits", "tempo 120\nlevel -16 dbfs\n",
                 "bad.score:2: `level` takes a loudness and optionally `lufs`"}),
    [](const ::testing::TestParamInfo<BadScore>& info) { return std::string(info.param.name); });

TEST(ScoreReader, NamesTheIncludedFileWhereTheMistakeIs) {
  std::string path = std::string(PETRICA_FIXTURES_DIR) + "/sound/bad_include.score";
  try {
    synth::read_score_file(path);
    FAIL() << "accepted a bad include";
  } catch (const ScoreError& e) {
    // A substring is enough here, since a folder may come before the name. The line is counted
    // within broken.inc, not in the score that includes it.
    EXPECT_THAT(e.what(), ::testing::HasSubstr("broken.inc:3: volume: \"loud\" is not a number"));
  }
}

}  // namespace
