/*
 * Compiles the text form of a stage map into an FmfMap, or into a list of errors with file and
 * line. Compiler reads the map file and, recursively, its includes, and gathers legend entries,
 * header bytes and undecoded rows. compile_level then measures those rows, turns them into cells,
 * runs StageChecker and applies the header. Characters are looked up after all reading is done, so
 * a legend may follow the grid that uses it. Errors are collected instead of ending the work at
 * the first one, and a map is handed out only if there are none.
 */
#include "level_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "rules/capacities.h"
#include "rules/map_codes.h"
#include "platform/small_files.h"

namespace petrica::levels {
namespace fs = std::filesystem;

std::string Diagnostic::text() const {
  if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
  return file + ": " + message;
}

// A '#' in front would be cut as a comment and a space would be trimmed away, so neither could
// ever start an entry. Bytes outside ASCII fail whether char is signed or not.
bool is_legend_key(char c) { return c > ' ' && c <= '~' && c != '#'; }

namespace {

// Keeps one mistake that repeats over a large map from flooding the list.
constexpr std::size_t kMaxErrors = 50;

// The order must match the values of FmfLayer: positions in this array index Compiler::layers and
// are cast to FmfLayer.
constexpr std::array<std::string_view, 3> kLayerNames = {"terrain", "objects", "markers"};

// Whitespace, the same set everywhere: trimming, comments and the word
// splitter must agree on it (a line of only a vertical tab is empty for all).
bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && is_blank(s[b])) ++b;
  while (e > b && is_blank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

// For grid rows: blanks on the left count as columns and must stay, while blanks on the right
// would make rows look uneven.
std::string trim_right(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && is_blank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

// Cuts a comment: '#' at the start of the line or after whitespace.
std::string strip_comment(std::string_view s) {
  // A '#' inside a word is kept, so a file name such as a#b.legend survives.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '#' && (i == 0 || is_blank(s[i - 1]))) return std::string(s.substr(0, i));
  return std::string(s);
}

std::vector<std::string> split_words(std::string_view s) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_blank(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !is_blank(s[i])) ++i;
    // Trailing blanks end the scan with i equal to start, and this test keeps them from adding an
    // empty word.
    if (i > start) words.emplace_back(s.substr(start, i - start));
  }
  return words;
}

std::optional<int> parse_decimal(std::string_view text) {
  // Nine digits reach 999999999 at most, which fits a 32-bit int. Leading zeros are accepted here,
  // so "007" is 7.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string describe_char(char c) {
  if (c > ' ' && c <= '~') return std::string("'") + c + "'";
  char buf[16];
  // Without the cast a negative char would be sign-extended and print as eight hex digits. A space
  // also lands here and shows as "byte 0x20".
  std::snprintf(buf, sizeof buf, "byte 0x%02X", static_cast<unsigned char>(c));
  return buf;
}

// One line of a block, trimmed on the right, with its 1-based line number for messages.
struct Row {
  std::string text;
  int line = 0;
};

struct Block {
  int line = 0;  // line of the opening directive
  std::vector<Row> rows;
};

// What the current line belongs to. Blocks don't nest: inside one, only "end" is special and the
// other directive words are read as entries or rows.
enum class Mode { top, legend, grid, layer };

// Holds everything read from one map or legend file and its includes. It stores blocks as text and
// doesn't judge their size or content; that is left to compile_level, which reads the public
// fields and adds its own errors to the same list.
class Compiler {
 public:
  Legend legend;
  std::vector<Diagnostic> errors;
  // Gets a file only after its content was read, so an empty list means that the first file could
  // not be opened or read.
  std::vector<fs::path> sources;

  // An empty optional means that the block was not seen, which differs from a block without rows.
  std::optional<Block> grid;
  std::array<std::optional<Block>, 3> layers;
  // The four values in the order written: chip width, chip height, layer count, bits per cell.
  std::optional<std::array<std::uint8_t, 4>> header;
  bool partial = false;
  std::string map_file;

  void error(const std::string& file, int line, std::string message) {
    // Errors past the limit are dropped, but the list never becomes empty again, so testing
    // errors.empty() stays reliable.
    if (errors.size() < kMaxErrors) errors.push_back({file, line, std::move(message)});
  }

  // Reads one file. `is_map` allows map, layer and header blocks.
  void read_file(const fs::path& path, bool is_map, const std::string& from_file, int from_line) {
    // A name the system cannot resolve (too long, a loop of links) is read
    // as written, and the read below says what is wrong with it.
    std::error_code ec;
    // The key is the resolved path, so two spellings of one file, or a link to it, count as the
    // same file.
    fs::path key = fs::weakly_canonical(path, ec);
    if (ec) key = fs::absolute(path, ec).lexically_normal();
    // This must come before the read_once_ test. A file still being read is in both containers,
    // and the other order would silently skip a cycle instead of reporting it.
    if (std::find(stack_.begin(), stack_.end(), key) != stack_.end()) {
      std::string chain;
      for (const auto& p : stack_) chain += p.filename().string() + " -> ";
      error(from_file, from_line, "include cycle: " + chain + path.filename().string());
      return;
    }
    // A legend reached by two routes is read once; a second reading would report each of its keys
    // as a duplicate. The key goes in before the read, so an unreadable file is also reported just
    // once.
    if (!read_once_.insert(key).second) return;

    std::string why;
    const auto content = read_small_file(path.string(), kMaxDataFileBytes, &why);
    if (!content) {
      // An empty from_file marks the file the caller asked for, which has no include line to
      // blame.
      if (from_file.empty())
        error(path.string(), 0, "cannot read the file: " + why);
      else
        error(from_file, from_line, "cannot read included file '" + path.string() + "': " + why);
      return;
    }
    sources.push_back(path);
    // The stack holds the files now being parsed, outermost first. parse calls read_file for each
    // include, so push and pop must enclose it.
    stack_.push_back(key);
    parse(std::string(content->begin(), content->end()), path, is_map);
    stack_.pop_back();
  }

 private:
  std::vector<fs::path> stack_;
  std::set<fs::path> read_once_;

  // Goes through the text line by line, with mode deciding how each line is read. After an error
  // it carries on, and a faulty block is still followed to its "end" so that its rows aren't
  // reported as unknown directives.
  void parse(const std::string& text, const fs::path& path, bool is_map) {
    const std::string file = path.string();
    Mode mode = Mode::top;
    // Where rows go: into grid, one of layers, or k_dummy_. Each path that enters grid or layer
    // mode sets it first, so it is not null when a row arrives.
    Block* block = nullptr;
    int block_line = 0;
    std::string block_name;

    // Editors that write UTF-8 with a byte-order mark put three invisible
    // bytes before the first word; they are not part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
      ++line;
      // Rows are taken before comments are cut, because cutting would change their length. An
      // empty line inside the block counts as a row too.
      if (mode == Mode::grid || mode == Mode::layer) {
        // This also removes the carriage return that getline leaves on lines ending in CR LF.
        const std::string row = trim_right(raw);
        // "end" closes the block even when indented, so a row cannot consist of just those three
        // characters.
        if (trim(row) == "end") {
          mode = Mode::top;
          continue;
        }
        block->rows.push_back({row, line});
        continue;
      }
      const std::string content = trim(strip_comment(raw));
      if (content.empty()) continue;
      if (mode == Mode::legend) {
        if (content == "end") {
          mode = Mode::top;
          continue;
        }
        parse_legend_entry(content, file, line);
        continue;
      }
      const auto words = split_words(content);
      // Protects words[0] below.
      if (words.empty()) continue;
      const std::string& word = words[0];
      if (word == "include") {
        if (words.size() != 2) {
          error(file, line, "'include' takes one file name");
          continue;
        }
        // The path is relative to the including file, not to the working directory. The include is
        // read on the spot, so its entries come before those on later lines, and a key defined
        // again further down is the one reported.
        read_file(path.parent_path() / words[1], false, file, line);
      } else if (word == "legend") {
        // Legend mode is entered even after this error, so that the entries below are still read
        // as entries.
        if (words.size() != 1) error(file, line, "'legend' takes nothing after it; entries follow on the next lines");
        mode = Mode::legend;
        block_line = line;
        block_name = "legend";
      } else if (word == "partial") {
        if (!is_map)
          error(file, line, "'partial' belongs in a map file, not in an included legend");
        else if (words.size() != 1)
          error(file, line, "'partial' takes nothing after it");
        else
          partial = true;
      } else if (word == "map" || word == "layer" || word == "header") {
        if (!is_map) {
          error(file, line, "'" + word + "' belongs in a map file, not in an included legend");
          // A header is a single line, so it can be skipped here. A map or layer block goes on
          // below so that its rows are swallowed.
          if (word == "header") continue;
        }
        if (word == "header") {
          parse_header(words, file, line);
          continue;
        }
        std::optional<Block>* target = nullptr;
        if (word == "map") {
          if (words.size() != 1) error(file, line, "'map' takes nothing after it; the rows follow on the next lines");
          target = &grid;
          block_name = "map";
        } else {
          const int k = words.size() == 2 ? layer_index(words[1]) : -1;
          if (k < 0) {
            error(file, line, "'layer' takes one of: terrain, objects, markers");
            // Starts from an empty block, which drops the rows of an earlier faulty one.
            k_dummy_ = Block{};
            block = &k_dummy_;
            mode = Mode::layer;
            block_line = line;
            block_name = "layer";
            continue;
          }
          target = &layers[static_cast<std::size_t>(k)];
          block_name = "layer " + words[1];
        }
        // The first block of a kind is kept. Rows of a second one, or of one in an included file,
        // go to the dummy.
        if (*target || !is_map) {
          if (*target) error(file, line, "second '" + block_name + "' block; the first is at line " +
                                             std::to_string((*target)->line));
          k_dummy_ = Block{};
          block = &k_dummy_;
        } else {
          target->emplace();
          (*target)->line = line;
          // The pointer leads into a member of this Compiler and stays valid because a filled
          // target is never emplaced again.
          block = &**target;
          map_file = file;
        }
        mode = word == "map" ? Mode::grid : Mode::layer;
        block_line = line;
      } else if (word == "end") {
        error(file, line, "'end' without a block to close");
      } else {
        error(file, line, "unknown line '" + word + "' (expected include, legend, map, layer, header or partial)");
      }
    }
    // Reports the line where the block was opened, since the end of the file would not show which
    // block lacks its "end".
    if (mode != Mode::top) error(file, block_line, "'" + block_name + "' block is not closed with 'end'");
  }

  static int layer_index(const std::string& name) {
    for (std::size_t k = 0; k < kLayerNames.size(); ++k)
      if (kLayerNames[k] == name) return static_cast<int>(k);
    // Also the value the caller uses for a wrong number of words.
    return -1;
  }

  void parse_header(const std::vector<std::string>& words, const std::string& file, int line) {
    // Five words: the directive itself and its four numbers.
    if (words.size() != 5) {
      error(file, line, "'header' takes four numbers: chip width, chip height, layer count, bits per cell");
      return;
    }
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < 4; ++i) {
      const auto v = parse_decimal(words[i + 1]);
      if (!v || *v > 255) {
        error(file, line, "header value '" + words[i + 1] + "' is not a number 0..255");
        return;
      }
      bytes[i] = static_cast<std::uint8_t>(*v);
    }
    // The first header whose values are valid is kept. The values are checked before this test, so
    // a faulty second line gets the message about its value.
    if (header) {
      error(file, line, "second 'header' line");
      return;
    }
    header = bytes;
  }

  // Turns one legend value into a byte, or reports the problem and returns nothing. In terrain
  // "170" is refused because it has no meaning there, while "!170" gives 170; in objects "player"
  // gives 31.
  std::optional<std::uint8_t> parse_value(FmfLayer layer, const std::string& word, const std::string& file,
                                          int line) {
    static constexpr std::array<const char*, 3> kSingular = {"terrain", "object", "marker"};
    const std::string layer_name = kSingular[static_cast<std::size_t>(layer)];
    if (word == ".") return 0;
    // Words come from split_words and are not empty, so word[0] exists.
    const bool raw = word[0] == '!';
    const std::string digits = raw ? word.substr(1) : word;
    // Numbers are tried before names. Text of ten or more digits doesn't parse and falls through
    // to the messages below.
    if (const auto v = parse_decimal(digits)) {
      if (*v > 255) {
        error(file, line, layer_name + " code " + digits + " is out of range 0..255");
        return std::nullopt;
      }
      const auto code = static_cast<std::uint8_t>(*v);
      // The '!' lifts only the test for meaning; the limit of 255 above holds for raw bytes too.
      if (!raw && !code_has_meaning(layer, code)) {
        error(file, line, layer_name + " code " + digits + " means nothing to the game (write !" + digits +
                              " to keep the byte anyway)");
        return std::nullopt;
      }
      return code;
    }
    // Catches a lone '!' and a name after it, such as "!player".
    if (raw) {
      error(file, line, "'" + word + "' is not a raw byte ('!' and a number 0..255)");
      return std::nullopt;
    }
    if (layer == FmfLayer::terrain) {
      error(file, line, "terrain is given by number, not '" + word + "'");
      return std::nullopt;
    }
    if (const auto code = code_by_name(layer, word)) return code;
    error(file, line, "unknown " + std::string(layer == FmfLayer::objects ? "object" : "marker") + " '" + word +
                          "'");
    return std::nullopt;
  }

  // Reads one line such as "P . player": key 'P', terrain 0, object 31 and, as no third value is
  // given, marker 0. The caller has trimmed the line and skipped empty ones, so content[0] exists.
  void parse_legend_entry(const std::string& content, const std::string& file, int line) {
    const char key = content[0];
    // Also catches a character outside ASCII in UTF-8, because its second byte follows directly.
    if (content.size() > 1 && content[1] != ' ' && content[1] != '\t') {
      error(file, line, "a legend key is one character, followed by its codes: '" + content + "'");
      return;
    }
    if (!is_legend_key(key)) {
      error(file, line, describe_char(key) + " cannot be a legend key");
      return;
    }
    const auto values = split_words(content.substr(1));
    if (values.empty() || values.size() > 3) {
      error(file, line, "legend entry for '" + std::string(1, key) +
                            "' needs one to three values: terrain [object [marker]]");
      return;
    }
    LegendEntry entry;
    entry.file = file;
    entry.line = line;
    // In layer order, so i is at once the position of the value and the number of its layer.
    std::uint8_t* fields[3] = {&entry.terrain, &entry.object, &entry.marker};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto v = parse_value(static_cast<FmfLayer>(i), values[i], file, line);
      // One bad value drops the whole entry, so a grid that uses the key can also report it as an
      // unknown character.
      if (!v) return;
      *fields[i] = *v;
    }
    // emplace doesn't overwrite: the first definition stays, and on a duplicate the iterator
    // points to it, which gives the place named in the message.
    const auto [it, fresh] = legend.emplace(key, entry);
    if (!fresh)
      error(file, line, "'" + std::string(1, key) + "' is already in the legend (" + it->second.file + ":" +
                            std::to_string(it->second.line) + ")");
  }

  Block k_dummy_;  // swallows the rows of a block that is in error
};

struct Position {
  int x = 0, y = 0;
};

// The checks that make a map a playable stage. Problems go to `report` with
// the row they are found in, or -1 for the map as a whole.
class StageChecker {
 public:
  using Report = std::function<void(int row, std::string message)>;
  // Only a reference to the map is kept, so the map must outlive the checker.
  StageChecker(const FmfMap& map, Report report) : map_(map), report_(std::move(report)) {}

  // One pass over the cells, row by row, reports what can be tied to a row. Totals and missing
  // things are judged after the loop.
  void run() {
    std::optional<Position> player, goal;
    std::array<std::optional<Position>, 4> bosses;
    // Each counter is compared with its capacity plus one by equality, so a limit is reported
    // once, at the row that first exceeds it, and not again for every further cell.
    int item_blocks = 0, star_blocks = 0, burst_stars = 0, lifts = 0, markers = 0;
    // One array serves both groups, since a cell's object code takes one branch of the chain below
    // and each code has its own slot.
    std::array<int, 256> per_code{};  // enemies and pickups by object code

    for (int y = 0; y < map_.height; ++y) {
      for (int x = 0; x < map_.width; ++x) {
        const std::uint8_t t = map_.at(FmfLayer::terrain, x, y);
        const std::uint8_t o = map_.at(FmfLayer::objects, x, y);
        const std::uint8_t m = map_.at(FmfLayer::markers, x, y);
        const std::string cell = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        // Each power-item block releases one power item.
        if (t >= 92 && t <= 95 && ++item_blocks == kPowerItemCapacity + 1)
          report_(y, "more than " + std::to_string(kPowerItemCapacity) + " power-item blocks (92..95)");
        if (t >= 106 && t <= 111) {
          // Stars released by codes 106..111, in order: 108 gives 40 and 109 gives 6 again. The
          // array needs one entry for each code in the range tested above.
          static constexpr int kAmounts[] = {6, 20, 40, 6, 20, 40};
          burst_stars += kAmounts[t - 106];
          if (++star_blocks == kItemBlockCapacity + 1)
            report_(y, "more than " + std::to_string(kItemBlockCapacity) + " star blocks (106..111)");
        }
        if (o == object::kPlayerStart) {
          if (player) {
            report_(y, "second player start at " + cell + "; the first is at (" + std::to_string(player->x) +
                           ", " + std::to_string(player->y) + ")");
          } else {
            player = Position{x, y};
            // Tested for the first start only; a second one is an error anyway.
            if (y == 0) report_(y, "player start in the top row: the body would stand above the map");
          }
        } else if (o == object::kGoal) {
          if (goal)
            report_(y, "second goal flag at " + cell + "; the game would keep only the last one");
          else
            goal = Position{x, y};
        } else if (o >= object::kBossFirst && o <= object::kBossLast) {
          // One slot per boss code, so the range from kBossFirst to kBossLast must not exceed the
          // array's four slots.
          auto& b = bosses[o - object::kBossFirst];
          if (b)
            report_(y, "second " + *code_name(FmfLayer::objects, o) + " at " + cell + "; the game has one of each boss");
          else
            b = Position{x, y};
        } else if (object::is_enemy(o)) {
          if (++per_code[o] == kEnemyCapacity + 1)
            report_(y, "more than " + std::to_string(kEnemyCapacity) + " of " + *code_name(FmfLayer::objects, o));
        } else if (o >= object::kLiftFirst && o <= object::kLiftLast) {
          if (++lifts == kLiftCapacity + 1) report_(y, "more than " + std::to_string(kLiftCapacity) + " lifts");
        } else if (o == object::kStar || o == object::kSwitchStar || o == object::kHeart) {
          if (++per_code[o] == kPickupCapacity + 1)
            report_(y, "more than " + std::to_string(kPickupCapacity) + " of " + *code_name(FmfLayer::objects, o));
        }
        // Only directions (1..4), speeds (64..69) and stop (72) count towards this capacity; zone,
        // warp, countdown, passable and spring markers do not.
        const bool table_marker = (m >= 1 && m <= 4) || (m >= 64 && m <= 69) || m == 72;
        if (table_marker && ++markers == kMarkerCapacity + 1)
          report_(y, "more than " + std::to_string(kMarkerCapacity) + " direction, speed and stop markers");
      }
    }
    if (burst_stars > kBurstStarCapacity)
      report_(-1, "the star blocks release " + std::to_string(burst_stars) + " stars in all, more than the " +
                      std::to_string(kBurstStarCapacity) + " a stage can hold");
    if (!player) report_(-1, "no player start (object 'player')");
    const bool any_boss = std::any_of(bosses.begin(), bosses.end(), [](const auto& b) { return b.has_value(); });
    // One boss of any kind is enough to stand in for the goal flag.
    if (!goal && !any_boss) report_(-1, "no goal flag and no boss: the stage could never be cleared");
  }

 private:
  const FmfMap& map_;
  Report report_;
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // The caller must test for this before it combines two digits into a byte.
  return -1;
}

// Size of a block of rows; reports ragged rows. Cells per character: 1 for a
// grid, 2 for hex layers.
std::optional<std::pair<int, int>> block_size(const Block& b, int chars_per_cell, Compiler& c,
                                              const std::string& file, const std::string& what) {
  if (b.rows.empty()) {
    c.error(file, b.line, "'" + what + "' block has no rows");
    return std::nullopt;
  }
  const std::size_t first = b.rows[0].text.size();
  // Rows are trimmed on the right, so a first row of blanks has length 0. Without this test it
  // would give a map of width 0.
  if (first == 0) {
    c.error(file, b.rows[0].line, "empty row");
    return std::nullopt;
  }
  // Errors are only noted here, so that every uneven row is reported in one run.
  bool ok = true;
  if (first % static_cast<std::size_t>(chars_per_cell) != 0) {
    c.error(file, b.rows[0].line, "a hex row needs two digits per cell");
    ok = false;
  }
  for (const Row& r : b.rows)
    if (r.text.size() != first) {
      c.error(file, r.line, "row has " + std::to_string(r.text.size()) + " characters, the first row has " +
                                std::to_string(first));
      ok = false;
    }
  if (!ok) return std::nullopt;
  // A hex row of 20 characters with two per cell gives a width of 10. Both numbers are at least 1
  // here.
  return std::pair{static_cast<int>(first) / chars_per_cell, static_cast<int>(b.rows.size())};
}

bool check_dimensions(int width, int height, Compiler& c, const std::string& file, int line) {
  // Three layers of one byte per cell: 100 x 50 cells take 15000 bytes. The 3LL makes the product
  // 64 bits wide, so a huge text cannot overflow it before the comparison. Callers run this check
  // before they create the map.
  const long long bytes = 3LL * width * height;
  if (width > kFmfMaxSide || height > kFmfMaxSide || bytes > kFmfMaxDataSize) {
    c.error(file, line, "map is " + std::to_string(width) + " x " + std::to_string(height) + " cells (" +
                            std::to_string(bytes) + " bytes of layers); the game reads at most " +
                            std::to_string(kFmfMaxSide) + " cells a side and " + std::to_string(kFmfMaxDataSize) +
                            " bytes");
    return false;
  }
  return true;
}

}  // namespace

// Reads, converts, checks and then fills in the header. Each stage adds to c.errors, and the later
// ones rely on sizes the earlier ones have confirmed.
CompiledLevel compile_level(const fs::path& source) {
  Compiler c;
  c.read_file(source, true, "", 0);
  CompiledLevel out;
  const std::string file = source.string();
  // The map file itself could not be read; the reason is already in the list.
  if (c.sources.empty()) {
    out.errors = std::move(c.errors);
    return out;
  }
  const bool any_layer = std::any_of(c.layers.begin(), c.layers.end(), [](const auto& l) { return l.has_value(); });
  // Added only if nothing else went wrong, since a misspelt directive may be why the block is
  // missing.
  if (!c.grid && !any_layer && c.errors.empty()) c.error(file, 0, "no 'map' block");
  // With both forms present neither branch below runs, so no cells are converted.
  if (c.grid && any_layer) c.error(file, c.grid->line, "a map has either a 'map' grid or 'layer' blocks, not both");

  std::optional<FmfMap> map;
  // Source line of each map row, so that a problem found at row y can be shown at its place in the
  // text.
  std::vector<int> row_lines;
  int map_line = 0;
  if (c.grid && !any_layer) {
    map_line = c.grid->line;
    if (const auto size = block_size(*c.grid, 1, c, c.map_file, "map");
        size && check_dimensions(size->first, size->second, c, c.map_file, map_line)) {
      FmfMap m = FmfMap::blank(size->first, size->second);
      for (int y = 0; y < m.height; ++y) {
        const Row& row = c.grid->rows[static_cast<std::size_t>(y)];
        row_lines.push_back(row.line);
        // An unknown character is reported once per row, at its first column, however often it
        // recurs there.
        std::set<char> reported;
        for (int x = 0; x < m.width; ++x) {
          const char ch = row.text[static_cast<std::size_t>(x)];
          const auto it = c.legend.find(ch);
          if (it == c.legend.end()) {
            if (reported.insert(ch).second)
              c.error(c.map_file, row.line,
                      "unknown character " + describe_char(ch) + " in column " + std::to_string(x + 1));
            continue;
          }
          m.set(FmfLayer::terrain, x, y, it->second.terrain);
          m.set(FmfLayer::objects, x, y, it->second.object);
          m.set(FmfLayer::markers, x, y, it->second.marker);
        }
      }
      // The map is kept even if characters were unknown; the test at the end withholds it.
      map = std::move(m);
    }
  } else if (any_layer && !c.grid) {
    std::optional<std::pair<int, int>> size;
    bool ok = true;
    for (std::size_t k = 0; k < 3; ++k) {
      // An absent layer is no error: its cells keep the values that FmfMap::blank gave them.
      if (!c.layers[k]) continue;
      const auto s = block_size(*c.layers[k], 2, c, c.map_file, "layer " + std::string(kLayerNames[k]));
      if (!s) {
        ok = false;
        continue;
      }
      // The first layer present, in the order terrain, objects, markers, sets the size. Stage
      // errors also point to its rows, even when the object in question is written in another
      // layer.
      if (!size) {
        size = s;
        map_line = c.layers[k]->line;
        for (const Row& r : c.layers[k]->rows) row_lines.push_back(r.line);
      } else if (*s != *size) {
        c.error(c.map_file, c.layers[k]->line, "layer " + std::string(kLayerNames[k]) + " is " +
                                                   std::to_string(s->first) + " x " + std::to_string(s->second) +
                                                   ", the first layer is " + std::to_string(size->first) + " x " +
                                                   std::to_string(size->second));
        ok = false;
      }
    }
    // ok guards the indexing below: every layer must have the same number of rows, all equally
    // long.
    if (ok && size && check_dimensions(size->first, size->second, c, c.map_file, map_line)) {
      FmfMap m = FmfMap::blank(size->first, size->second);
      for (std::size_t k = 0; k < 3; ++k) {
        if (!c.layers[k]) continue;
        for (int y = 0; y < m.height; ++y) {
          const Row& row = c.layers[k]->rows[static_cast<std::size_t>(y)];
          for (int x = 0; x < m.width; ++x) {
            // Cell x takes characters 2x and 2x + 1. In the objects layer "1f" gives 1 * 16 + 15 =
            // 31, the player start.
            const int hi = hex_digit(row.text[static_cast<std::size_t>(2 * x)]);
            const int lo = hex_digit(row.text[static_cast<std::size_t>(2 * x + 1)]);
            if (hi < 0 || lo < 0) {
              c.error(c.map_file, row.line, "'" + row.text.substr(static_cast<std::size_t>(2 * x), 2) +
                                                "' is not a hex byte (column " + std::to_string(2 * x + 1) + ")");
              // Leaves the row after its first bad pair, so each row gives at most one such error.
              break;
            }
            m.set(static_cast<FmfLayer>(k), x, y, static_cast<std::uint8_t>(hi * 16 + lo));
          }
        }
      }
      map = std::move(m);
    }
  }

  // The stage checks wait for a map without errors, because cells left unfilled would bring up
  // false complaints such as a missing player.
  if (map && c.errors.empty() && !c.partial)
    StageChecker(*map, [&](int row, std::string message) {
      // Row -1, meaning the map as a whole, falls back to the line that opens the block.
      const int line = row >= 0 && row < static_cast<int>(row_lines.size()) ? row_lines[static_cast<std::size_t>(row)]
                                                                             : map_line;
      c.error(c.map_file, line, std::move(message));
    }).run();
  // Without a header line the map keeps the values from FmfMap::blank. The stage checks use only
  // the size and the cells, so setting these afterwards doesn't affect them.
  if (map && c.header) {
    map->chip_width = (*c.header)[0];
    map->chip_height = (*c.header)[1];
    map->layer_count = (*c.header)[2];
    map->bits_per_cell = (*c.header)[3];
  }
  out.errors = std::move(c.errors);
  out.sources = std::move(c.sources);
  // Callers can rely on this: a map is present only if the error list is empty.
  if (out.errors.empty()) out.map = std::move(map);
  return out;
}

// Runs the same checks as the compiler but keeps only whether something was reported, not the
// messages.
bool is_playable_stage(const FmfMap& map) {
  bool ok = true;
  StageChecker(map, [&](int, std::string) { ok = false; }).run();
  return ok;
}

// Read as an included file would be, so map, layer, header and partial lines are errors. Entries
// that were valid are returned even when there are errors, so callers must look at both.
LoadedLegend load_legend(const fs::path& file) {
  Compiler c;
  c.read_file(file, false, "", 0);
  return {std::move(c.legend), std::move(c.errors)};
}

}  // namespace petrica::levels
