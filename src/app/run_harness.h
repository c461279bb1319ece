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

// The status of a run whose trace or recording could not be written, as for
// any other file named on the command line that cannot be used.
inline constexpr int kExitOutputFailed = 2;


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
