/*
 * Turns a run's held inputs into script text and reads such text back. format_ghost puts the time
 * and the map stamp in the header, then writes the inputs; parse_ghost lets InputScript read the
 * inputs and recovers the facts from the same header with the helpers here. The two directions
 * must therefore agree on the header's wording.
 */
#include "save/ghost_file.h"

#include <charconv>

#include "save/records_file.h"

namespace petrica {
namespace {

// Written by format_ghost and searched for by frames_of_header: with either text changed, ghosts
// already on disk would be refused for giving no time.
constexpr const char* kTimeWords = "Time attack: ";
constexpr const char* kTimeUnit = " frames of play.";
constexpr const char* kDifficultyWords[] = {"easy", "normal", "hard"};

std::string stage_words(int difficulty, int stage) {
  // Stages from 1 up are grouped in fives: stage 7 gives 6 / 5 + 1 = 2 and 6 % 5 + 1 = 2, so
  // "stage 2-2". The difficulty indexes a table of three words and must be 0..2.
  const std::string where = stage == 0 ? "the test stage"
                                       : "stage " + std::to_string((stage - 1) / 5 + 1) + "-" +
                                             std::to_string((stage - 1) % 5 + 1);
  return where + " on " + kDifficultyWords[difficulty] + " (" + map_name_of(difficulty, stage) + ")";
}

// The number after "# Time attack: " in the header, or -1.
int frames_of_header(std::string_view text) {
  const std::string key = std::string("\n# ") + kTimeWords;
  // The key begins with a line break so that it matches only at the start of a line; the one added
  // in front lets the first line match too.
  const std::string all = "\n" + std::string(text);
  const auto at = all.find(key);
  if (at == std::string::npos) return -1;
  const char* first = all.data() + at + key.size();
  int frames = -1;
  const auto [end, ec] = std::from_chars(first, all.data() + all.size(), frames);
  // A number too large for an int, or one not followed by the unit, counts as no time.
  if (ec != std::errc() || !std::string_view(end, all.data() + all.size() - end).starts_with(kTimeUnit)) return -1;
  return frames;
}

// The frame of a script's last line.
int last_line_frame(std::string_view text) {
  int last = 0;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    int frame = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), frame);
    // Reading stops at the first non-digit, so "345 RIGHT" gives 345. Header and blank lines have
    // no leading number and leave the previous value standing.
    if (ec == std::errc() && end != line.data()) last = frame;
  }
  return last;
}

}  // namespace

std::string ghost_file_name(int difficulty, int stage) { return map_name_of(difficulty, stage) + ".txt"; }

std::string format_ghost(const GhostFacts& facts, const std::vector<HeldInputs>& frames) {
  const std::string options = std::string(facts.controller ? "--controller" : "--keyboard") +
                              " --windowed --difficulty " + std::to_string(facts.difficulty) + " --stage " +
                              std::to_string(facts.stage);
  std::string out = script_header_text(
      {
          "Ghost of a time attack: " + stage_words(facts.difficulty, facts.stage) + ", " + clock_text(facts.frames) +
              ".",
          "Play: petrica " + options + " --input THIS_FILE",
          kTimeWords + std::to_string(facts.frames) + kTimeUnit,
      },
      {facts.map});
  for (size_t f = 0; f < frames.size(); ++f) {
    // Only a change gets a line. With nothing held for 345 frames and RIGHT held for the next 55,
    // the lines are 0, 345 RIGHT and the closing 400.
    if (f > 0 && frames[f] == frames[f - 1]) continue;
    out += format_input_line(static_cast<int>(f), frames[f]) + "\n";
  }
  // One past the last recorded index, so last_line_frame reads back the number of recorded frames.
  // That is separate from facts.frames, the time in the header.
  out += std::to_string(frames.size()) + "\n";
  return out;
}

std::optional<GhostScript> parse_ghost(std::string_view text, int difficulty, int stage, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::optional<GhostScript>();
  };
  std::string error;
  auto script = InputScript::parse(text, &error);
  if (!script) return fail(error);
  const std::vector<MapStamp> maps = stamps_of(text);
  const std::string map_file = map_file_of(difficulty, stage);
  if (maps.size() != 1 || maps[0].map_file != map_file) return fail("it is not a ghost of " + map_file);
  GhostScript ghost{GhostFacts{}, std::move(*script), last_line_frame(text)};
  // Difficulty and stage come from the caller; the text vouches for them only through the map name
  // compared above.
  ghost.facts.difficulty = difficulty;
  ghost.facts.stage = stage;
  ghost.facts.frames = frames_of_header(text);
  ghost.facts.controller = played_with_controller(text);
  ghost.facts.map = maps[0];
  // Catches a missing time, which is -1, as well as a negative number written in the header.
  if (ghost.facts.frames < 0) return fail("its header gives no time");
  return ghost;
}

}  // namespace petrica
