#include "save/records_file.h"

#include <gtest/gtest.h>

#include <ostream>

namespace petrica {
namespace {

TEST(Records, ClearsKeepTheBestOfEachAndReadBackTheSame) {
  Records r;
  add_clear(r, 1, 4, 3000, 2, 3);
  add_clear(r, 1, 4, 2500, 1, 4);
  add_clear(r, 0, 1, 900, 5, 0);
  const StageRecord* s = r.find(1, 4);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->clears, 2);
  EXPECT_EQ(s->best_frames, 2500);
  EXPECT_EQ(s->most_stars, 2);
  EXPECT_EQ(s->fewest_hearts_lost, 3);
  EXPECT_FALSE(r.find(2, 4));
  const std::string text = format_records(r);
  EXPECT_NE(text.find("stage difficulty=0 number=1 clears=1 best_frames=900 most_stars=5 fewest_hearts_lost=0\n"),
            std::string::npos)
      << text;
  EXPECT_LT(text.find("difficulty=0"), text.find("difficulty=1")) << "sorted by difficulty and stage";
  std::vector<std::string> problems;
  const Records back = parse_records(text, &problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(format_records(back), text);
}

TEST(Records, FieldsOfLaterVersionsAreKept) {
  const std::string text =
      "# mine\n"
      "stage difficulty=2 number=20 clears=1 best_frames=60 most_stars=0 fewest_hearts_lost=2 ghost=g2-20.txt\n";
  Records r = parse_records(text);
  add_clear(r, 2, 20, 50, 1, 2);
  EXPECT_NE(format_records(r).find("best_frames=50 most_stars=1 fewest_hearts_lost=2 ghost=g2-20.txt\n"),
            std::string::npos);
}

// A time attack keeps its own count and the time of the run kept as the
// ghost; the lines of stages never played as one are written as before.
TEST(Records, TimeAttacksKeepTheirOwnBestAndReadBackTheSame) {
  Records r;
  add_clear(r, 0, 1, 900, 5, 0);
  add_clear(r, 0, 2, 1200, 0, 1);
  add_attack_clear(r, 0, 1, 800, true);
  add_attack_clear(r, 0, 1, 850, false);  // slower: the ghost stays
  add_attack_clear(r, 1, 3, 2000, true);  // a stage with no normal clear yet
  const StageRecord* s = r.find(0, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->attack_clears, 2);
  EXPECT_EQ(s->best_attack_frames, 800);
  EXPECT_EQ(s->best_frames, 900) << "a time attack is not a normal clear";
  EXPECT_EQ(s->clears, 1);
  const std::string text = format_records(r);
  EXPECT_NE(text.find("stage difficulty=0 number=1 clears=1 best_frames=900 most_stars=5 fewest_hearts_lost=0 "
                      "attack_clears=2 best_attack_frames=800\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("stage difficulty=0 number=2 clears=1 best_frames=1200 most_stars=0 fewest_hearts_lost=1\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("stage difficulty=1 number=3 clears=0 best_frames=-1 most_stars=0 fewest_hearts_lost=-1 "
                      "attack_clears=1 best_attack_frames=2000\n"),
            std::string::npos)
      << text;
  std::vector<std::string> problems;
  const Records back = parse_records(text, &problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(back, r);
  EXPECT_EQ(format_records(back), text);
}

// A line this version does not take (a later version's kind of record, a
// stage it does not have, a number no run can make, a typo) is said with its
// number and kept as it is; the other stages' records are read all the same
// and the next clear keeps every line.
struct UntakenCase {
  const char* name;
  const char* line;
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const UntakenCase& c) { return out << c.name; }

class UntakenLines : public ::testing::TestWithParam<UntakenCase> {};

TEST_P(UntakenLines, AreSaidAndKeptAsTheyAreBesideTheOtherStages) {
  const UntakenCase& c = GetParam();
  const std::string good = "stage difficulty=0 number=2 clears=4 best_frames=900 most_stars=3 fewest_hearts_lost=0\n";
  const std::string text = std::string("# records\n") + good + c.line + "\n";
  std::vector<std::string> problems;
  Records r = parse_records(text, &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], std::string("line 3: ") + c.why);
  ASSERT_TRUE(r.find(0, 2)) << "the other stages are read";
  EXPECT_EQ(r.find(0, 2)->clears, 4);
  EXPECT_FALSE(r.find(0, 1)) << "the line's own stage is left out";
  add_clear(r, 0, 1, 1000, 1, 0);
  const std::string after = format_records(r);
  EXPECT_NE(after.find(good), std::string::npos) << after;
  EXPECT_NE(after.find(std::string("\n") + c.line + "\n"), std::string::npos) << after;
  EXPECT_NE(after.find("stage difficulty=0 number=1 clears=1 best_frames=1000"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UntakenLines,
    ::testing::Values(
        UntakenCase{"LaterKindOfRecord", "total play_frames=123456", "\"total\" is not a record"},
        UntakenCase{"NotANumber", "stage difficulty=0 number=1 best_frames=fast",
                    "best_frames is not a number it can be"},
        UntakenCase{"NoSuchStage", "stage difficulty=0 number=21", "no such stage"},
        UntakenCase{"NoSuchDifficulty", "stage difficulty=3 number=1", "no such stage"},
        UntakenCase{"NoDifficulty", "stage number=3", "a stage line names its difficulty and number"},
        UntakenCase{"CutShort", "stage difficulty=0 number=1 clears", "\"clears\" is not name=value"},
        UntakenCase{"AttackTimeNotANumber", "stage difficulty=0 number=1 best_attack_frames=1:02",
                    "best_attack_frames is not a number it can be"},
        UntakenCase{"NegativeAttackCount", "stage difficulty=0 number=1 attack_clears=-2",
                    "attack_clears is not a number it can be"},
        UntakenCase{"ClearsNoRunCanMake", "stage difficulty=0 number=1 clears=2147483647",
                    "clears is not a number it can be"},
        UntakenCase{"TimeNoRunCanMake", "stage difficulty=0 number=1 best_frames=1000000001",
                    "best_frames is not a number it can be"},
        UntakenCase{"TwiceTheSameStage", "stage difficulty=0 number=2", "the stage is named twice"}),
    [](const ::testing::TestParamInfo<UntakenCase>& info) { return std::string(info.param.name); });

// Counts and times stop at the most a record holds: one more clear of a
// full count, or a time beyond it, cannot overflow, and what is written
// reads back.
TEST(Records, CountsAtTheirMostTakeNoMoreAndReadBack) {
  Records r;
  StageRecord& s = r.at(0, 1);
  s.clears = kMostInARecord;
  s.attack_clears = kMostInARecord;
  add_clear(r, 0, 1, 2'147'483'647, 2'147'483'647, 2'147'483'647);
  add_attack_clear(r, 0, 1, 2'147'483'647, true);
  const StageRecord* after = r.find(0, 1);
  EXPECT_EQ(after->clears, kMostInARecord);
  EXPECT_EQ(after->attack_clears, kMostInARecord);
  EXPECT_EQ(after->best_frames, kMostInARecord);
  EXPECT_EQ(after->best_attack_frames, kMostInARecord);
  std::vector<std::string> problems;
  EXPECT_EQ(parse_records(format_records(r), &problems), r);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Records, TimesReadAsMinutesSecondsAndHundredths) {
  EXPECT_EQ(clock_text(0), "0:00.00");
  EXPECT_EQ(clock_text(59), "0:00.98");
  EXPECT_EQ(clock_text(2520), "0:42.00");
  EXPECT_EQ(clock_text(60 * 61 + 30), "1:01.50");
}

// Any int reads as a time: the largest, the smallest and one below zero.
TEST(Records, EveryNumberOfFramesReadsAsATime) {
  EXPECT_EQ(clock_text(2'147'483'647), "596523:14.11");
  EXPECT_EQ(clock_text(-2'147'483'647 - 1), "-596523:14.13");
  EXPECT_EQ(clock_text(-60), "-0:01.00");
}

}  // namespace
}  // namespace petrica
