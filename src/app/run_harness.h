// What the command line adds to a run: counting the frames presented after
// loading, ending after N of them, screenshots, the trace and the recording.
#pragma once

#include "app/app_records.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/input_script.h"

namespace petrica {

struct Game;

// The status of a run whose trace, recording or screenshots could not be
// written, as for any other file named on the command line that cannot be used.
inline constexpr int kExitOutputFailed = 2;
// The status of a run without a window whose script's inputs were spent
// long before the run ended: it would have run for ever.
inline constexpr int kExitScriptSpent = 1;
// How long a run without a window may go on past its script's last line:
// five minutes of frames, room for a stage's clear and the whole of the
// credits after the last input.
inline constexpr int kSpentScriptFrames = 60 * 60 * 5;

// Bounds a run without a window that a script plays (and no --frames ends):
// kSpentScriptFrames after the script's last line it ends with
// kExitScriptSpent and a line saying so.
void bound_by_script(Game& game, const InputScript& script);
// After the run: each screenshot asked for that was not written is said
// with its frame and why (a failed write was said when it failed); true
// when there was one.
bool report_missing_screenshots(Game& game);


// Tells the platform whether the picture of this frame will be saved, so a
// run without a window draws only those.
void want_picture_of(Game& game, int frame);

// Starts counting frames: the next presented frame is frame 0.
void start_frame_count(Game& game);
// The screenshots asked for at this frame number (start-up frames are negative).
void take_screenshots(Game& game, int frame);
// Before the present: the screenshot of this frame, if one was asked for.
void harness_before_present(Game& game);
// After the present: trace and recording lines, the next frame's input, the frame limit.
void harness_after_present(Game& game);

// This frame's inputs as a script must hold them to play the frame again:
// nothing while the settings screen has the input (a script never opens
// it), no Esc that only closed that screen, and the pause press standing
// for a pause that the window's losing the focus made (a script's run never
// loses it). `focus_paused_seen` keeps the focus pause of the frame before.
KeptInputs replayable_inputs(Game& game, int& focus_paused_seen);
// The same inputs as a script's line names them.
HeldInputs held_of(const KeptInputs& kept);

}  // namespace petrica
