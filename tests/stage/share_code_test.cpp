/*
 * Checks that a stage turned into text by share_code comes back unchanged from read_share_code,
 * and that damaged or unusable codes are refused with a fixed message. stage_of supplies the same
 * fields around whichever map bytes a test needs. The refusals come in two kinds: codes spoiled
 * after encoding, which fail on their prefix, characters or check sum, and codes correctly encoded
 * from bad content, which get past those checks and fail on the map or the texts.
 */
#include "stage/share_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "stage/fmf_file.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// Takes the map bytes as they are, without reading them, so a test can pass in a map that is not
// valid.
SharedStage stage_of(std::vector<std::uint8_t> fmf) {
  SharedStage s;
  s.fields.number = 1;
  s.fields.label = "S-1";
  s.fields.title = "はじまり";
  s.fields.title_en = "The start";
  s.fields.world = 2;
  s.fields.background = 9;
  s.fields.effect = StageEffect::strong_wind;
  s.fmf = std::move(fmf);
  return s;
}

TEST(ShareCode, EveryBuiltInMapComesBackByteForByte) {
  const fs::path maps = fs::path(PETRICA_GAME_DIR) / "Data" / "map";
  std::vector<std::size_t> lengths;
  for (const auto& entry : fs::directory_iterator(maps)) {
    SCOPED_TRACE(entry.path().filename().string());
    const SharedStage s = stage_of(test::read_bytes(entry.path()));
    const std::string code = share_code(s);
    // Searching starts at 9, just past the nine characters of "PETRICA1-"; the rest must use only
    // letters, digits, - and _.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 9),
              std::string::npos);
    std::string why;
    const auto back = read_share_code(code, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->fmf, s.fmf);
    EXPECT_EQ(back->fields, s.fields);
    lengths.push_back(code.size());
  }
  // Without this, an empty map folder would let the test pass with nothing compared.
  EXPECT_FALSE(lengths.empty());
}

struct BadCode {
  const char* name;
  std::string code;
  const char* message;
};

std::ostream& operator<<(std::ostream& out, const BadCode& c) { return out << c.name; }

class ShareCodeFaults : public testing::TestWithParam<BadCode> {};

TEST_P(ShareCodeFaults, AreRefusedInOneLine) {
  std::string why;
  EXPECT_FALSE(read_share_code(GetParam().code, &why));
  EXPECT_EQ(why, GetParam().message);
}

std::string good_code() { return share_code(stage_of(write_fmf(FmfMap::blank(20, 15)))); }

// Guarantees a real change: if the character is already c, it becomes B instead, so a changed code
// never equals the good one by chance.
std::string with_char(std::string code, std::size_t at, char c) {
  code[at] = code[at] == c ? 'B' : c;
  return code;
}

// Characters are checked before the sum: a + inside the body also changes the data, yet the
// message is about the character. A bare prefix with no body gets that same message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareCodeFaults,
    testing::Values(
        BadCode{"foreign", "https://example.org/level", "not a share code of this game (it starts with PETRICA1-)"},
        BadCode{"changed_character", with_char(good_code(), 20, 'A'),
                "the share code is damaged (its check sum does not match)"},
        BadCode{"cut_short", good_code().substr(0, good_code().size() - 6),
                "the share code is damaged (its check sum does not match)"},
        BadCode{"foreign_character", with_char(good_code(), 15, '+'),
                "the share code is damaged (a character that does not belong)"},
        BadCode{"empty_body", "PETRICA1-", "the share code is damaged (a character that does not belong)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShareCode, MapTheGameCouldNotHoldIsRefused) {
  // A map over the grid's 1024 cells a side, written by hand.
  FmfMap wide = FmfMap::blank(1024, 2);
  std::vector<std::uint8_t> fmf = write_fmf(wide);
  // The width is stored low byte first from offset 8, so 01 04 reads as 0x0401 = 1025. The bytes
  // are changed before encoding, which keeps the check sum right and leaves the refusal to the map
  // reader.
  fmf[8] = 0x01;  // width 1025
  fmf[9] = 0x04;
  std::string why;
  EXPECT_FALSE(read_share_code(share_code(stage_of(fmf)), &why));
  // rfind with position 0 tests only for the prefix, since the map reader's own reason follows it.
  EXPECT_EQ(why.rfind("the share code's map does not read: ", 0), 0u) << why;
}

TEST(ShareCode, TextsWithControlCharactersAreRefused) {
  SharedStage s = stage_of(write_fmf(FmfMap::blank(20, 15)));
  // Written out as `key = value` lines, this title would split in two, and its second half would
  // read as a map key. share_code still encodes it; the refusal comes on reading.
  s.fields.title = "x\nmap = ../../save.dat";
  std::string why;
  EXPECT_FALSE(read_share_code(share_code(s), &why));
  EXPECT_EQ(why, "the share code's texts are not plain UTF-8 text");
}

}  // namespace
}  // namespace petrica
