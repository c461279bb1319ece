/*
 * Counts presented frames and ties to that count the screenshots, the trace, the input recording
 * and the two limits that end a run. After start_frame_count, harness_before_present saves the
 * picture of the current frame; harness_after_present then writes that frame's lines, moves the
 * count on and tells the platform which input frame and picture come next. Both do nothing while
 * the count is negative. For the recording, replayable_inputs packs the frame's inputs into bits
 * and held_of turns them into the form a script line is written from.
 */
#include "app/run_harness.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "game/game.h"
#include "platform/game_exit.h"
#include "app/trace.h"
#include "platform/scan_codes.h"

namespace petrica {

namespace {

bool screenshot_at(const RunHarness& h, int frame) {
  for (const ScreenshotRequest& s : h.screenshots) {
    if (s.frame == frame) return true;
  }
  return false;
}

}  // namespace

void start_frame_count(Game& game) {
  game.harness.frame = 0;
  game.platform.set_input_frame(0);
  game.platform.mark_first_counted_frame();
  // The platform learns before a frame whether its picture is wanted; frame 0 has no earlier
  // present to announce it, so it is done here.
  game.platform.set_picture_wanted(screenshot_at(game.harness, 0));
}

void want_picture_of(Game& game, int frame) {
  game.platform.set_picture_wanted(screenshot_at(game.harness, frame));
}

void take_screenshots(Game& game, int frame) {
  for (ScreenshotRequest& s : game.harness.screenshots) {
    // Several requests may name the same frame, so the loop goes on after a match. One that failed
    // stays unwritten, and its reason is kept for report_missing_screenshots.
    if (s.frame != frame || s.written) continue;
    std::string why;
    if (game.platform.save_screenshot(s.file, &why)) {
      s.written = true;
      s.failure.clear();
    } else {
      std::fprintf(stderr, "petrica: cannot write the screenshot %s of frame %d: %s\n", s.file.c_str(), frame,
                   why.c_str());
      s.failure = why;
    }
  }
}

bool report_missing_screenshots(Game& game) {
  bool missing = false;
  for (const ScreenshotRequest& s : game.harness.screenshots) {
    if (s.written) continue;
    missing = true;
    if (!s.failure.empty()) continue;  // said when it failed
    // Negative numbers belong to start-up frames, so the frame the run ended at would explain
    // nothing for them.
    const std::string why = s.frame < 0 ? "no start-up question was shown at that frame"
                                        : "the run ended at frame " + std::to_string(game.harness.frame) + ", before it";
    std::fprintf(stderr, "petrica: the screenshot %s of frame %d was not written: %s\n", s.file.c_str(), s.frame,
                 why.c_str());
  }
  return missing;
}

void bound_by_script(Game& game, const InputScript& script) {
  RunHarness& h = game.harness;
  h.script_last_frame = script.last_frame();
  // A last line at frame 100 gives 100 + 1 + 18000 = 18101. The max keeps the limit from dropping
  // below 18000 when the script reports a last frame under -1.
  h.spent_script_limit = static_cast<long>(std::max(h.script_last_frame, -1)) + 1 + kSpentScriptFrames;
}

void harness_before_present(Game& game) {
  if (game.harness.frame >= 0) take_screenshots(game, game.harness.frame);
}

namespace {

// Each line reaches the file as soon as it is written, so a run that crashes
// keeps everything up to its last frame; a file that cannot take it (a full
// disk) ends the run rather than leave a trace with holes.
void finish_line(std::FILE* out, const char* what, const std::string& file) {
  if (std::fflush(out) == 0 && std::ferror(out) == 0) return;
  std::fprintf(stderr, "petrica: cannot write the %s %s: %s\n", what, file.c_str(), std::strerror(errno));
  throw GameExit(kExitOutputFailed, "");
}

}  // namespace

void harness_after_present(Game& game) {
  RunHarness& h = game.harness;
  if (h.frame < 0) return;
  if (h.trace) {
    write_trace_line(game, h.trace.get());
    finish_line(h.trace.get(), "trace", game.command_line.trace_file);
  }
  if (h.record) {
    // Called once for each recorded frame, because it also moves focus_paused_seen on; a second
    // call in the same frame would miss the focus pause.
    const HeldInputs held = held_of(replayable_inputs(game, h.focus_paused_seen));
    // A line is written when the inputs differ from the last line's. recorded_any forces the first
    // line, even when nothing is held.
    if (!h.recorded_any || !(held == h.last_recorded)) {
      std::fprintf(h.record.get(), "%s\n", format_input_line(h.frame, held).c_str());
      finish_line(h.record.get(), "recording", game.command_line.record_file);
      h.last_recorded = held;
      h.recorded_any = true;
    }
  }
  // The lines above carry the number of the frame just shown; from here on the count means the
  // next one.
  h.frame += 1;
  game.platform.set_input_frame(h.frame);
  game.platform.set_picture_wanted(screenshot_at(h, h.frame));
  // The count has already moved on, so a limit of 3 presents frames 0, 1 and 2 and then ends the
  // run.
  if (h.frame_limit >= 0 && h.frame >= h.frame_limit) quit_game();
  if (h.spent_script_limit >= 0 && h.frame >= h.spent_script_limit) {
    std::fprintf(stderr,
                 "petrica: the input script's last line is at frame %d, and the run had not ended %d frames "
                 "(five minutes) after it: its inputs were spent\n",
                 h.script_last_frame, kSpentScriptFrames);
    throw GameExit(kExitScriptSpent, "");
  }
}

KeptInputs replayable_inputs(Game& game, int& focus_paused_seen) {
  Platform& p = game.platform;
  const SettingsScreen& screen = game.settings_screen;
  const std::vector<int>& codes = scripted_scan_codes();
  KeptInputs kept;
  if (screen.open == 0) {
    for (size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] == key::kEscape && screen.escape_held == 1) continue;
      // Bit i stands for entry i of the scripted key table, and held_of reads it back the same
      // way. Sixteen bits hold the set, so the table must not have more entries than that.
      if (p.key_down(codes[i])) kept.keys |= static_cast<uint16_t>(1u << i);
    }
    kept.pad_bits = p.joypad_count() > 0 ? p.joypad_bits() : 0;
  }
  // True on the first frame of a focus pause: flags 0, 1, 1 over three frames give one press, on
  // the second. A press repeated on the third would not be a single press of the pause key.
  const bool focus_pause = game.overlays.focus_paused == 1 && focus_paused_seen == 0;
  focus_paused_seen = game.overlays.focus_paused;
  if (focus_pause) {
    if (game.input_mode == InputMode::keyboard) {
      const auto tab = std::find(codes.begin(), codes.end(), key::kTab) - codes.begin();
      kept.keys |= static_cast<uint16_t>(1u << tab);
    } else {
      kept.pad_bits |= pad::button(8);
    }
  }
  return kept;
}

// Keys come out in table order whatever order they were pressed in, so the same set gives the same
// list from frame to frame.
HeldInputs held_of(const KeptInputs& kept) {
  const std::vector<int>& codes = scripted_scan_codes();
  HeldInputs held;
  for (size_t i = 0; i < codes.size(); ++i) {
    if ((kept.keys & (1u << i)) != 0) held.keys.push_back(codes[i]);
  }
  held.pad_bits = kept.pad_bits;
  return held;
}

}  // namespace petrica
