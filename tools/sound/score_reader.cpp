/*
 * Turns the text of a score into a Score, or throws a ScoreError naming the file and line at
 * fault. The text is first flattened into one list of lines, comments removed and included files
 * spliced in place. A Reader then walks that list from top to bottom: one-line statements set
 * fields, and blocks are cut out up to their `end`. Note bodies become a tree of items, and
 * reading a track plays its tree against a running state to give notes with exact tick positions.
 * Checks that need the whole piece, such as its length and how its loop closes, come last.
 */
#include "score_reader.h"

#include "platform/small_files.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace synth {
namespace {

// One line of input with its origin. `number` counts from 1 within its own file, so an error
// inside an included file points there and not at the `include`. Parsed items keep bare pointers
// to these objects, so the list that holds them must not move or grow while items are in use.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int number = 0;
  std::string text;  // comment already removed
};

// Reports in the form `file:line: what`. Being [[noreturn]], it lets value-returning functions
// such as find_instrument and block_end finish with a call to it instead of a return.
[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
  throw ScoreError(file + ":" + std::to_string(line) + ": " + what);
}

[[noreturn]] void fail(const SourceLine& at, const std::string& what) {
  fail(*at.file, at.number, what);
}

// A `#` begins a comment at the start of a line or after a space; right after
// a note letter it is a sharp.
std::string strip_comment(const std::string& text) {
  // This runs before a line is split into words, so it holds for titles too: `title Take #2` keeps
  // just `Take`. In `c##` the second `#` follows another `#` and not a space, so both stay as
  // sharps.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
      return text.substr(0, i);
    }
  }
  return text;
}

// Runs of blanks act as one separator. A blank line gives an empty list, so callers test for that
// before they look at the first word.
std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Limits that keep a score, however written, within bounded memory and time:
// a few bytes of nested repeats could otherwise ask for billions of notes.
constexpr int kMaxNesting = 16;            // `[` and `{` inside one another
// `[[c]100000]100000` is 17 characters long yet asks for 10,000,000,000 notes; play() counts steps
// as it goes and stops here.
constexpr int64_t kMaxPlaySteps = 2000000;  // items played per track, repeats and patterns unrolled
constexpr double kMaxScoreSeconds = 900;   // s, the longest piece the renderer is asked for

// On failure `out` is left as it was, and the reason goes to `why` for the caller to put in its
// own message.
bool read_text_file(const std::string& path, std::string& out, std::string* why = nullptr) {
  const auto bytes = petrica::read_small_file(path, petrica::kMaxDataFileBytes, why);
  if (!bytes) return false;
  out.assign(bytes->begin(), bytes->end());
  return true;
}

// Appends the lines of one text to `out`, calling itself for each `include`. The included lines
// land where the statement stood, and the statement itself is not stored, so the Reader sees one
// continuous list.
void append_lines(std::string_view text, const std::string& file_name, int depth,
                  std::vector<SourceLine>& out) {
  auto file = std::make_shared<const std::string>(file_name);
  int number = 0;
  size_t pos = 0;
  // Empty text still gives one blank line, numbered 1, and text ending in a newline gives a last
  // blank one. The break at the bottom ends the scan once the final piece is taken.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string raw(text.substr(pos, end - pos));
    // Drops the carriage return of CRLF files. Splitting into words would skip it anyway, but a
    // title is copied from the raw line and would keep it.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ++number;
    SourceLine line{file, number, strip_comment(raw)};
    std::vector<std::string> words = split_words(line.text);
    if (!words.empty() && words[0] == "include") {
      std::string name = line.text.substr(line.text.find("include") + 7);
      size_t q0 = name.find('"');
      size_t q1 = name.rfind('"');
      if (q0 == std::string::npos || q1 == q0) fail(line, "include needs a quoted file name");
      name = name.substr(q0 + 1, q1 - q0 - 1);
      // The top file has depth 0, so a chain of up to eight includes passes. A file that includes
      // itself would otherwise recurse without end.
      if (depth >= 8) fail(line, "includes nest too deeply (does \"" + name + "\" include itself?)");
      // Names are relative to the file that holds the `include`, not to the working directory, so
      // nested includes resolve from their own folder.
      std::filesystem::path base = std::filesystem::path(file_name).parent_path();
      std::string path = (base / name).string();
      std::string body;
      std::string why;
      if (!read_text_file(path, body, &why)) fail(line, "cannot read included file \"" + path + "\": " + why);
      append_lines(body, path, depth + 1, out);
    } else {
      out.push_back(std::move(line));
    }
    if (end == text.size()) break;
    pos = end + 1;
  }
}

// Converts a whole word to a number within lo .. hi, both ends included; `what` names the setting
// in the error message.
double to_number(const SourceLine& at, const std::string& word, double lo, double hi,
                 const std::string& what) {
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  // The end pointer must reach the end of the word, which refuses `12x`. An empty word (the beats
  // in `meter /4`) would pass that test as 0, so it is checked by itself. `nan` has to be caught
  // here because both range comparisons below are false for it.
  if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(v)) {
    fail(at, what + ": \"" + word + "\" is not a number");
  }
  if (v < lo || v > hi) {
    std::ostringstream m;
    m << what << ": " << word << " is outside " << lo << " .. " << hi;
    fail(at, m.str());
  }
  return v;
}

// ---- sequences (pattern and track bodies) ----

struct Item {
  // The kind decides which of the fields below have a meaning: a rest uses `ticks`, for instance,
  // and an instrument change uses `name`.
  enum Kind { note, rest, octave, octave_up, octave_down, length, velocity, gate, transpose,
              instrument, pattern, bar, repeat, chord };
  Kind kind = note;
  // Not owned: points into the Reader's list of lines, for messages raised when the item is
  // played, long after parsing.
  const SourceLine* at = nullptr;
  int value = 0;        // pitch class + accidentals, octave, velocity, gate, transpose
  int64_t ticks = -1;   // note, rest, length: -1 means the default length
  std::string name;     // instrument, pattern
  // The contents of a repeat, played on each pass, or the notes and octave moves of a chord.
  std::vector<Item> body;
  std::vector<Item> skip_last;  // the part after `:` in a repeat
  int count = 2;
};

// Turns the characters of a body, each tagged with its line, into items.
class SequenceParser {
 public:
  // Keeps two parallel arrays, so that where_[i] is the line chars_[i] came from. The newline
  // added after each line stops a number or name from running on into the next: `c1` followed by a
  // line `6` is not read as `c16`.
  SequenceParser(const std::vector<const SourceLine*>& lines) {
    for (const SourceLine* l : lines) {
      for (char c : l->text) {
        chars_.push_back(c);
        where_.push_back(l);
      }
      chars_.push_back('\n');
      where_.push_back(l);
    }
  }

  std::vector<Item> parse() {
    std::vector<Item> items = parse_until(false);
    return items;
  }

 private:
  std::vector<char> chars_;
  std::vector<const SourceLine*> where_;
  size_t pos_ = 0;
  int nesting_ = 0;

  bool done() const { return pos_ >= chars_.size(); }
  char peek() const { return done() ? '\0' : chars_[pos_]; }
  // The line of the next character, or the last line once the text is used up, so that an error at
  // the end still has a place to point to. It needs at least one line in the body.
  const SourceLine& here() const { return *where_[std::min(pos_, where_.size() - 1)]; }

  bool digit_next() const { return std::isdigit(static_cast<unsigned char>(peek())) != 0; }

  int read_int(const SourceLine& at, const std::string& what) {
    if (!digit_next()) fail(at, what + " needs a number");
    long v = 0;
    while (digit_next()) {
      v = v * 10 + (chars_[pos_++] - '0');
      // Checked after each digit, so v is at most 100000 before the next step and cannot overflow,
      // however many digits are written.
      if (v > 100000) fail(at, what + " is too large");
    }
    return static_cast<int>(v);
  }

  std::string read_name() {
    std::string n;
    while (!done() && (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_')) {
      n += chars_[pos_++];
    }
    return n;
  }

  // A length: an optional divisor of the whole note with dots, then `^` ties.
  // Returns -1 when no divisor is written and there are no dots or ties.
  int64_t read_length(const SourceLine& at, bool allow_default) {
    // Nothing here skips spaces, so a length must touch what it belongs to. With 384 ticks to a
    // whole note, `4` is 96, `4.` is 96 + 48 = 144, `4..` is 168 and `4^16` is 96 + 24 = 120.
    // Divisors such as 3, 6 and 12 give exact triplets, while 5 is refused.
    int64_t total = -1;
    auto one = [&](bool first) -> int64_t {
      int64_t base;
      if (digit_next()) {
        int d = read_int(at, "length");
        if (d < 1 || ticks_per_whole % d != 0) {
          fail(at, "length " + std::to_string(d) + " does not divide a whole note into " +
                       std::to_string(ticks_per_whole) + " ticks");
        }
        base = ticks_per_whole / d;
      } else {
        if (!first || !allow_default) fail(at, "a tie `^` needs a length after it");
        base = -1;
      }
      int64_t sum = base;
      int64_t add = base;
      while (peek() == '.') {
        ++pos_;
        if (base < 0) fail(at, "a dot needs a written length (like c4.)");
        // Each dot adds half of the amount added before it, so that amount must be even. `128` is
        // 3 ticks and cannot be dotted.
        if (add % 2 != 0) fail(at, "dotted length is not a whole number of ticks");
        add /= 2;
        sum += add;
      }
      return sum;
    };
    total = one(true);
    while (peek() == '^') {
      ++pos_;
      if (total < 0) fail(at, "a tie needs a written length before it (like c4^16)");
      total += one(false);
    }
    return total;
  }

  // The notes and octave moves between `{` and `}`.
  std::vector<Item> parse_chord(const SourceLine& open) {
    // The opening brace is already consumed. The notes in here get no length of their own; the
    // caller reads a single length after the `}` and it applies to the whole chord.
    std::vector<Item> notes;
    bool any = false;
    while (!done()) {
      char c = peek();
      const SourceLine& at = here();
      ++pos_;
      if (std::isspace(static_cast<unsigned char>(c))) continue;
      Item it;
      it.at = &at;
      char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (c == '}') {
        if (!any) fail(open, "a chord needs at least one note");
        return notes;
      } else if (lc >= 'a' && lc <= 'g') {
        static const int classes[7] = {9, 11, 0, 2, 4, 5, 7};
        it.kind = Item::note;
        it.value = classes[lc - 'a'];
        while (peek() == '+' || peek() == '#' || peek() == '-') {
          // Accidentals add up and may carry a note out of its octave: `c-` is -1 and `b+` is 12.
          // The range is checked when the note is played, once octave and transposition are known.
          it.value += (chars_[pos_++] == '-') ? -1 : 1;
        }
        any = true;
      } else if (c == '<') {
        it.kind = Item::octave_down;
      } else if (c == '>') {
        it.kind = Item::octave_up;
      } else {
        fail(at, std::string("unexpected `") + c + "` in a chord (only notes and < > belong there)");
      }
      notes.push_back(std::move(it));
    }
    fail(open, "`{` has no matching `}`");
  }

  std::vector<Item> parse_until(bool in_repeat, std::vector<Item>* skip_last = nullptr,
                                bool* closed = nullptr) {
    // Reads items up to the end of the text, or up to the matching `]` when inside a repeat. The
    // limit bounds the recursion here and again in play(), which descends through the same tree.
    if (in_repeat && ++nesting_ > kMaxNesting) {
      fail(here(), "repeats nest more than " + std::to_string(kMaxNesting) + " deep");
    }
    // Gives the level back on each way out, exceptions included, so that repeats side by side, as
    // in `[c][d]`, count as one level and not two.
    struct Leave {
      int& n;
      bool counted;
      ~Leave() { n -= counted ? 1 : 0; }
    } leave{nesting_, in_repeat};
    std::vector<Item> items;
    // Where new items go: the main part at first, then the caller's skip_last once a `:` has been
    // seen.
    std::vector<Item>* target = &items;
    while (!done()) {
      char c = peek();
      const SourceLine& at = here();
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
        continue;
      }
      Item it;
      it.at = &at;
      char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      ++pos_;
      if (lc >= 'a' && lc <= 'g') {
        static const int classes[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        it.kind = Item::note;
        it.value = classes[lc - 'a'];
        while (peek() == '+' || peek() == '#' || peek() == '-') {
          it.value += (chars_[pos_++] == '-') ? -1 : 1;
        }
        it.ticks = read_length(at, true);
      } else if (lc == 'r') {
        it.kind = Item::rest;
        it.ticks = read_length(at, true);
      } else if (lc == 'o') {
        it.kind = Item::octave;
        it.value = read_int(at, "octave o");
        if (it.value > 9) fail(at, "octave o" + std::to_string(it.value) + " is outside 0 .. 9");
      } else if (c == '<') {
        it.kind = Item::octave_down;
      } else if (c == '>') {
        it.kind = Item::octave_up;
      } else if (lc == 'l') {
        it.kind = Item::length;
        it.ticks = read_length(at, false);
      } else if (lc == 'v') {
        it.kind = Item::velocity;
        it.value = read_int(at, "velocity v");
        if (it.value > 100) fail(at, "velocity v" + std::to_string(it.value) + " is outside 0 .. 100");
      } else if (lc == 'q') {
        it.kind = Item::gate;
        it.value = read_int(at, "gate q");
        if (it.value < 1 || it.value > 8) fail(at, "gate q" + std::to_string(it.value) + " is outside 1 .. 8");
      } else if (lc == 'k') {
        it.kind = Item::transpose;
        int sign = 1;
        // The sign is optional and the value is absolute, not added to the last one: `k+3` then
        // `k2` leaves 2, and `k0` clears it.
        if (peek() == '+' || peek() == '-') sign = (chars_[pos_++] == '-') ? -1 : 1;
        it.value = sign * read_int(at, "transpose k");
        if (it.value < -48 || it.value > 48) fail(at, "transpose is outside -48 .. 48");
      } else if (c == '@' || c == '$') {
        it.kind = (c == '@') ? Item::instrument : Item::pattern;
        it.name = read_name();
        if (it.name.empty()) fail(at, std::string("`") + c + "` needs a name after it");
      } else if (c == '{') {
        it.kind = Item::chord;
        it.body = parse_chord(at);
        it.ticks = read_length(at, true);
      } else if (c == '|') {
        it.kind = Item::bar;
      } else if (c == '[') {
        it.kind = Item::repeat;
        bool was_closed = false;
        // The nested call also returns when the text runs out, so was_closed tells a real `]` from
        // the end of the body. The error then points at the line of the opening bracket.
        it.body = parse_until(true, &it.skip_last, &was_closed);
        if (!was_closed) fail(at, "`[` has no matching `]`");
        if (digit_next()) {
          it.count = read_int(at, "repeat count");
          if (it.count < 1) fail(at, "repeat count must be at least 1");
        }
      } else if (c == ']') {
        if (!in_repeat) fail(at, "`]` without a `[` before it");
        if (closed) *closed = true;
        return items;
      } else if (c == ':') {
        if (!in_repeat) fail(at, "`:` is only allowed inside `[ ]`");
        if (target != &items) fail(at, "a repeat has only one `:`");
        // At the top level skip_last is null, but a `:` there has been refused just above, so the
        // pointer stored here is the one the repeat passed in.
        target = skip_last;
        continue;
      } else {
        fail(at, std::string("unexpected `") + c + "` in notes");
      }
      target->push_back(std::move(it));
    }
    return items;
  }
};

// What the commands in a track change as it plays. One state runs through the whole track, its
// patterns and repeats included, so a change made inside a pattern still holds after it, and
// `[c>]3` climbs an octave on each pass.
struct PlayState {
  int octave = 4;
  int64_t length = ticks_per_beat;
  double velocity = 1.0;
  int gate = 8;
  int transpose = 0;
  int instrument = 0;
  int64_t tick = 0;
};

// Builds the Score from the flattened lines. Errors leave by exception, so a half-built score
// never reaches the caller.
class Reader {
 public:
  Reader(std::vector<SourceLine> lines, std::string file)
      : lines_(std::move(lines)), file_(std::move(file)) {}

  Score read() {
    score_.file = file_;
    bool tempo_seen = false;
    size_t i = 0;
    while (i < lines_.size()) {
      const SourceLine& l = lines_[i];
      std::vector<std::string> w = split_words(l.text);
      if (w.empty()) {
        ++i;
        continue;
      }
      const std::string& key = w[0];
      auto args = [&](size_t lo, size_t hi) {
        if (w.size() - 1 < lo || w.size() - 1 > hi) {
          fail(l, "`" + key + "` takes " + (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                      " value" + (hi == 1 ? "" : "s"));
        }
      };
      if (key == "title") {
        // Taken from the raw line rather than the split words, so that spacing within the title is
        // kept.
        std::string rest = l.text.substr(l.text.find("title") + 5);
        size_t first = rest.find_first_not_of(" \t");
        score_.title = first == std::string::npos ? "" : rest.substr(first);
        ++i;
      } else if (key == "tempo") {
        args(1, 1);
        score_.tempo = to_number(l, w[1], 20, 400, "tempo");
        tempo_seen = true;
        ++i;
      } else if (key == "meter") {
        args(1, 1);
        size_t slash = w[1].find('/');
        if (slash == std::string::npos) fail(l, "meter is written like 4/4");
        if (!score_.sections.empty()) fail(l, "the meter must come before the sections, which count its bars");
        double beats = to_number(l, w[1].substr(0, slash), 1, 32, "meter");
        double unit = to_number(l, w[1].substr(slash + 1), 1, 64, "meter");
        // `6/8` gives 6 * 384 / 8 = 288 ticks, while `7/5` gives 537.6 and is refused. Within the
        // ranges above the shortest bar is `1/64`, 6 ticks, so the divisions by ticks_per_bar
        // elsewhere never meet a zero.
        double ticks = beats * ticks_per_whole / unit;
        if (ticks != std::floor(ticks) || beats != std::floor(beats)) fail(l, "meter " + w[1] + " is not a whole number of ticks");
        score_.ticks_per_bar = static_cast<int>(ticks);
        ++i;
      } else if (key == "loop") {
        args(0, 0);
        score_.loop = true;
        ++i;
      } else if (key == "mono") {
        args(0, 0);
        score_.mono = true;
        ++i;
      } else if (key == "level") {
        args(1, 2);
        score_.level_db = to_number(l, w[1], -40, -3, "level");
        if (w.size() == 3 && w[2] != "lufs") fail(l, "`level` takes a loudness and optionally `lufs`, not `" + w[2] + "`");
        // Set either way, so a later `level` without `lufs` also undoes an earlier one that had
        // it.
        score_.level_lufs = w.size() == 3;
        ++i;
      } else if (key == "section") {
        args(2, 4);
        Section s;
        s.name = w[1];
        for (const Section& other : score_.sections) {
          if (other.name == s.name) fail(l, "section `" + s.name + "` is named twice");
        }
        double bars = to_number(l, w[2], 1, 1000, "section bars");
        if (bars != std::floor(bars)) fail(l, "a section lasts a whole number of bars");
        // Each section starts where the one before it ends, which leaves no gaps or overlaps
        // between them.
        s.start = score_.sections.empty() ? 0 : score_.sections.back().start + score_.sections.back().length;
        s.length = static_cast<int64_t>(bars) * score_.ticks_per_bar;
        s.gain_db = w.size() >= 4 ? to_number(l, w[3], -40, 12, "section gain") : 0.0;
        // With a single gain the section stays level; a second one makes it glide.
        s.gain_end_db = w.size() == 5 ? to_number(l, w[4], -40, 12, "section gain") : s.gain_db;
        s.line = l.number;
        // A Section records its line but not its file, so the file is kept here for the length
        // check at the end.
        section_file_ = l.file;
        score_.sections.push_back(std::move(s));
        ++i;
      } else if (key == "echo") {
        args(3, 3);
        score_.echo_beats = to_number(l, w[1], 0.0625, 4, "echo delay");
        // The upper limit must stay under 1: the renderer divides by the logarithm of the feedback
        // to find how long the echoes take to die away. At 0.9 that is 67 repeats.
        score_.echo_feedback = to_number(l, w[2], 0, 0.9, "echo feedback");
        score_.echo_mix = to_number(l, w[3], 0, 1, "echo mix");
        ++i;
      } else if (key == "fade") {
        args(1, 1);
        score_.fade_out_beats = to_number(l, w[1], 0, 64, "fade");
        ++i;
      } else if (key == "instrument") {
        args(1, 1);
        // Block readers return the index of the line after their `end`, so there is no step
        // forward here.
        i = read_instrument(i, w[1]);
      } else if (key == "pattern") {
        args(1, 1);
        i = read_pattern(i, w[1]);
      } else if (key == "track") {
        args(2, 2);
        i = read_track(i, w[1], w[2]);
      } else if (key == "end") {
        fail(l, "`end` without a block to close");
      } else {
        fail(l, "unknown statement `" + key + "`");
      }
    }
    // Tested after the last line, so the tempo may stand anywhere in the score.
    if (!tempo_seen) fail(file_, 1, "the score sets no tempo");
    if (score_.tracks.empty()) fail(file_, static_cast<int>(lines_.empty() ? 1 : lines_.back().number), "the score has no track");
    int64_t total = score_.length_ticks();
    if (total == 0) fail(file_, score_.tracks.front().line, "the score plays no time at all");
    // Rendering needs memory in proportion to this length. At tempo 120 the limit of 900 seconds
    // comes to 1800 beats, or 172800 ticks.
    if (static_cast<double>(total) * score_.seconds_per_tick() > kMaxScoreSeconds) {
      std::ostringstream m;
      m << "the score lasts " << static_cast<double>(total) * score_.seconds_per_tick() << " seconds, longer than "
        << kMaxScoreSeconds;
      fail(file_, score_.tracks.front().line, m.str());
    }
    if (!score_.sections.empty()) {
      const Section& last = score_.sections.back();
      // Sections run end to end from tick 0, so the end of the last one is their total length. It
      // must match the longest track, or the dynamics would not line up with the music.
      if (last.start + last.length != total) {
        std::string longest;
        for (const Track& t : score_.tracks) {
          if (t.length == total) longest = t.name;
        }
        fail(*section_file_, last.line,
             "the sections last " + describe(last.start + last.length) + " but the piece lasts " +
                 describe(total) + " (track `" + longest + "`)");
      }
    }
    // The renderer folds the sound back at the length of the longest track, so a shorter track
    // would have a hole before each return. Pieces that do not loop may have tracks of different
    // lengths.
    if (score_.loop) {
      for (const Track& t : score_.tracks) {
        if (t.length != total) {
          fail(*track_files_.at(t.name), t.line,
               "track `" + t.name + "` lasts " + describe(t.length) + " but the loop lasts " +
                   describe(total) + "; every track of a loop must end together");
        }
      }
      if (total % score_.ticks_per_bar != 0) {
        const Track& t = score_.tracks.front();
        fail(*track_files_.at(t.name), t.line, "the loop lasts " + describe(total) + ", not a whole number of bars");
      }
    }
    // A member is not moved out by itself, and the explicit move saves copying the notes. It
    // empties the Reader, so read() is for one call per object.
    return std::move(score_);
  }

 private:
  // Filled by the constructor and left unchanged after it: the items in patterns_ point into it.
  std::vector<SourceLine> lines_;
  std::string file_;
  Score score_;
  std::map<std::string, std::vector<Item>> patterns_;
  std::map<std::string, std::shared_ptr<const std::string>> track_files_;
  std::shared_ptr<const std::string> section_file_;
  int64_t steps_ = 0;  // items played in the track being read

  // A beat here is a quarter note whatever the meter. In 4/4, 912 ticks read as `2 bars and 1.5
  // beats`.
  std::string describe(int64_t ticks) const {
    int64_t bars = ticks / score_.ticks_per_bar;
    int64_t rest = ticks % score_.ticks_per_bar;
    std::ostringstream m;
    m << bars << " bar" << (bars == 1 ? "" : "s");
    if (rest != 0) m << " and " << static_cast<double>(rest) / ticks_per_beat << " beats";
    return m.str();
  }

  // Returns the index of the line after the block's `end`.
  size_t block_end(size_t start, const std::string& what) const {
    // The index given back is that of the `end` line itself; callers take the lines before it as
    // the body and go on at the next. Meeting another block's opening word in the same file stops
    // the search, so a forgotten `end` is reported at its own block. Such words cannot begin a
    // line of notes, since letters like `t`, `p` and `i` are not accepted there.
    for (size_t j = start + 1; j < lines_.size(); ++j) {
      std::vector<std::string> w = split_words(lines_[j].text);
      if (w.size() == 1 && w[0] == "end") return j;
      if (!w.empty() && (w[0] == "instrument" || w[0] == "pattern" || w[0] == "track") &&
          lines_[j].file == lines_[start].file) {
        break;
      }
    }
    fail(lines_[start], what + " has no `end`");
  }

  // Gives an index rather than a pointer, because the list may still grow and move. Instruments
  // are added at the end and not removed, so an index stays right.
  int find_instrument(const SourceLine& at, const std::string& name) const {
    for (size_t k = 0; k < score_.instruments.size(); ++k) {
      if (score_.instruments[k].name == name) return static_cast<int>(k);
    }
    fail(at, "no instrument named `" + name + "` (instruments must come before their use)");
  }

  size_t read_instrument(size_t start, const std::string& name) {
    const SourceLine& head = lines_[start];
    for (const Instrument& other : score_.instruments) {
      if (other.name == name) fail(head, "instrument `" + name + "` is defined twice");
    }
    size_t end = block_end(start, "instrument `" + name + "`");
    Instrument in;
    for (size_t j = start + 1; j < end; ++j) {
      const SourceLine& l = lines_[j];
      std::vector<std::string> w = split_words(l.text);
      if (w.empty()) continue;
      const std::string& key = w[0];
      auto need = [&](size_t lo, size_t hi) {
        if (w.size() - 1 < lo || w.size() - 1 > hi) {
          fail(l, "`" + key + "` takes " + (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                      " value" + (hi == 1 ? "" : "s"));
        }
      };
      auto num = [&](size_t k, double lo, double hi) { return to_number(l, w[k], lo, hi, key); };
      if (key == "like") {
        // Copies the whole instrument over `in`, so settings written above `like` in the block are
        // lost and those below it override the copy. The block's own name cannot be found yet, as
        // it joins the list at the end.
        need(1, 1);
        in = score_.instruments[find_instrument(l, w[1])];
      } else if (key == "wave") {
        need(1, 2);
        static const std::map<std::string, Wave> waves = {
            {"pulse", Wave::pulse}, {"square", Wave::pulse}, {"triangle", Wave::triangle},
            {"saw", Wave::saw},     {"sine", Wave::sine},    {"noise", Wave::noise},
            {"metal", Wave::metal}, {"fm", Wave::fm},        {"pluck", Wave::pluck}};
        auto f = waves.find(w[1]);
        if (f == waves.end()) fail(l, "unknown wave `" + w[1] + "`");
        in.wave = f->second;
        // A duty copied by `like` could be something else. Plain `pulse` keeps the duty it finds.
        if (w[1] == "square") in.duty = 0.5;
        if (w.size() == 3) {
          if (in.wave != Wave::pulse) fail(l, "only a pulse wave takes a duty");
          in.duty = num(2, 0.01, 0.99);
        }
      } else if (key == "duty") {
        need(1, 1);
        in.duty = num(1, 0.01, 0.99);
      } else if (key == "adsr") {
        need(4, 4);
        in.attack = num(1, 0, 10);
        in.decay = num(2, 0, 30);
        in.sustain = num(3, 0, 1);
        in.release = num(4, 0, 10);
      } else if (key == "attack") {
        need(1, 1);
        in.attack = num(1, 0, 10);
      } else if (key == "decay") {
        need(1, 1);
        in.decay = num(1, 0, 30);
      } else if (key == "sustain") {
        need(1, 1);
        in.sustain = num(1, 0, 1);
      } else if (key == "release") {
        need(1, 1);
        in.release = num(1, 0, 10);
      } else if (key == "volume") {
        need(1, 1);
        in.volume = num(1, 0, 4);
      } else if (key == "pan") {
        need(1, 1);
        in.pan = num(1, -1, 1);
      } else if (key == "cutoff") {
        if (w.size() != 2 && w.size() != 4) fail(l, "`cutoff` takes 1 value, or 3 for a glide");
        in.cutoff_start = num(1, 0, 20000);
        // With one value the cutoff stays still, and a glide copied by `like` is cleared as well.
        in.cutoff_end = w.size() == 4 ? num(2, 20, 20000) : in.cutoff_start;
        in.cutoff_time = w.size() == 4 ? num(3, 0, 30) : 0.0;
        // The range test above has to let 0 through as the off switch, so the gap between 0 and 20
        // is closed here.
        if (in.cutoff_start > 0 && in.cutoff_start < 20) fail(l, "cutoff must be 0 (off) or at least 20 Hz");
      } else if (key == "resonance") {
        need(1, 1);
        in.resonance = num(1, 0, 0.9);
      } else if (key == "sweep") {
        need(2, 2);
        in.sweep_semitones = num(1, -96, 96);
        in.sweep_time = num(2, 0, 10);
      } else if (key == "bend") {
        need(1, 1);
        in.bend = num(1, -400, 400);
      } else if (key == "vibrato") {
        need(2, 3);
        in.vibrato_rate = num(1, 0, 40);
        in.vibrato_cents = num(2, 0, 1200);
        in.vibrato_delay = w.size() == 4 ? num(3, 0, 10) : 0.0;
      } else if (key == "arp") {
        if (w.size() < 3) fail(l, "`arp` takes a step time and at least one offset");
        in.arp_step = num(1, 0.005, 2);
        // Without this the offsets would be added to a list copied by `like`. `arp 0.05 0 4 7`
        // gives 50 ms steps over the offsets 0, 4 and 7.
        in.arp.clear();
        for (size_t k = 2; k < w.size(); ++k) in.arp.push_back(static_cast<int>(std::lround(num(k, -48, 48))));
      } else if (key == "detune") {
        need(1, 1);
        in.detune_cents = num(1, -100, 100);
      } else if (key == "fm") {
        need(2, 3);
        in.fm_ratio = num(1, 0.125, 16);
        in.fm_index = num(2, 0, 20);
        in.fm_decay = w.size() == 4 ? num(3, 0, 30) : 0.0;
      } else if (key == "damping") {
        need(1, 1);
        in.pluck_damping = num(1, 0, 1);
      } else if (key == "echo") {
        need(1, 1);
        in.echo_send = num(1, 0, 1);
      } else if (key == "pitch") {
        need(1, 1);
        // Zero is a real pitch here. The renderer treats a negative value, the default, as not
        // fixed.
        in.fixed_pitch = num(1, 0, 127);
      } else {
        fail(l, "unknown instrument setting `" + key + "`");
      }
    }
    // Set last, so that the name and place copied by `like` are replaced by this block's own.
    in.name = name;
    in.file = *head.file;
    in.line = head.number;
    score_.instruments.push_back(std::move(in));
    return end + 1;
  }

  std::vector<const SourceLine*> body_lines(size_t start, size_t end) const {
    std::vector<const SourceLine*> body;
    for (size_t j = start + 1; j < end; ++j) body.push_back(&lines_[j]);
    return body;
  }

  size_t read_pattern(size_t start, const std::string& name) {
    if (patterns_.count(name)) fail(lines_[start], "pattern `" + name + "` is defined twice");
    size_t end = block_end(start, "pattern `" + name + "`");
    // Grammar errors show up here even if the pattern is never used. Names of instruments and
    // patterns, note ranges and bar lines depend on where it is played, so those wait for play().
    patterns_[name] = SequenceParser(body_lines(start, end)).parse();
    return end + 1;
  }

  size_t read_track(size_t start, const std::string& name, const std::string& instrument) {
    const SourceLine& head = lines_[start];
    for (const Track& t : score_.tracks) {
      if (t.name == name) fail(head, "track `" + name + "` is defined twice");
    }
    size_t end = block_end(start, "track `" + name + "`");
    std::vector<Item> items = SequenceParser(body_lines(start, end)).parse();
    Track track;
    track.name = name;
    track.line = head.number;
    track_files_[name] = head.file;
    PlayState st;
    st.instrument = find_instrument(head, instrument);
    steps_ = 0;
    play(items, st, track, 0);
    // The running tick includes rests, so closing rests lengthen the track although they add no
    // notes.
    track.length = st.tick;
    score_.tracks.push_back(std::move(track));
    return end + 1;
  }

  // Walks the items in order, adding notes to the track and moving `st` along. `depth` counts
  // patterns inside patterns; repeats pass it on unchanged because the parser has already limited
  // them.
  void play(const std::vector<Item>& items, PlayState& st, Track& track, int depth) {
    for (const Item& it : items) {
      const SourceLine& at = *it.at;
      if (++steps_ > kMaxPlaySteps) {
        fail(at, "track `" + track.name + "` plays more than " + std::to_string(kMaxPlaySteps) +
                     " notes and commands once its repeats and patterns are unrolled");
      }
      switch (it.kind) {
        case Item::note:
        case Item::rest: {
          int64_t len = it.ticks < 0 ? st.length : it.ticks;
          if (it.kind == Item::note) {
            // In octave 4 a `c` is 12 * 5 + 0 = 60, middle C, and `c-` is 59.
            int pitch = 12 * (st.octave + 1) + it.value + st.transpose;
            if (pitch < 0 || pitch > 127) fail(at, "note is outside the playable range");
            Note n;
            n.start = st.tick;
            // The gate is in eighths of the length: a quarter note of 96 ticks at `q6` is held for
            // 72. Very short notes can round down to 0 (3 ticks at `q1`), so at least one tick is
            // kept.
            n.gate = std::max<int64_t>(1, len * st.gate / 8);
            n.pitch = pitch;
            n.velocity = st.velocity;
            n.instrument = st.instrument;
            track.notes.push_back(n);
          }
          st.tick += len;
          break;
        }
        case Item::chord: {
          int64_t len = it.ticks < 0 ? st.length : it.ticks;
          // A copy, so octave moves inside the braces do not outlast the chord. Its notes share
          // one start, and the tick moves on once, after the last of them.
          int octave = st.octave;
          for (const Item& part : it.body) {
            if (part.kind == Item::octave_up) ++octave;
            if (part.kind == Item::octave_down) --octave;
            if (part.kind != Item::note) continue;
            int pitch = 12 * (octave + 1) + part.value + st.transpose;
            if (pitch < 0 || pitch > 127) fail(*part.at, "note is outside the playable range");
            Note n;
            n.start = st.tick;
            n.gate = std::max<int64_t>(1, len * st.gate / 8);
            n.pitch = pitch;
            n.velocity = st.velocity;
            n.instrument = st.instrument;
            track.notes.push_back(n);
          }
          st.tick += len;
          break;
        }
        case Item::octave: st.octave = it.value; break;
        case Item::octave_up:
          if (++st.octave > 9) fail(at, "octave goes above o9");
          break;
        case Item::octave_down:
          if (--st.octave < 0) fail(at, "octave goes below o0");
          break;
        case Item::length: st.length = it.ticks; break;
        case Item::velocity: st.velocity = it.value / 100.0; break;
        case Item::gate: st.gate = it.value; break;
        case Item::transpose: st.transpose = it.value; break;
        case Item::instrument: st.instrument = find_instrument(at, it.name); break;
        case Item::pattern: {
          // Patterns are looked up by name as they are played, so one can name itself; the depth
          // limit is what ends that.
          auto p = patterns_.find(it.name);
          if (p == patterns_.end()) fail(at, "no pattern named `" + it.name + "` (patterns must come before their use)");
          if (depth >= 16) fail(at, "patterns nest too deeply (does `" + it.name + "` use itself?)");
          play(p->second, st, track, depth + 1);
          break;
        }
        case Item::bar:
          // A bar line makes no sound and takes no time; it checks the count. In 4/4, one at tick
          // 432 is reported as 0.5 beats into bar 2.
          if (st.tick % score_.ticks_per_bar != 0) {
            int64_t into = st.tick % score_.ticks_per_bar;
            std::ostringstream m;
            m << "bar line falls " << static_cast<double>(into) / ticks_per_beat
              << " beats into bar " << st.tick / score_.ticks_per_bar + 1
              << " of track `" << track.name << "`";
            fail(at, m.str());
          }
          break;
        case Item::repeat:
          for (int k = 0; k < it.count; ++k) {
            // Passes count as steps too. Otherwise `[[]100000]100000` would go round
            // 10,000,000,000 times while counting few items.
            if (++steps_ > kMaxPlaySteps) {
              fail(at, "track `" + track.name + "` plays more than " + std::to_string(kMaxPlaySteps) +
                           " notes and commands once its repeats and patterns are unrolled");
            }
            play(it.body, st, track, depth);
            // The part after `:` is left out on the last pass: `[c d : e]3` plays c d e, c d e, c
            // d.
            if (k + 1 < it.count) play(it.skip_last, st, track, depth);
          }
          break;
      }
    }
  }
};

}  // namespace

// `file_name` is used in messages and as the starting point for relative includes; the text itself
// is not read from it.
Score parse_score(std::string_view text, const std::string& file_name) {
  std::vector<SourceLine> lines;
  append_lines(text, file_name, 0, lines);
  return Reader(std::move(lines), file_name).read();
}

Score read_score_file(const std::string& path) {
  std::string text;
  std::string why;
  if (!read_text_file(path, text, &why)) throw ScoreError(path + ":1: cannot read the score: " + why);
  return parse_score(text, path);
}

}  // namespace synth
