#include "save/records_file.h"

#include <gtest/gtest.h>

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
  std::string why;
  const auto back = parse_records(text, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(format_records(*back), text);
}

TEST(Records, FieldsOfLaterVersionsAreKept) {
  const std::string text =
      "# mine\n"
      "stage difficulty=2 number=20 clears=1 best_frames=60 most_stars=0 fewest_hearts_lost=2 ghost=g2-20.txt\n";
  auto r = parse_records(text);
  ASSERT_TRUE(r);
  add_clear(*r, 2, 20, 50, 1, 2);
  EXPECT_NE(format_records(*r).find("best_frames=50 most_stars=1 fewest_hearts_lost=2 ghost=g2-20.txt\n"),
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
  std::string why;
  const auto back = parse_records(text, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, r);
  EXPECT_EQ(format_records(*back), text);
}

struct DamagedCase {
  const char* name;
  const char* text;
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.name; }

class DamagedRecords : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRecords, AreRefusedWithTheLineAndTheReason) {
  std::string why;
  EXPECT_FALSE(parse_records(GetParam().text, &why));
  EXPECT_EQ(why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecords,
    ::testing::Values(
        DamagedCase{"NotARecord", "# ok\nhello\n", "line 2: \"hello\" is not a record"},
        DamagedCase{"NotANumber", "stage difficulty=0 number=1 best_frames=fast\n",
                    "line 1: best_frames is not a number it can be"},
        DamagedCase{"NoSuchStage", "stage difficulty=0 number=21\n", "line 1: no such stage"},
        DamagedCase{"NoDifficulty", "stage number=3\n", "line 1: a stage line names its difficulty and number"},
        DamagedCase{"CutShort", "stage difficulty=0 number=1 clears\n", "line 1: \"clears\" is not name=value"},
        DamagedCase{"AttackTimeNotANumber", "stage difficulty=0 number=1 best_attack_frames=1:02\n",
                    "line 1: best_attack_frames is not a number it can be"},
        DamagedCase{"NegativeAttackCount", "stage difficulty=0 number=1 attack_clears=-2\n",
                    "line 1: attack_clears is not a number it can be"},
        DamagedCase{"TwiceTheSameStage", "stage difficulty=0 number=1\nstage difficulty=0 number=1\n",
                    "line 2: the stage is named twice"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(Records, TimesReadAsMinutesSecondsAndHundredths) {
  EXPECT_EQ(clock_text(0), "0:00.00");
  EXPECT_EQ(clock_text(59), "0:00.98");
  EXPECT_EQ(clock_text(2520), "0:42.00");
  EXPECT_EQ(clock_text(60 * 61 + 30), "1:01.50");
}

}  // namespace
}  // namespace petrica
