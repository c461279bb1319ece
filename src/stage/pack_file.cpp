/*
 * Reads the text of a pack.ini into a PackIni and formats one back into text. The parser goes line
 * by line and hands each key to the reader of the section it stands in, while one Reader carries
 * the file name and current line so that a fault found deep down still names its place. The first
 * fault ends the parse. Rules that need the whole file, such as a missing map or a gap in the
 * numbering, are checked after the last line.
 */
#include "stage/pack_file.h"

#include <algorithm>
#include <charconv>

namespace petrica {
namespace {

constexpr std::size_t kMaxTextBytes = 200;

// A carriage return is stripped at the end only, which lets files with CRLF line ends read like
// those with LF.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The number must use up the whole text, so "3x", "+3" and an empty value are refused. A number
// too large for int comes back as an error code, not as a wrapped value.
std::optional<int> whole_number(std::string_view s, int lo, int hi) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace

bool plain_text(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return false;
    // The top bits of the lead byte tell how many bytes follow: 0xE3 >> 4 is 14, so two do. A
    // continuation byte in lead position, such as 0x81, fits no pattern and gives -1.
    int follow = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // 0xC0 and 0xC1 could only begin overlong forms, and a lead above 0xF4 would go past U+10FFFF.
    if (follow < 0 || (c >= 0x80 && c < 0xC2) || c > 0xF4) return false;
    for (int k = 1; k <= follow; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += static_cast<std::size_t>(follow) + 1;
  }
  return true;
}

namespace {

// Borrows the file name and the error pointer, so it must not outlive the parse call. The line is
// advanced by the parse loop and moved back by the final checks, which report faults at earlier
// lines.
struct Reader {
  const std::string& file;
  std::string* error;
  int line = 0;

  bool fail(const std::string& message) {
    if (error) *error = file + ":" + std::to_string(line) + ": " + message;
    return false;
  }
};

bool read_text(Reader& r, std::string_view key, std::string_view value, std::string& out) {
  // The limit counts bytes, not characters: Japanese text at three bytes a character gets 66 of
  // them.
  if (value.size() > kMaxTextBytes) return r.fail(std::string(key) + " is longer than 200 bytes");
  if (!plain_text(value)) return r.fail(std::string(key) + " is not UTF-8 text");
  out = value;
  return true;
}

bool read_number(Reader& r, std::string_view key, std::string_view value, int lo, int hi, int& out) {
  const auto n = whole_number(value, lo, hi);
  if (!n) {
    return r.fail(std::string(key) + " must be a whole number " + std::to_string(lo) + ".." + std::to_string(hi) +
                  ", not \"" + std::string(value) + "\"");
  }
  out = *n;
  return true;
}

bool read_stage_key(Reader& r, PackStageFields& s, std::string_view key, std::string_view value) {
  if (key == "map") {
    std::string why;
    if (value.empty()) return r.fail("map needs a file");
    if (!pack_path_inside(value, &why)) return r.fail("map " + std::string(value) + ": " + why);
    s.map = value;
    // Kept so that read_pack can point at this line when the map file itself turns out to be
    // unusable.
    s.map_line = r.line;
    return true;
  }
  if (key == "label") return read_text(r, key, value, s.label);
  if (key == "title") return read_text(r, key, value, s.title);
  if (key == "title_en") return read_text(r, key, value, s.title_en);
  if (key == "world") return read_number(r, key, value, 0, 3, s.world);
  if (key == "background") return read_number(r, key, value, 0, 9, s.background);
  if (key == "effect") {
    int effect = 0;
    if (!read_number(r, key, value, 0, 2, effect)) return false;
    // The range is checked before the cast, so no number outside 0..2 reaches the enum.
    s.effect = static_cast<StageEffect>(effect);
    return true;
  }
  if (key == "boss") {
    if (!read_number(r, key, value, 0, 12, s.boss)) return false;
    // The range above still lets 1..8 through, and none of those is a boss code: 5 passes there
    // and is refused here.
    if (s.boss != 0 && s.boss < 9) return r.fail("boss must be 0 or a boss code 9..12, not " + std::string(value));
    return true;
  }
  // An unknown key is no fault, but its value must pass the same text check as the known ones.
  std::string kept;
  if (!read_text(r, key, value, kept)) return false;
  s.other.emplace_back(key, kept);
  return true;
}

bool read_pack_key(Reader& r, PackIni& p, std::string_view key, std::string_view value) {
  if (key == "title") return read_text(r, key, value, p.title);
  if (key == "author") return read_text(r, key, value, p.author);
  if (key == "version") return read_text(r, key, value, p.version);
  if (key == "language") {
    if (value != "ja" && value != "en") return r.fail("language must be ja or en, not \"" + std::string(value) + "\"");
    p.language = value;
    return true;
  }
  std::string kept;
  if (!read_text(r, key, value, kept)) return false;
  p.other.emplace_back(key, kept);
  return true;
}

// Capital letters are not accepted, so "Title" is reported as a bad key and not kept as an unknown
// one.
bool is_key(std::string_view key) {
  if (key.empty() || key.size() > 40) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

}  // namespace

// Judges the written path alone and never looks at the disk. Links are the business of
// inside_folder.
bool pack_path_inside(std::string_view path, std::string* why) {
  auto no = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (path.empty()) return no("is empty");
  if (path.size() > 200) return no("is longer than 200 bytes");
  if (path.front() == '/') return no("leaves the pack's folder (an absolute path)");
  if (path.find('\\') != std::string_view::npos) return no("has a backslash (write / between folders)");
  if (!plain_text(path)) return no("is not UTF-8 text");
  std::size_t start = 0;
  // Each part between slashes is compared whole, so a name like "..a" is allowed while ".." is
  // not. Both "a//b" and a trailing slash produce an empty part and are refused.
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part.empty()) return no("has an empty part");
    if (part == "..") return no("leaves the pack's folder");
    if (part == ".") return no("has a part \".\"");
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<PackIni> parse_pack_ini(std::string_view text, const std::string& file, std::string* error) {
  Reader r{file, error};
  PackIni pack;
  if (text.size() > kMaxPackIniBytes) {
    r.fail("is larger than 64 KiB");
    return std::nullopt;
  }
  // A UTF-8 byte order mark would otherwise hide the "[" of a section on the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  enum class Section { none, pack, stage } section = Section::none;
  bool pack_seen = false;
  int pack_line = 1;
  std::vector<std::string> keys_here;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    const std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    r.line += 1;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      // The comma drops the false that fail returns and makes the result nullopt. A lone "[" is
      // refused here too, so cutting off both brackets below has at least two characters to work
      // on.
      if (line.back() != ']') return r.fail("a section line ends with ]"), std::nullopt;
      const std::string_view name = trimmed(line.substr(1, line.size() - 2));
      // Repeated keys are looked for within one section, so title may stand in [pack] and again in
      // each stage.
      keys_here.clear();
      if (name == "pack") {
        if (pack_seen) return r.fail("a second [pack] section"), std::nullopt;
        pack_seen = true;
        pack_line = r.line;
        section = Section::pack;
        continue;
      }
      if (name.substr(0, 6) != "stage " && name.substr(0, 6) != "stage\t") {
        return r.fail("unknown section [" + std::string(name) + "] (there are [pack] and [stage N])"), std::nullopt;
      }
      const auto n = whole_number(trimmed(name.substr(6)), 1, kMaxPackStages);
      if (!n) return r.fail("a stage's number is 1..20, not \"" + std::string(trimmed(name.substr(6))) + "\""), std::nullopt;
      for (const PackStageFields& s : pack.stages) {
        if (s.number == *n) return r.fail("a second [stage " + std::to_string(*n) + "]"), std::nullopt;
      }
      PackStageFields s;
      s.number = *n;
      s.line = r.line;
      // The stage's number serves as its label until a label key replaces it.
      s.label = std::to_string(*n);
      pack.stages.push_back(s);
      section = Section::stage;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return r.fail("a line is `key = value`"), std::nullopt;
    const std::string_view key = trimmed(line.substr(0, eq));
    // Only the first "=" divides the line, so "title = a = b" gives the value "a = b".
    const std::string_view value = trimmed(line.substr(eq + 1));
    if (!is_key(key)) return r.fail("\"" + std::string(key) + "\" is not a key (a-z, 0-9, _ - .)"), std::nullopt;
    if (section == Section::none) return r.fail(std::string(key) + " comes before any section"), std::nullopt;
    if (std::find(keys_here.begin(), keys_here.end(), key) != keys_here.end()) {
      return r.fail(std::string(key) + " is given twice in this section"), std::nullopt;
    }
    keys_here.emplace_back(key);
    // The section becomes stage only after a stage was pushed, so back() has an element here.
    const bool ok = section == Section::pack ? read_pack_key(r, pack, key, value)
                                             : read_stage_key(r, pack.stages.back(), key, value);
    if (!ok) return std::nullopt;
  }
  const int last_line = std::max(r.line, 1);
  r.line = pack_line;
  if (!pack_seen) return r.fail("no [pack] section"), std::nullopt;
  if (pack.title.empty()) return r.fail("the [pack] section has no title"), std::nullopt;
  r.line = last_line;
  if (pack.stages.empty()) return r.fail("no [stage N] section"), std::nullopt;
  for (const PackStageFields& s : pack.stages) {
    if (s.map.empty()) {
      r.line = s.line;
      return r.fail("[stage " + std::to_string(s.number) + "] has no map"), std::nullopt;
    }
  }
  // Sections may come in any order in the file. With repeats already refused, a sorted list
  // without gaps has number i + 1 at index i: for 1, 2, 4 the test fails at index 2 and reports
  // stage 3 as missing, at the line of stage 4.
  std::sort(pack.stages.begin(), pack.stages.end(),
            [](const PackStageFields& a, const PackStageFields& b) { return a.number < b.number; });
  for (std::size_t i = 0; i < pack.stages.size(); ++i) {
    if (pack.stages[i].number != static_cast<int>(i) + 1) {
      r.line = pack.stages[i].line;
      return r.fail("stages are numbered 1, 2, 3 ... without a gap; [stage " + std::to_string(i + 1) + "] is missing"),
             std::nullopt;
    }
  }
  return pack;
}

// Empty optional texts and a boss of 0 are left out, since the parser starts from the same values.
// The fields are written as they stand, without the parser's checks.
std::string format_pack_ini(const PackIni& pack) {
  std::string out = "[pack]\n";
  auto line = [&](std::string_view key, std::string_view value) {
    out += key;
    out += " = ";
    out += value;
    out += '\n';
  };
  line("title", pack.title);
  if (!pack.author.empty()) line("author", pack.author);
  if (!pack.version.empty()) line("version", pack.version);
  if (!pack.language.empty()) line("language", pack.language);
  for (const auto& [k, v] : pack.other) line(k, v);
  for (const PackStageFields& s : pack.stages) {
    out += "\n[stage " + std::to_string(s.number) + "]\n";
    line("map", s.map);
    line("label", s.label);
    if (!s.title.empty()) line("title", s.title);
    if (!s.title_en.empty()) line("title_en", s.title_en);
    line("world", std::to_string(s.world));
    line("background", std::to_string(s.background));
    line("effect", std::to_string(static_cast<int>(s.effect)));
    if (s.boss != 0) line("boss", std::to_string(s.boss));
    for (const auto& [k, v] : s.other) line(k, v);
  }
  return out;
}

}  // namespace petrica
