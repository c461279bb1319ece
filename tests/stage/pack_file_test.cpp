/*
 * Checks how a pack's ini text is read by parse_pack_ini and written by format_pack_ini. One good
 * text feeds two tests: the first compares the parsed fields, the second writes the parsed pack
 * out and parses it again. A parameterised suite then gives the parser one faulty text per case
 * and compares the complete error line, so a change of wording or of line number fails a test.
 * Line numbers count from 1, so adding a line to a text moves the numbers expected after it.
 */
#include "stage/pack_file.h"

#include <gtest/gtest.h>

namespace petrica {
namespace {

// The text opens with a byte order mark, puts stage 2 before stage 1 and ends one line in \r\n,
// and the tests below depend on the parser coping with all three. The keys homepage and music_note
// have no field of their own, so they must end up in `other`.
constexpr const char* kGoodIni =
    "\xEF\xBB\xBF# a pack\n"
    "[pack]\n"
    "title = 草原めぐり\n"
    "author = Aki\n"
    "version = 2\n"
    "language = en\n"
    "homepage = https://example.org/x\n"
    "\n"
    "[stage 2]\n"
    "map = maps/b.fmf\n"
    "boss = 9\n"
    "[stage 1]\n"
    "map = a.txt\r\n"
    "label = P-1\n"
    "title = はじめの丘\n"
    "title_en = The first hill\n"
    "world = 3\n"
    "background = 9\n"
    "effect = 2\n"
    "music_note = kept\n";

TEST(PackIni, ReadsEveryFieldAndKeepsUnknownKeys) {
  std::string error;
  const auto pack = parse_pack_ini(kGoodIni, "p/pack.ini", &error);
  ASSERT_TRUE(pack) << error;
  EXPECT_EQ(pack->title, "草原めぐり");
  EXPECT_EQ(pack->author, "Aki");
  EXPECT_EQ(pack->version, "2");
  EXPECT_EQ(pack->language, "en");
  EXPECT_EQ(pack->other, (KeptFields{{"homepage", "https://example.org/x"}}));
  ASSERT_EQ(pack->stages.size(), 2u);
  // Stages come out in order of their numbers, not of their place in the text: [stage 1] is
  // written last but is element 0.
  const PackStageFields& s = pack->stages[0];
  EXPECT_EQ(s.number, 1);
  EXPECT_EQ(s.map, "a.txt");
  // Counted from the byte order mark's line as 1, with the blank line as 8 and [stage 1] as 12.
  EXPECT_EQ(s.map_line, 13);
  EXPECT_EQ(s.label, "P-1");
  EXPECT_EQ(s.title, "はじめの丘");
  EXPECT_EQ(s.title_en, "The first hill");
  EXPECT_EQ(s.world, 3);
  EXPECT_EQ(s.background, 9);
  EXPECT_EQ(s.effect, StageEffect::low_gravity);
  EXPECT_EQ(s.other, (KeptFields{{"music_note", "kept"}}));
  EXPECT_EQ(pack->stages[1].label, "2");  // the number when no label is given
  EXPECT_EQ(pack->stages[1].boss, 9);
  // [stage 2] gives no background, so this is the default.
  EXPECT_EQ(pack->stages[1].background, 1);
}

TEST(PackIni, WritesWhatItReadsBack) {
  const auto pack = parse_pack_ini(kGoodIni, "pack.ini", nullptr);
  ASSERT_TRUE(pack);
  std::string error;
  auto again = parse_pack_ini(format_pack_ini(*pack), "pack.ini", &error);
  ASSERT_TRUE(again) << error;
  // The lines differ; the fields do not.
  for (auto& s : again->stages) s.line = s.map_line = 0;
  // The parsed pack is const, so its line numbers are cleared in a copy.
  PackIni expected = *pack;
  for (auto& s : expected.stages) s.line = s.map_line = 0;
  EXPECT_EQ(*again, expected);
}

// The name becomes part of the test's name, so it must be unique among the cases and hold only
// letters, digits and underscores.
struct BadIni {
  const char* name;
  const char* text;
  const char* message;  // the whole line, "pack.ini:LINE: ..."
};

class PackIniFaults : public testing::TestWithParam<BadIni> {};

TEST_P(PackIniFaults, NamesFileAndLine) {
  std::string error;
  EXPECT_FALSE(parse_pack_ini(GetParam().text, "pack.ini", &error));
  EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackIniFaults,
    testing::Values(
        BadIni{"key_before_section", "title = x\n", "pack.ini:1: title comes before any section"},
        BadIni{"unknown_section", "[pack]\ntitle = t\n[level 1]\n",
               "pack.ini:3: unknown section [level 1] (there are [pack] and [stage N])"},
        BadIni{"bad_stage_number", "[pack]\ntitle = t\n[stage 0]\n", "pack.ini:3: a stage's number is 1..20, not \"0\""},
        BadIni{"twice_a_stage", "[pack]\ntitle=t\n[stage 1]\nmap=a\n[stage 1]\n", "pack.ini:5: a second [stage 1]"},
        BadIni{"twice_a_key", "[pack]\ntitle = t\ntitle = u\n", "pack.ini:3: title is given twice in this section"},
        BadIni{"no_equals", "[pack]\ntitle\n", "pack.ini:2: a line is `key = value`"},
        BadIni{"bad_key", "[pack]\nTi tle = x\n", "pack.ini:2: \"Ti tle\" is not a key (a-z, 0-9, _ - .)"},
        BadIni{"world_out_of_range", "[pack]\ntitle=t\n[stage 1]\nmap=a\nworld = 4\n",
               "pack.ini:5: world must be a whole number 0..3, not \"4\""},
        BadIni{"effect_not_a_number", "[pack]\ntitle=t\n[stage 1]\nmap=a\neffect = wind\n",
               "pack.ini:5: effect must be a whole number 0..2, not \"wind\""},
        BadIni{"boss_not_a_boss", "[pack]\ntitle=t\n[stage 1]\nmap=a\nboss = 3\n",
               "pack.ini:5: boss must be 0 or a boss code 9..12, not 3"},
        BadIni{"bad_language", "[pack]\nlanguage = fr\n", "pack.ini:2: language must be ja or en, not \"fr\""},
        BadIni{"map_leaves_folder", "[pack]\ntitle=t\n[stage 1]\nmap = ../x.txt\n",
               "pack.ini:4: map ../x.txt: leaves the pack's folder"},
        BadIni{"map_absolute", "[pack]\ntitle=t\n[stage 1]\nmap = /etc/passwd\n",
               "pack.ini:4: map /etc/passwd: leaves the pack's folder (an absolute path)"},
        BadIni{"map_inner_dots", "[pack]\ntitle=t\n[stage 1]\nmap = a/../../x\n",
               "pack.ini:4: map a/../../x: leaves the pack's folder"},
        BadIni{"no_map", "[pack]\ntitle=t\n[stage 1]\nlabel=x\n", "pack.ini:3: [stage 1] has no map"},
        BadIni{"gap_in_numbers", "[pack]\ntitle=t\n[stage 1]\nmap=a\n[stage 3]\nmap=b\n",
               "pack.ini:5: stages are numbered 1, 2, 3 ... without a gap; [stage 2] is missing"},
        BadIni{"no_pack_section", "[stage 1]\nmap=a\n", "pack.ini:1: no [pack] section"},
        BadIni{"no_title", "\n[pack]\nauthor=x\n[stage 1]\nmap=a\n", "pack.ini:2: the [pack] section has no title"},
        BadIni{"no_stage", "[pack]\ntitle=t\n", "pack.ini:2: no [stage N] section"},
        BadIni{"control_character", "[pack]\ntitle=a\x1b[31m\n", "pack.ini:2: title is not UTF-8 text"},
        BadIni{"broken_utf8", "[pack]\ntitle=\xE3\x81\n", "pack.ini:2: title is not UTF-8 text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
