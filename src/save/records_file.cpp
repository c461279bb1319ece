/*
 * Reads the text of the stage records, updates them after a clear and writes them back.
 * parse_records cuts the text into lines and words, and read_stage_line fills one StageRecord or
 * gives a reason to refuse the line. Refused lines and unknown fields are carried in Records, so
 * format_records can write them out again. add_clear and add_attack_clear reach their record
 * through Records::at and limit what they store to the range the reader accepts.
 */
#include "save/records_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace petrica {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDifficulties = 3;
constexpr int kStages = 20;
constexpr const char* kHeader =
    "# ペトリカ records: one line a stage; times are frames of play, 60 a second\n";

// The whole text must be the number: an empty value, "12x", "+5" or one too large for an int gives
// nothing.
std::optional<int> whole_number(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// The words are views into the line, so its text must outlive them. Treating \r as a space keeps a
// Windows line end out of the last word.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const auto start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const auto end = line.find_first_of(" \t\r", start);
    words.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return words;
}

// One line's record, or a reason.
std::string read_stage_line(const std::vector<std::string_view>& words, StageRecord& r) {
  // The caller has already checked words[0], so reading starts at 1. When a reason is returned, r
  // may be partly filled and must be dropped.
  bool have_difficulty = false, have_number = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    // The first = divides the word, so "a=b=c" is the field a with the value "b=c".
    const auto eq = words[i].find('=');
    if (eq == std::string_view::npos || eq == 0) return "\"" + std::string(words[i]) + "\" is not name=value";
    const std::string_view name = words[i].substr(0, eq);
    const std::string_view value = words[i].substr(eq + 1);
    int* field = nullptr;
    int low = 0;
    int high = kMostInARecord;
    // Each of these lines picks the target and its limits together. A low of -1 is allowed where
    // -1 means that there is no value yet.
    if (name == "difficulty") field = &r.difficulty, have_difficulty = true, high = kDifficulties - 1;
    if (name == "number") field = &r.number, have_number = true, low = 1, high = kStages;
    if (name == "clears") field = &r.clears;
    if (name == "best_frames") field = &r.best_frames, low = -1;
    if (name == "most_stars") field = &r.most_stars;
    if (name == "fewest_hearts_lost") field = &r.fewest_hearts_lost, low = -1;
    if (name == "attack_clears") field = &r.attack_clears;
    if (name == "best_attack_frames") field = &r.best_attack_frames, low = -1;
    if (!field) {
      // Copied into strings, because the views would dangle once the text is gone; the order is
      // kept for writing back.
      r.other.emplace_back(name, value);
      continue;
    }
    const auto n = whole_number(value);
    if (!n) return std::string(name) + " is not a number it can be";
    // Only the wording of the reason differs here; the limits are applied alike.
    if (field == &r.difficulty || field == &r.number) {
      if (*n < low || *n > high) return "no such stage";
    } else if (*n < low || *n > high) {
      return std::string(name) + " is not a number it can be";
    }
    *field = *n;
  }
  // Without this check a line lacking them would pass with the defaults, and number 0 is no stage.
  if (!have_difficulty || !have_number) return "a stage line names its difficulty and number";
  return {};
}

}  // namespace

// The pointer holds only until a record is added to stages, which can move them all.
const StageRecord* Records::find(int difficulty, int number) const {
  for (const StageRecord& r : stages) {
    if (r.difficulty == difficulty && r.number == number) return &r;
  }
  return nullptr;
}

StageRecord& Records::at(int difficulty, int number) {
  for (StageRecord& r : stages) {
    if (r.difficulty == difficulty && r.number == number) return r;
  }
  StageRecord r;
  r.difficulty = difficulty;
  r.number = number;
  // Appending may move the vector's storage, so references from earlier calls must not be used
  // after this. The order does not matter, as format_records sorts.
  stages.push_back(r);
  return stages.back();
}

Records parse_records(std::string_view text, std::vector<std::string>* problems) {
  Records records;
  int line_number = 0;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    // Blank and comment lines count too, so the number in a problem matches the line in the file.
    line_number += 1;
    const auto words = words_of(line);
    // Comments are dropped, not kept: format_records writes its own header, which would otherwise
    // pile up with each save.
    if (words.empty() || words[0].starts_with("#")) continue;
    std::string reason;
    StageRecord r;
    if (words[0] != "stage") {
      reason = "\"" + std::string(words[0]) + "\" is not a record";
    } else {
      reason = read_stage_line(words, r);
      // The first line for a stage wins. The search waits for an empty reason because only then
      // are difficulty and number both set.
      if (reason.empty() && records.find(r.difficulty, r.number)) reason = "the stage is named twice";
    }
    if (!reason.empty()) {
      if (problems) problems->push_back("line " + std::to_string(line_number) + ": " + reason);
      records.kept_lines.emplace_back(line);  // byte for byte, a Windows line end too
      continue;
    }
    records.stages.push_back(std::move(r));
  }
  return records;
}

std::string format_records(const Records& records) {
  // Pointers are sorted so that the caller's records keep their order and are not copied.
  std::vector<const StageRecord*> sorted;
  for (const StageRecord& r : records.stages) sorted.push_back(&r);
  std::sort(sorted.begin(), sorted.end(), [](const StageRecord* a, const StageRecord* b) {
    // Difficulty decides first, then number: stage 20 of difficulty 0 comes before stage 1 of
    // difficulty 1.
    return std::pair(a->difficulty, a->number) < std::pair(b->difficulty, b->number);
  });
  std::string out = kHeader;
  for (const StageRecord* r : sorted) {
    out += "stage difficulty=" + std::to_string(r->difficulty) + " number=" + std::to_string(r->number) +
           " clears=" + std::to_string(r->clears) + " best_frames=" + std::to_string(r->best_frames) +
           " most_stars=" + std::to_string(r->most_stars) +
           " fewest_hearts_lost=" + std::to_string(r->fewest_hearts_lost);
    // Only a stage played as a time attack says so: other lines stay as they were.
    if (r->attack_clears > 0 || r->best_attack_frames >= 0) {
      out += " attack_clears=" + std::to_string(r->attack_clears) +
             " best_attack_frames=" + std::to_string(r->best_attack_frames);
    }
    for (const auto& [name, value] : r->other) out += " " + name + "=" + value;
    out += "\n";
  }
  // Written after the stages, so a line refused for naming a stage twice still follows the one
  // that won and is refused again on the next read.
  for (const std::string& line : records.kept_lines) out += line + "\n";
  return out;
}

namespace {

// A value outside these limits would make read_stage_line refuse the whole line later, so a
// negative one becomes 0.
int in_record(int n) { return std::clamp(n, 0, kMostInARecord); }

// Lowering before adding keeps the sum within the limit: 7 becomes 8, and 1000000000 becomes
// 999999999 and then 1000000000 again.
void count_one(int& count) { count = std::min(count, kMostInARecord - 1) + 1; }

}  // namespace

void add_clear(Records& records, int difficulty, int number, int frames, int stars_found, int hearts_lost) {
  StageRecord& r = records.at(difficulty, number);
  frames = in_record(frames);
  stars_found = in_record(stars_found);
  hearts_lost = in_record(hearts_lost);
  count_one(r.clears);
  // A stored -1 means no clear yet, so the first one is taken whatever its time. Each best is kept
  // on its own, and the three may come from different clears.
  if (r.best_frames < 0 || frames < r.best_frames) r.best_frames = frames;
  r.most_stars = std::max(r.most_stars, stars_found);
  if (r.fewest_hearts_lost < 0 || hearts_lost < r.fewest_hearts_lost) r.fewest_hearts_lost = hearts_lost;
}

void add_attack_clear(Records& records, int difficulty, int number, int frames, bool kept) {
  StageRecord& r = records.at(difficulty, number);
  count_one(r.attack_clears);
  // The time is stored without comparing it to the old one: the caller has decided which run is
  // the ghost, and this must be that run's time.
  if (kept) r.best_attack_frames = in_record(frames);
}

std::string clock_text(int frames) {
  // Widened before the sign is turned and before the multiplication, since the lowest int has no
  // positive counterpart and 100 times a large count would not fit.
  const long long magnitude = frames < 0 ? -static_cast<long long>(frames) : frames;
  // Rounds down: 1046 frames give 104600 / 60 = 1743 hundredths, shown as "0:17.43".
  const long long hundredths = magnitude * 100 / kFramesPerSecond;
  char text[48];
  std::snprintf(text, sizeof text, "%s%lld:%02lld.%02lld", frames < 0 ? "-" : "", hundredths / 6000,
                hundredths / 100 % 60, hundredths % 100);
  return text;
}

}  // namespace petrica
