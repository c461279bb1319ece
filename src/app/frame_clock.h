// The shared 60-frames-per-second pacing, the frame-rate measurement and the
// blinking pulse.
#pragma once

#include "game/app_records.h"

namespace petrica {

struct Game;


// Clock arithmetic, apart from the platform so it can be checked alone.
void advance_clock(FrameClock& clock, int now_ms, long long now_ns = 0);
// A watched replay may run `speed` frames in the time of one.
int frame_wait_ms(const FrameClock& clock, int now_ms, int speed = 1);
// When the current frame is due on the steady clock: frame k of a window
// k/60 s after the window's first frame, counted from the window's start,
// so no rounding adds up from frame to frame.
long long frame_deadline_ns(const FrameClock& clock, int speed = 1);
void step_pulse(Pulse& pulse);

// Clear the back buffer, then advance the clock.
void begin_frame(Game& game);
// Present the back buffer, then sleep until the frame's due time.
void end_frame(Game& game);
// "%.2fFPS" at (560, 464) when the frame-rate option is on.
void draw_frame_rate(Game& game);
// The tail of every title-demo and play frame: blend none, pulse, frame rate, end_frame.
void finish_live_frame(Game& game);

// Pumps the window's messages; true once the window is closing.
bool window_closing(Game& game);

}  // namespace petrica
