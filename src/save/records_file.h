// records.txt, beside the save: what the player achieved in each stage of
// each difficulty. One line a stage:
//
//   stage difficulty=0 number=1 clears=2 best_frames=3456 most_stars=3 fewest_hearts_lost=0
//
// Times are frames of live play (60 a second). A stage played as a time
// attack adds `attack_clears=1 best_attack_frames=1046`: time attacks start
// with a fresh game's hearts and powers, so they are a contest of their own,
// and their best time is the time of the ghost kept for the stage. A field this version does not
// know is kept as it was, so later versions can add their own (a ghost for
// time attack, say) without older ones losing them; so is a whole line it
// does not take (a later version's kind of record, a stage it does not have,
// a number no run can make, a typo), and only that line is left out of the
// records. save.dat is untouched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace petrica {

inline constexpr const char* kRecordsFileName = "records.txt";
inline constexpr std::size_t kMaxRecordsBytes = 1u << 20;  // far above 3 x 20 short lines
// The largest count or time a record holds: far beyond what any run makes
// (a time of 193 days), and room left above it, so nothing can overflow.
inline constexpr int kMostInARecord = 1'000'000'000;

struct StageRecord {
  int difficulty = 0;  // 0..2
  int number = 0;      // 1..20
  int clears = 0;
  int best_frames = -1;         // the fastest clear; -1 before the first
  int most_stars = 0;           // stars found in one clear, the most
  int fewest_hearts_lost = -1;  // hearts lost in one clear, the fewest; -1 before the first
  int attack_clears = 0;        // time attacks finished
  int best_attack_frames = -1;  // the time of the run kept as the ghost; -1 none
  std::vector<std::pair<std::string, std::string>> other;  // fields of later versions, as read
  bool operator==(const StageRecord&) const = default;
};

struct Records {
  std::vector<StageRecord> stages;
  std::vector<std::string> kept_lines;  // lines this version does not take, written back as they were
  bool unreadable = false;  // the file is there but could not be read: it is never written over
  const StageRecord* find(int difficulty, int number) const;
  StageRecord& at(int difficulty, int number);  // made when missing
  bool operator==(const Records&) const = default;
};

// The records in `text`. Each line it does not take is kept as it is and
// said in `problems` ("line 3: ...").
Records parse_records(std::string_view text, std::vector<std::string>* problems = nullptr);
std::string format_records(const Records& records);

// One clear of a stage, taken into its record. Counts stop at kMostInARecord.
void add_clear(Records& records, int difficulty, int number, int frames, int stars_found, int hearts_lost);

// A time attack finished in `frames`; `kept` when its run became the
// stage's ghost, whose time is then the best.
void add_attack_clear(Records& records, int difficulty, int number, int frames, bool kept);

// "1:23.45": minutes, seconds and hundredths of a time in frames (any
// number of them; a time below zero reads "-0:01.00").
std::string clock_text(int frames);

}  // namespace petrica
