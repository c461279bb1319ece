// Long messages are broken into lines that fit the screen.
#include <gtest/gtest.h>

#include "render/text.h"
#include "support/fake_platform.h"

namespace petrica {
namespace {

struct WrapCase {
  const char* name;
  const char* text;
  int max_width;  // px; the fake platform's letters are char_width px per byte
  std::vector<std::string> lines;
};

std::ostream& operator<<(std::ostream& out, const WrapCase& k) { return out << k.name; }

class WrapText : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, BreaksOnlyWhatIsTooWide) {
  test::FakePlatform p;
  p.char_width = 10;
  EXPECT_EQ(wrap_text(p, GetParam().text, 0, GetParam().max_width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WrapText,
    testing::Values(
        WrapCase{"ShortLinesStayAsTheyAre", "abc\nde", 50, {"abc", "de"}},
        WrapCase{"ALongWordIsBrokenBetweenCharacters", "/tmp/a/b/c", 40, {"/tmp", "/a/b", "/c"}},
        WrapCase{"WordsBreakAtTheLastSpaceThatFits", "is of version 0104", 80, {"is of", "version", "0104"}},
        WrapCase{"AFirstWordTooLongIsBrokenItself", "abcdefgh ij", 50, {"abcde", "fgh", "ij"}},
        WrapCase{"EmptyLinesAreKept", "a\n\nb", 50, {"a", "", "b"}},
        // Three bytes a character: never cut inside one.
        WrapCase{"AJapaneseLineBreaksBetweenCharacters", "あいう", 60, {"あい", "う"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
