// Scores written to exhaust the reader: deep nesting, repeats that unroll to
// billions of notes, pieces of hours. Each is refused with its line, quickly
// and without running out of stack or memory.
#include <gtest/gtest.h>

#include <string>

#include "score_reader.h"
#include "support/temp_dir.h"

namespace {

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string score_with_track(const std::string& notes, const std::string& tempo = "120") {
  return "tempo " + tempo + "\ninstrument a\n  wave square\nend\ntrack t a\n  " + notes + "\nend\n";
}

struct LimitCase {
  const char* name;
  std::string notes;
  std::string tempo;
  const char* message;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& k) { return out << k.name; }

class ScoreLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(ScoreLimits, AreRefusedWithTheLine) {
  const LimitCase& k = GetParam();
  try {
    synth::parse_score(score_with_track(k.notes, k.tempo), "big.score");
    FAIL() << "the score must be refused";
  } catch (const synth::ScoreError& e) {
    // With a start position of 0, rfind can match nowhere but at the very beginning, so the
    // message must open with the score's name.
    EXPECT_EQ(std::string(e.what()).rfind("big.score:", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
  }
}

// The six nested repeats play 99^6, about 941 billion, notes, so unrolling first and counting
// afterwards would not finish. The empty repeats hold no note, yet would go round about 10^40
// times, more than 64 bits can count. The long piece ties eight whole notes, 32 beats, 200 times:
// 6400 beats at 20 a minute last 19200 seconds.
INSTANTIATE_TEST_SUITE_P(
    Sound, ScoreLimits,
    testing::Values(
        LimitCase{"ThirtyNestedRepeats", repeated("[", 30) + "c" + repeated("]9", 30), "120", "nest more than 16"},
        LimitCase{"ThirtyThousandOpenBrackets", repeated("[", 30000), "120", "nest more than 16"},
        LimitCase{"RepeatsUnrollingToATrillionNotes", repeated("[", 6) + "c64" + repeated("]99", 6), "400",
                  "plays more than"},
        LimitCase{"EmptyRepeatsUnrollingForever", repeated("[", 8) + repeated("]99999", 8), "120", "plays more than"},
        LimitCase{"APieceOfHours", repeated("c1^1^1^1^1^1^1^1 ", 200), "20", "longer than 900"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(ScoreLimits, AFolderOrAMissingIncludeIsAnError) {
  petrica::test::TempDir dir;
  std::filesystem::create_directory("folder.inc");
  for (const char* name : {"folder.inc", "missing.inc"}) {
    try {
      synth::parse_score(std::string("include \"") + name + "\"\n", "main.score");
      FAIL() << name;
    } catch (const synth::ScoreError& e) {
      EXPECT_NE(std::string(e.what()).find("main.score:1: cannot read included file"), std::string::npos)
          << e.what();
    }
  }
  // A folder is refused as the score itself too, not just as an include.
  EXPECT_THROW(synth::read_score_file("folder.inc"), synth::ScoreError);
}

}  // namespace
