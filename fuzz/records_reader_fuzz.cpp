// Any text as records.txt: each line is taken or kept as it is and named,
// never a crash; what is read writes back as a file that reads the same,
// one more clear of every stage cannot overflow, and every number reads as
// a time.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "save/records_file.h"

using namespace petrica;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxRecordsBytes) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  Records read = parse_records(text, &problems);
  if (problems.size() != read.kept_lines.size()) std::abort();
  for (const std::string& p : problems) {
    if (!p.starts_with("line ")) std::abort();
  }
  // Written, the stages go in order of difficulty and number: the text reads back as itself.
  const std::string written = format_records(read);
  const Records back_again = parse_records(written);
  if (format_records(back_again) != written) std::abort();
  for (const StageRecord& r : read.stages) {
    const StageRecord* back = back_again.find(r.difficulty, r.number);
    if (!back || !(*back == r)) std::abort();
  }
  for (const StageRecord& r : std::vector<StageRecord>(read.stages)) {
    for (const int n : {r.best_frames, r.best_attack_frames, r.clears}) {
      if (clock_text(n).empty()) std::abort();
    }
    add_clear(read, r.difficulty, r.number, r.best_frames, r.most_stars, r.fewest_hearts_lost);
    add_attack_clear(read, r.difficulty, r.number, r.best_attack_frames, true);
  }
  for (const StageRecord& r : read.stages) {
    if (r.clears < 1 || r.clears > kMostInARecord || r.attack_clears > kMostInARecord) std::abort();
  }
  const std::string counted = format_records(read);
  if (format_records(parse_records(counted)) != counted) std::abort();
  return 0;
}
