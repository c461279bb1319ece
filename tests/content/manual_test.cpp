// The manual "ペトリカ説明書.html" and its English page "PetricaManual.html"
// are opened by the title menu's "あそびかた" with whatever browser the system
// has, possibly offline: each must be one valid UTF-8 page that needs nothing
// from outside but the other page, and whose links work.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The manual's pages, one per language of the game, each linking to the other.
const std::vector<std::string>& manual_pages() {
    // Position matters as well as content: index 0 is the Japanese page and index 1 the English
    // one, and the language and cross-link tests pick pages by index. The static inside a function
    // is built on first use, so it is ready when the test suite below is instantiated during
    // static initialisation.
    static const std::vector<std::string> pages = {"ペトリカ説明書.html", "PetricaManual.html"};
    return pages;
}

// The bytes are copied into a u8string so that the path is built from UTF-8 whatever the system's
// narrow encoding is; a plain std::string would be read in that native encoding and could miss the
// Japanese file name.
std::filesystem::path page_path(const std::string& page) {
    return std::filesystem::path(PETRICA_GAME_DIR) / std::filesystem::path(std::u8string(page.begin(), page.end()));
}

// A file that cannot be opened gives an empty string and no error, so callers have to check for
// existence or content themselves. Binary mode keeps the bytes exactly as stored.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Strict UTF-8: no stray continuation bytes, no overlong forms, no UTF-16
// surrogates, nothing above U+10FFFF.
bool is_valid_utf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = 0;
        // The smallest code point that needs this many bytes. Anything below it is an overlong
        // form: C0 AF decodes to 0x2F, which is under 0x80.
        char32_t min = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07, min = 0x10000;
        } else {
            // Reached by 0x80 to 0xBF, which may only continue a character, and by 0xF8 and above,
            // which start none.
            return false;
        }
        // Keeps the loop below inside the string. For the two bytes E3 83, i is 0 and extra is 2,
        // and 0 + 2 >= 2 rejects the text before a third byte is read.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six low bits. E3 83 9A goes 0x3, 0xC3, 0x30DA, which is
            // ペ.
            code = (code << 6) | (next & 0x3F);
        }
        // The range can be judged only on the finished code: ED A0 80 gives 0xD800 and F4 90 80 80
        // gives 0x110000, though each of their bytes has a valid shape.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::regex icase(const std::string& pattern) {
    return std::regex(pattern, std::regex::icase | std::regex::ECMAScript);
}

// Everything in the page that would make a browser fetch or run something
// from elsewhere, one description per finding.
std::vector<std::string> external_references(const std::string& html) {
    std::vector<std::string> found;
    // The order of the rules is the order of the findings, and the expected strings in
    // ExternalReferencesAreFound depend on it. In the href rule the first lookahead lets "#..."
    // through, and the second lets through a double-quoted page name followed directly by # or the
    // closing quote, so "PetricaManual.html.evil/x" is still reported.
    const std::pair<const char*, const char*> rules[] = {
        {R"(\bsrc\s*=)", "a src= attribute"},
        {R"(\bhref\s*=\s*(?!["']?\s*#)(?!"(ペトリカ説明書|PetricaManual)\.html[#"]))",
         "an href= that is neither an in-page anchor nor the manual's other page"},
        {R"(<script\b)", "a script"},
        {R"(<link\b)", "a link element"},
        {R"(@import\b)", "a CSS @import"},
        {R"(url\s*\()", "a CSS url()"},
        {R"(<(iframe|object|embed|img)\b)", "an embedded resource"},
    };
    for (const auto& [pattern, what] : rules) {
        // A rule adds one finding however often it matches. The raw text is searched, so a match
        // in prose or in an HTML comment counts too.
        if (std::regex_search(html, icase(pattern))) found.emplace_back(what);
    }
    return found;
}

// href="#name": a link to an element of the same page.
constexpr const char* anchor_link_pattern = R"re(\bhref\s*=\s*"#([^"]*)")re";

// Collects group 1 of every match, sorted and without duplicates, so the pattern must have a
// group.
std::set<std::string> captures(const std::string& html, const char* pattern) {
    std::set<std::string> out;
    // The iterator keeps a pointer to the regex, so it needs a named object that outlives the
    // loop.
    const std::regex re = icase(pattern);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it) {
        out.insert((*it)[1].str());
    }
    return out;
}

// In-page anchors (href="#x") that name no element id.
std::vector<std::string> dangling_anchors(const std::string& html) {
    const auto targets = captures(html, anchor_link_pattern);
    const auto ids = captures(html, R"re(\bid\s*=\s*"([^"]*)")re");
    std::vector<std::string> missing;
    for (const auto& t : targets) {
        // Names are compared exactly, although the patterns ignore case, because ids are
        // case-sensitive. A bare href="#" gives an empty name, which is reported unless an empty
        // id exists.
        if (!ids.contains(t)) missing.push_back(t);
    }
    return missing;
}

// Container elements whose opening and closing tags do not pair up.
std::vector<std::string> unbalanced_containers(const std::string& html) {
    std::vector<std::string> bad;
    for (const std::string tag : {"html", "head", "body", "main", "nav", "section", "table", "tr", "ul", "ol",
                                  "div", "svg", "pre", "style"}) {
        // After the name comes either white space with attributes or the closing bracket, so
        // "<head" does not count "<header>" and "<tr" does not count "<track>".
        const std::regex open = icase("<" + tag + R"((\s[^>]*)?>)");
        const std::regex close = icase("</" + tag + R"(\s*>)");
        const auto opens = std::distance(std::sregex_iterator(html.begin(), html.end(), open), std::sregex_iterator());
        const auto closes =
            std::distance(std::sregex_iterator(html.begin(), html.end(), close), std::sregex_iterator());
        // Only the totals are compared; the order of nesting plays no part.
        if (opens != closes) bad.push_back(tag);
    }
    return bad;
}

// The brackets keep the items apart, and even an empty item shows as "[]", so "" means an empty
// list. Comparing with "" makes a failing test print what was found.
std::string joined(const std::vector<std::string>& items) {
    std::ostringstream out;
    for (const auto& s : items) out << '[' << s << ']';
    return out.str();
}

// href="ペトリカ説明書.html#x": a link to (a place in) the manual's other page.
constexpr const char* page_link_pattern = R"re(\bhref\s*=\s*"((?:ペトリカ説明書|PetricaManual)\.html)(?:#([^"]*))?")re";

class BuiltManual : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Fatal checks here keep the test body from running. Existence comes first because
        // read_all would turn a missing file into an empty string.
        ASSERT_TRUE(std::filesystem::exists(page_path(GetParam()))) << page_path(GetParam());
        html = read_all(page_path(GetParam()));
        // An empty or cut-off page would pass the checks that look for faults, since there would
        // be nothing in it to find.
        ASSERT_GT(html.size(), 1000u);
    }
    std::string html;
};

INSTANTIATE_TEST_SUITE_P(Pages, BuiltManual, ::testing::ValuesIn(manual_pages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only ASCII letters, digits and underscores, so
                             // the file names cannot serve. They must also be unique, so a third
                             // page would need a name of its own here.
                             return info.param == "PetricaManual.html" ? std::string("English") : std::string("Japanese");
                         });

TEST_P(BuiltManual, IsUtf8AndSaysSo) {
    EXPECT_TRUE(is_valid_utf8(html));
    // Valid bytes are not enough: a page opened from disk has no HTTP header to name its encoding,
    // so it must declare it.
    EXPECT_TRUE(std::regex_search(html, icase(R"(<meta\s+charset\s*=\s*"?utf-8"?)")));
    EXPECT_TRUE(std::regex_search(html, icase(R"(^<!doctype html>)")));
}

TEST_P(BuiltManual, IsTitledWithTheGamesName) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(html, m, icase(R"(<title>([^<]*)</title>)")));
    EXPECT_NE(m[1].str().find("ペトリカ"), std::string::npos) << m[1].str();
}

TEST_P(BuiltManual, NeedsNothingFromOutside) {
    EXPECT_EQ(joined(external_references(html)), "");
}

TEST_P(BuiltManual, EveryContentsLinkFindsItsSection) {
    // Without this, a page with no in-page links at all would pass the next check.
    EXPECT_FALSE(captures(html, anchor_link_pattern).empty());
    EXPECT_EQ(joined(dangling_anchors(html)), "");
}

TEST_P(BuiltManual, ContainersPairUp) {
    EXPECT_EQ(joined(unbalanced_containers(html)), "");
}

// Each page links to the other language's page, and every place it names there exists.
TEST_P(BuiltManual, LinksToTheOtherLanguagesPageAndItsPlaces) {
    const std::string other = GetParam() == manual_pages()[0] ? manual_pages()[1] : manual_pages()[0];
    const std::string other_html = read_all(page_path(other));
    const auto ids = captures(other_html, R"re(\bid\s*=\s*"([^"]*)")re");
    bool links_other = false;
    const std::regex re = icase(page_link_pattern);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it) {
        // Links within a page have to be written as "#x", without the file name.
        EXPECT_NE((*it)[1].str(), GetParam()) << "a link to its own page by name";
        links_other = links_other || (*it)[1].str() == other;
        // Group 2 is unmatched when the link has no #, and such a link needs no id on the other
        // page.
        if ((*it)[2].matched) {
          EXPECT_TRUE(ids.contains((*it)[2].str())) << (*it)[0].str();
        }
    }
    EXPECT_TRUE(links_other) << GetParam() << " has no link to " << other;
}

TEST(BuiltManualPages, TheEnglishPageIsInEnglishAndTheJapaneseInJapanese) {
    const std::string ja = read_all(page_path(manual_pages()[0]));
    const std::string en = read_all(page_path(manual_pages()[1]));
    EXPECT_TRUE(std::regex_search(ja, icase(R"(<html lang="ja">)")));
    EXPECT_TRUE(std::regex_search(en, icase(R"(<html lang="en">)")));
    // The same sections in both, in the same order.
    const std::regex section = icase(R"re(<section id="([^"]*)")re");
    // Vectors rather than captures(), whose set would lose the order and any repeats.
    std::vector<std::string> ja_sections, en_sections;
    for (auto it = std::sregex_iterator(ja.begin(), ja.end(), section); it != std::sregex_iterator(); ++it) ja_sections.push_back((*it)[1]);
    for (auto it = std::sregex_iterator(en.begin(), en.end(), section); it != std::sregex_iterator(); ++it) en_sections.push_back((*it)[1]);
    EXPECT_EQ(ja_sections, en_sections);
    // Two pages in which no section was recognised would also compare equal. The pattern expects
    // id as the first attribute, one space after the tag name.
    EXPECT_GT(ja_sections.size(), 10u);
}

// The checks above must notice the faults they look for.
TEST(ManualChecks, Utf8Validation) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"ペトリカ ver.1.03", true},
        {"\xE3\x83", false},             // cut short
        {"\x80", false},                 // stray continuation byte
        {"\xC0\xAF", false},             // overlong '/'
        {"\xED\xA0\x80", false},         // surrogate
        {"\xF4\x90\x80\x80", false},     // above U+10FFFF
        {"\xF0\x9F\x8E\xAE", true},      // U+1F3AE
        {"\x82\xCF\x82\xC6", false},     // Shift_JIS bytes
    };
    for (const auto& c : cases) {
        // PrintToString keeps a failure readable when the text is not valid UTF-8.
        EXPECT_EQ(is_valid_utf8(c.text), c.valid) << testing::PrintToString(c.text);
    }
}

TEST(ManualChecks, ExternalReferencesAreFound) {
    const struct {
        const char* html;
        const char* finding;
    } cases[] = {
        {R"(<a href="#items">)", ""},
        {R"(<a href="PetricaManual.html">)", ""},
        {R"(<a href="ペトリカ説明書.html#items">)", ""},
        {R"(<a href="PetricaManual.html.evil/x">)", "[an href= that is neither an in-page anchor nor the manual's other page]"},
        {R"(<a href="https://example.org/">)", "[an href= that is neither an in-page anchor nor the manual's other page]"},
        {R"(<a HREF='//example.org'>)", "[an href= that is neither an in-page anchor nor the manual's other page]"},
        {R"(<script src="x.js"></script>)", "[a src= attribute][a script]"},
        {R"(<script>alert(1)</script>)", "[a script]"},
        {R"(<link rel="stylesheet" href="a.css">)",
         "[an href= that is neither an in-page anchor nor the manual's other page][a link element]"},
        {R"(<style>@import "a.css";</style>)", "[a CSS @import]"},
        {R"(<style>body { background: url(bg.png); }</style>)", "[a CSS url()]"},
        {R"(<img alt="">)", "[an embedded resource]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joined(external_references(c.html)), c.finding) << c.html;
    }
}

TEST(ManualChecks, DanglingAnchorsAndUnpairedContainersAreFound) {
    // Targets are a and b, the ids hold only a, so b is left. The unclosed section does not matter
    // to this check.
    EXPECT_EQ(joined(dangling_anchors(R"(<a href="#a"></a><a href="#b"></a><section id="a">)")), "[b]");
    EXPECT_EQ(joined(unbalanced_containers("<section><div></section>")), "[div]");
    // Attributes on the opening tags must not keep them from being counted.
    EXPECT_EQ(joined(unbalanced_containers("<section id=\"x\"><div class=\"y\"></div></section>")), "");
}

}  // namespace
